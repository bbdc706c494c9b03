#pragma once

// Hands the mouse events of a drawing surface to the front end in the order
// the front end expects: a double click becomes the double click followed
// by a press carrying ssDouble. The surface is watched, not owned; the
// route removes itself when it goes.

#include <QObject>
#include <QPointer>

class QWidget;

class MFrontEndMouseRoute : public QObject
{
public:
    explicit MFrontEndMouseRoute(QWidget *surface);
    ~MFrontEndMouseRoute() override;
    MFrontEndMouseRoute(const MFrontEndMouseRoute &) = delete;
    MFrontEndMouseRoute &operator=(const MFrontEndMouseRoute &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_surface;
};
