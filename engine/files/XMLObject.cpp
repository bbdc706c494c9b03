#include "engine/files/XMLObject.h"

#include "common/files/FilerClass.h"
#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/files/Konstanten.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <exception>

using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

bool twXMLObject::isMDBVersion = false;

namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Parse errors of a project file are answered by the loader, not shown
// by the archive.
class QuietParsing
{
public:
    QuietParsing() : m_previous(MXmlArchiveBase::setParseErrorHandler([](const QString &) {})) { }
    ~QuietParsing() { MXmlArchiveBase::setParseErrorHandler(m_previous); }
    QuietParsing(const QuietParsing &) = delete;
    QuietParsing &operator=(const QuietParsing &) = delete;

private:
    MXmlArchiveBase::ParseErrorHandler m_previous;
};

// The version as a number, '.' or ',' as separator; NaN for no number.
double versionNumber(QString text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.replace(u',', u'.').trimmed(), &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

QString twXMLObject::XMLString(const QString &s)
{
    QString r = s;
    r.replace(QString::fromUtf8("ß"), QStringLiteral("ss"));
    r.replace(QString::fromUtf8("Ä"), QStringLiteral("Ae"));
    r.replace(QString::fromUtf8("ä"), QStringLiteral("ae"));
    r.replace(QString::fromUtf8("Ö"), QStringLiteral("Oe"));
    r.replace(QString::fromUtf8("ö"), QStringLiteral("oe"));
    r.replace(QString::fromUtf8("Ü"), QStringLiteral("Ue"));
    r.replace(QString::fromUtf8("ü"), QStringLiteral("ue"));
    r.replace(u' ', u'_');
    return r;
}

bool twXMLObject::SaveProject(const QString &sFilename, QString *error)
{
    try {
        twProjectManagementClass *project = getProjectManagement();
        MXmlArchive xml;
        if (!project || !xml.LoadDomNode(QStringLiteral("<project/>")))
            throw std::runtime_error("no project to save");
        xml.saveString(u"version", XMLString(vxKonstanten::GetProjectFileVersion()), MWriteMode::Always);
        xml.saveString(u"application", XMLString(vxKonstanten::GetApplicationName()), MWriteMode::Always);
        project->Save_2011newStyle(xml, true);
        const QString text = xml.Get_xml();

        // The previous file stays readable beside the new one until the
        // engine stops; the new text replaces the file atomically.
        if (!isMDBVersion && QFileInfo::exists(sFilename)) {
            const QString backup = sFilename + QStringLiteral(".bak");
            QFile::remove(backup);
            if (QFile::copy(sFilename, backup)) {
                if (auto *temp = vxTempFilenameHandlerU::GetFirstEngineTempHandler())
                    temp->registerFile(backup);
            }
        }
        XmlFileText::writeLine(sFilename, kDeclaration, text, MTextEncoding::Utf8);
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

bool twXMLObject::LoadProject()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return false;
    bool refused = false;
    const auto refuse = [&refused] {
        if (!refused)
            prompt().error(tr("Die Projektdatei konnte nicht geladen werden!"));
        refused = true;
        return false;
    };
    QuietParsing quiet;
    MXmlArchive xml;
    QString version;
    try {
        if (!xml.LoadFile0(Filename, false) || !xml.readElemOpen(u"project"))
            return false;
        const pugi::xml_node root = xml.GetCurrNode();
        if (!MXmlArchiveBase::getAttributeValue(u"version", root, version))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    try {
        const double number = versionNumber(version);
        QString application;
        const bool hasApplication
            = MXmlArchiveBase::getAttributeValue(u"application", xml.GetCurrNode(), application);
        const QString folder = QFileInfo(Filename).absolutePath() + u'/';
        if (number == 2) {
            if (!hasApplication || !application.contains(QLatin1String("Ovista")))
                return refuse();
            return project->Load_Ravok3Style(xml, folder);
        }
        if (number != vxKonstanten::ProjectFileVersion)
            return false;
        if (!hasApplication || application != XMLString(vxKonstanten::GetApplicationName()))
            return refuse();
        if (project->Load_2011newStyle(xml, folder))
            return true;
        if (!project->Load_2011oldStyle(xml, folder))
            return false;
        project->setSPGUIDsToRooms();
        return true;
    } catch (const std::exception &e) {
        qWarning() << "The project file could not be loaded:" << e.what();
        return refuse();
    }
}

QString twXMLObject::CopyClp(const QList<twAttributObjekt *> &Liste, const QString &Caption)
{
    MXmlArchive xml;
    if (!xml.LoadDomNode(QStringLiteral("<project/>")))
        return QString();
    xml.saveString(u"version", vxKonstanten::GetProjectFileVersion(), MWriteMode::Always);
    xml.saveString(u"application", vxKonstanten::GetApplicationName(), MWriteMode::Always);
    twProjectManagementClass *project = getProjectManagement();
    auto *container = project ? dynamic_cast<twStructure *>(project->CurrentWorkspace()) : nullptr;
    if (container) {
        try {
            container->SaveItems(Liste, xml, Caption);
        } catch (const std::exception &e) {
            qWarning() << "Elements could not be written for the clipboard:" << e.what();
            return QString();
        }
    }
    return xml.Get_xml();
}

std::unique_ptr<twXMLObject> IOInterface::SaveProject_2_XMLFile(const QString &FName)
{
    auto object = std::make_unique<twXMLObject>();
    object->Filename = twFilerClass::CreateFilename(FName, 0);
    return object;
}

std::unique_ptr<twXMLObject> IOInterface::OpenProject_2_XMLFile(const QString &FName)
{
    return SaveProject_2_XMLFile(FName);
}

bool IOInterface::isMDBFile(const QString &Filename)
{
    const QString extension = vxKonstanten::GetDatabaseProjectExtension();
    return !extension.isEmpty() && QFileInfo(Filename).suffix().toLower() == extension.toLower()
        && Filename.contains(u'.');
}

IOInterface *getIOInterface()
{
    return MEngineSingleton<IOInterface>::get();
}

IOInterface *CreateIOInterface()
{
    return MEngineSingleton<IOInterface>::create();
}

void FreeIOInterface()
{
    MEngineSingleton<IOInterface>::free();
}
