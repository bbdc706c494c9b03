#pragma once

// The photo report's main window. So far the least form: its first
// activation checks the project GUID (as opening the project will) and then
// closes the window at once with an empty document; the controller, the
// picture tree and the page view come with their own work. Closing fills
// the result values: the report document and the pictures it uses.

#include <QMainWindow>

class TAuswertungF : public QMainWindow
{
    Q_OBJECT
public:
    explicit TAuswertungF(QWidget *parent = nullptr);

signals:
    // After the closing steps; the message loop ends on it.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void firstActivation();

    bool m_activated = false;
};
