#pragma once

// The manual page: one row per manual (the base application's, the Dropbox
// one and, later, each installed plug-in's) with a button that opens it.

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

class THandbuchForm : public QWidget
{
    Q_OBJECT
public:
    explicit THandbuchForm(QWidget *parent = nullptr);
    ~THandbuchForm() override;

    // Moves the root panel onto the panel and rebuilds the rows.
    void init(QWidget *ParentP);
    void checkStatus();
    void clearControls();

    // The root panel lives on the host page while it is shown there; the
    // form still deletes it, unless the page went first.
    QPointer<QWidget> ChiefPanel;
    QList<QPointer<QLabel>> theLabels;
    QList<QPointer<QPushButton>> theButtons;
    int ControlsCount = 0;

private:
    void addRow(const QString &caption, int tag);
    void openManual(int tag);
};
