#include "app/core/TraceToolWrapper.h"

#include "common/xml/Escaping.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <memory>

namespace {

std::unique_ptr<KvoTraceToolWrapper> g_trace;

} // namespace

KvoTraceToolWrapper::KvoTraceToolWrapper(const QString &filename, bool xml, bool doAddDate, QDate date)
    : sFilename(filename), bXML(xml)
{
    if (doAddDate) {
        const QFileInfo info(filename);
        const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        sFilename = info.path() + u'/' + info.completeBaseName() + u'_' + date.toString(Qt::ISODate) + suffix;
    }
}

QString KvoTraceToolWrapper::label(KvoTraceToolWrapperLogMode mode)
{
    switch (mode) {
    case KvoTraceToolWrapperLogMode::debug:
        return QStringLiteral("debug   : ");
    case KvoTraceToolWrapperLogMode::error:
        return QStringLiteral("error   : ");
    case KvoTraceToolWrapperLogMode::warn:
        return QStringLiteral("warn    : ");
    case KvoTraceToolWrapperLogMode::watches:
        return QStringLiteral("watches : ");
    }
    return {};
}

void KvoTraceToolWrapper::log(const QString &what, KvoTraceToolWrapperLogMode mode)
{
    const QString line = label(mode) + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat)
        + QStringLiteral(" : ") + what + QStringLiteral("\r\n");
    QFile file(sFilename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(StringToWindows1252(line));
}

void KvoTraceToolWrapper::logValue(const QString &valuename, const QString &value)
{
    log(valuename + QStringLiteral(" = ") + value, KvoTraceToolWrapperLogMode::watches);
}

void KvoTraceToolWrapper::logXML(const QString &text, KvoTraceToolWrapperLogMode)
{
    log(text, KvoTraceToolWrapperLogMode::debug);
}

KvoTraceToolWrapper *GetTraceLog()
{
    return g_trace.get();
}

KvoTraceToolWrapper *CreateTraceLog(const QString &filename, bool xml, bool doAddDate)
{
    g_trace = std::make_unique<KvoTraceToolWrapper>(filename, xml, doAddDate);
    return g_trace.get();
}

void FreeTraceLog()
{
    g_trace.reset();
}
