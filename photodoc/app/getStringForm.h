#pragma once

// A one-line text input. The caller sets the caption and the start text,
// calls selectAll and shows it modally; after OK it reads Text. Enter in the
// edit is OK, Escape is Cancel.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class TgetStringForm : public QDialog
{
    Q_OBJECT
public:
    explicit TgetStringForm(QWidget *parent = nullptr);

    QString Text() const;
    void setText(const QString &text);
    void setFormCaption(const QString &caption) { setWindowTitle(caption); }
    void selectAll();

    QLineEdit *eText = nullptr;
    QPushButton *sbOK = nullptr;
    QPushButton *sbAbort = nullptr;
};
