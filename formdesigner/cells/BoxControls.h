#pragma once

// The entry of a check-box or radio-button flow: a box without text and a
// label beside it, on a panel of the parent's colour. Clicks are reported by
// the panel's own signal; a change made by the program reports none.

#include "formdesigner/cells/CellFont.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

class mBoxControl : public QWidget
{
    Q_OBJECT

public:
    bool Checked() const;
    void setChecked(bool checked);
    QString CBCaption() const;
    void setCBCaption(const QString &caption);
    int BorderLeft() const;
    void setBorderLeft(int left);
    int BorderTop() const;
    void setBorderTop(int top);
    bool boxEnabled() const;
    void setBoxEnabled(bool enabled);
    const MQFFont &boxFont() const { return lFont; }
    void setBoxFont(const MQFFont &font);
    QAbstractButton *box() const { return lBox; }
    QLabel *label() const { return lLabel; }

signals:
    void clicked(mBoxControl *sender);

protected:
    mBoxControl(QAbstractButton *box, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeToContent();

    QAbstractButton *lBox;
    QLabel *lLabel;
    MQFFont lFont;
    bool skipOnClick = false;
};

class mCheckBox : public mBoxControl
{
    Q_OBJECT

public:
    explicit mCheckBox(QWidget *parent = nullptr);
};

class mRadioButton : public mBoxControl
{
    Q_OBJECT

public:
    explicit mRadioButton(QWidget *parent = nullptr);
};
