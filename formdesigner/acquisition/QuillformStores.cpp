#include "formdesigner/acquisition/QuillformStores.h"

#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "project/tree/Structure.h"

namespace {
const QString DesignProperty = QStringLiteral("QFDesign");
}

bool MQuillformStores::hasDefinitionsNode()
{
    return m_adapter.QFDefinitionssatzNode != nullptr;
}

QString MQuillformStores::designText()
{
    const MStructure *node = m_adapter.QFDefinitionssatzNode;
    return node ? node->GetPropertyText(DesignProperty) : QString();
}

void MQuillformStores::setDesignText(const QString &text)
{
    if (MStructure *node = m_adapter.QFDefinitionssatzNode)
        node->SetStringProperty(DesignProperty, text);
}

void MQuillformStores::saveProject()
{
    if (MStructure *root = projectRoot())
        writeProject(root);
}

bool MQuillformStores::AppendUserType(ProjectStructureElemType kind, const QString &name)
{
    return m_adapter.AppendUserType(kind, name);
}

bool MQuillformStores::CheckInFile(
    const QString &fileName, CommonStructs::MFileType type, const QString &caption, QUuid &fileGuid)
{
    MFileHeader header;
    if (!m_adapter.CheckInFile(fileName, caption, QUuid(), type, header))
        return false;
    fileGuid = header.Guid;
    return true;
}

QString MQuillformStores::CheckOutFile(const QUuid &fileGuid)
{
    QString stored;
    return m_adapter.CheckOutFile(stored, fileGuid);
}

bool MQuillformStores::DeleteFile(const QUuid &fileGuid)
{
    return m_adapter.DeleteFile(fileGuid);
}

MStructure *MQuillformStores::projectRoot()
{
    return m_adapter.getProjectRoot();
}

MStructure *MQuillformStores::selectedNode()
{
    if (m_adapter.ProjektBildstruktur)
        if (MStructure *node = m_adapter.ProjektBildstruktur->getSelectedStructureNode())
            return node;
    return m_selected;
}

void MQuillformStores::selectNode(MStructure *node)
{
    m_selected = node;
    if (m_adapter.ProjektBildstruktur && node)
        m_adapter.ProjektBildstruktur->setSelectedNode(
            m_adapter.ProjektBildstruktur->getTreeNodebyGUID(node->Guid));
}

void MQuillformStores::writeProject(MStructure *root)
{
    if (root && m_adapter.getDB().IsProjectOpen())
        m_adapter.getDB().SetProjectData(root);
}

QString MQuillformStores::projectName()
{
    const MProject *project = m_adapter.getActProject();
    return project ? project->Header.PName : QString();
}

QDateTime MQuillformStores::creationDate()
{
    const MProject *project = m_adapter.getActProject();
    return project ? project->Header.CreationDate : QDateTime();
}
