#include "engine/files/XMLObject.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/files/Konstanten.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"

#include <QDebug>

#include <exception>

using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

QString twXMLObject::CopyClp(const QList<twAttributObjekt *> &Liste, const QString &Caption)
{
    MXmlArchive xml;
    if (!xml.LoadDomNode(QStringLiteral("<project/>")))
        return QString();
    xml.saveString(u"version", QString::number(vxKonstanten::ProjectFileVersion), MWriteMode::Always);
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
