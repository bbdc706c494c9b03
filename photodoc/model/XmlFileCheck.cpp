#include "photodoc/model/XmlFileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace photodoc {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("XmlFileCheck", text);
}

// Catches the archive's parse error for the time of one open.
class ParseErrorCatcher
{
public:
    explicit ParseErrorCatcher(QString &reason)
        : m_previous(MXmlArchiveBase::setParseErrorHandler([&reason](const QString &why) { reason = why; }))
        , m_shown(stXMLarchive::ShowXMLParseErrors)
    {
        stXMLarchive::ShowXMLParseErrors = true;
    }
    ~ParseErrorCatcher()
    {
        MXmlArchiveBase::setParseErrorHandler(std::move(m_previous));
        stXMLarchive::ShowXMLParseErrors = m_shown;
    }
    ParseErrorCatcher(const ParseErrorCatcher &) = delete;
    ParseErrorCatcher &operator=(const ParseErrorCatcher &) = delete;

private:
    MXmlArchiveBase::ParseErrorHandler m_previous;
    bool m_shown;
};

} // namespace

bool OpenXmlFileChecked(
    const QString &fileName, QAnyStringView rootName, stXMLarchive::MXmlArchive &xa, QString &reason)
{
    reason.clear();
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile()) {
        reason = tr("Die Datei ist nicht vorhanden.");
        return false;
    }
    if (QFile file(fileName); !file.open(QIODevice::ReadOnly)) {
        reason = tr("Die Datei kann nicht gelesen werden.");
        return false;
    }
    if (info.size() == 0) {
        reason = tr("Die Datei ist leer.");
        return false;
    }
    bool ok = false;
    QString parseError;
    {
        const ParseErrorCatcher catcher(parseError);
        xa = stXMLarchive::MXmlArchive::OpenFile(fileName, ok);
    }
    if (!ok) {
        reason = tr("Die Datei ist unvollständig oder kein gültiges XML (%1).")
                     .arg(parseError.isEmpty() ? tr("unbekannter Fehler") : parseError);
        return false;
    }
    if (!xa.readElemOpen(rootName)) {
        reason = tr("Das Element \"%1\" fehlt.").arg(rootName.toString());
        return false;
    }
    return true;
}

} // namespace photodoc
