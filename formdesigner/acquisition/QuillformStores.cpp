#include "formdesigner/acquisition/QuillformStores.h"

#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "project/tree/Structure.h"

#include <QSignalBlocker>
#include <QTreeWidget>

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
    // The cell's GUID goes in, so that an unchanged file is not stored again.
    MFileHeader header;
    if (!m_adapter.CheckInFile(fileName, caption, fileGuid, type, header))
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
    // The designer's own choice holds: the view may not show every level
    // (its tree filters node types), so it cannot always take it.
    if (m_selected)
        return m_selected;
    return m_adapter.ProjektBildstruktur ? m_adapter.ProjektBildstruktur->getSelectedStructureNode() : nullptr;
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

void MQuillformStores::beginTreeChange()
{
    const MStructure *selected = selectedNode();
    m_selectedGuid = selected ? selected->Guid : QUuid();
    m_definitionsGuid = m_adapter.QFDefinitionssatzNode ? m_adapter.QFDefinitionssatzNode->Guid : QUuid();
    // The view rebuilds from its current item, which may be freed by then.
    if (m_adapter.ProjektBildstruktur) {
        QTreeWidget *tree = m_adapter.ProjektBildstruktur->getTree();
        const QSignalBlocker blocker(tree);
        tree->setCurrentItem(nullptr);
    }
}

void MQuillformStores::endTreeChange()
{
    MStructure *root = projectRoot();
    const auto refind = [root](const QUuid &guid) -> MStructure * {
        return root && !guid.isNull() ? root->find(guid) : nullptr;
    };
    m_adapter.QFDefinitionssatzNode = refind(m_definitionsGuid);
    m_selected = refind(m_selectedGuid);
    // The view's items point into the tree as well.
    if (m_adapter.ProjektBildstruktur)
        m_adapter.ProjektBildstruktur->update();
    if (m_selected)
        selectNode(m_selected);
}

QStringList MQuillformStores::nodeFiles(const MStructure &node, CommonStructs::MFileType type)
{
    QStringList names;
    if (!m_adapter.getDB().IsProjectOpen())
        return names;
    for (const MFileHeader &header : m_adapter.GetFilesInProject(CommonStructs::MFileTypes {type}))
        for (const MFileAssignment &a : header.assignments)
            if (a.Typ == MFileAssignmentType::assNode && a.AssignedGuid == node.Guid) {
                names.append(header[MFileResolution::resFull]);
                break;
            }
    return names;
}
