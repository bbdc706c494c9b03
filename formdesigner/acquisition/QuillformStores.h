#pragma once

// The project side of the designer's design set, form data and media cells,
// answered through the designer's adapter: the definitions node's design
// text, the tree and its database write, and the media files.

#include "formdesigner/cells/CellServices.h"
#include "formdesigner/templates/DesignSet.h"
#include "formdesigner/templates/QFVorlage.h"

class TProjektBildstrukturFormDataAquisitionQuillform;

class MQuillformStores : public MDesignStore, public MCellFileAccess, public MQFProjectAccess
{
public:
    explicit MQuillformStores(TProjektBildstrukturFormDataAquisitionQuillform &adapter) : m_adapter(adapter)
    {
    }

    // MDesignStore.
    bool hasDefinitionsNode() override;
    QString designText() override;
    void setDesignText(const QString &text) override;
    void saveProject() override;
    bool AppendUserType(ProjectStructureElemType kind, const QString &name) override;

    // MCellFileAccess.
    bool CheckInFile(const QString &fileName, CommonStructs::MFileType type, const QString &caption,
        QUuid &fileGuid) override;
    QString CheckOutFile(const QUuid &fileGuid) override;
    bool DeleteFile(const QUuid &fileGuid) override;

    // MQFProjectAccess.
    MStructure *projectRoot() override;
    MStructure *selectedNode() override;
    void selectNode(MStructure *node) override;
    void writeProject(MStructure *root) override;
    QString projectName() override;
    QDateTime creationDate() override;
    // The selection and the definitions node found again by GUID, the
    // project view rebuilt over the current tree.
    void beginTreeChange() override;
    void endTreeChange() override;

    // The names of the stored files of that kind assigned to the node.
    QStringList nodeFiles(const MStructure &node, CommonStructs::MFileType type);

private:
    TProjektBildstrukturFormDataAquisitionQuillform &m_adapter;
    // The node the designer selected; null until then (the view's
    // selection stands in).
    MStructure *m_selected = nullptr;
    QUuid m_selectedGuid;
    QUuid m_definitionsGuid;
};
