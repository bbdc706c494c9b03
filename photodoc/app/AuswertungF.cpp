#include "photodoc/app/AuswertungF.h"

#include "app/core/ExceptionClass.h"
#include "photodoc/app/PictorValues.h"

#include <QCloseEvent>
#include <QTimer>
#include <QUuid>

#include <stdexcept>

TAuswertungF::TAuswertungF(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AuswertungF"));
    setWindowTitle(tr("Pictorum"));
    resize(1024, 768);
}

void TAuswertungF::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // A display without a window manager may never activate the window: the
    // first show stands for the first activation. Its faults go to the
    // global handler here as well, whatever application runs the loop.
    QTimer::singleShot(0, this, [this] {
        if (MExceptionClass *handler = GetExceptionHandler())
            handler->guard(this, [this] {
                firstActivation();
                return true;
            });
        else
            firstActivation();
    });
}

void TAuswertungF::firstActivation()
{
    const QString guidText = PictorStartValues().ProjectGUID;
    const QUuid guid = QUuid::fromString(guidText);
    if (guid.isNull() && guidText.trimmed() != QUuid().toString(QUuid::WithBraces))
        throw std::runtime_error(tr("'%1' is not a valid GUID value").arg(guidText).toStdString());
    close();
}

void TAuswertungF::closeEvent(QCloseEvent *event)
{
    // The empty document uses no pictures.
    MPictorResultValues &result = PictorResultValues();
    result.ProjectFile = PictorStartValues().ProjectFilename;
    result.UsedImageFiles.clear();
    result.UsedImageGUIDs.clear();
    event->accept();
    emit closed();
}
