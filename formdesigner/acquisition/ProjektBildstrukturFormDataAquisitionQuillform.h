#pragma once

// The form designer's data access: it opens the project named in the start
// file itself, embeds the picture-structure view into the main window and
// checks the designer's own files in and out of the project database: the
// design set (caption "QF-Designer-Datei", on the project root) and the
// pictures, recordings and notes that media cells capture (on the active
// grid's node). Every file stored here carries the "QF acquisition"
// application entry; a file counts as the designer's by that entry's GUID.

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisitionPlugin.h"

#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <memory>

class QWidget;

class TProjektBildstrukturFormDataAquisitionQuillform : public TProjektBildstrukturFormDataAquisitionPlugin
{
public:
    TProjektBildstrukturFormDataAquisitionQuillform();
    ~TProjektBildstrukturFormDataAquisitionQuillform() override;

    // The opened project's name in place of the root's title; the title
    // unchanged without a project root.
    QString convert_NodeTitle(const QString &NodeTitle) override;
    // Pictures are not moved between nodes here.
    bool DragDropPicture(const CommonStructs::TDragDropInformation &) override { return false; }
    bool DragDropPictureDoTreeChange() override { return false; }

    // Opens the project by GUID (text form) and database file, completes
    // the definitions' user types from the types file, and embeds the view
    // into ParentPanel (vertical mode, the first node with pictures
    // selected). Any failure is swallowed: the designer then runs without a
    // project or without the view.
    void initialize_ProjektBildstruktur(
        const QString &DBProjectGUID, const QString &DBProjectDatabase, QWidget *ParentPanel = nullptr);
    // Frees the view and the opened project (which saves its tree and
    // closes the database). Nothing happens a second time.
    void deinitialize_ProjektBildstruktur();

    // A designer file of that GUID is stored (image or project-additional).
    bool isFileCheckedIn(const QUuid &FileGUID);
    // The first project-additional designer file on the project root; the
    // null GUID when there is none.
    bool isDesignFileCheckedIn(QUuid &FileGUID);
    // Checks the full version out into the database's check-out folder;
    // its path, or empty when it did not arrive. Filename gets the stored
    // file name.
    QString CheckOutFile(QString &Filename, const QUuid &FileGUID);
    MFileHeader CheckOutFile(const QUuid &FileGUID);
    // Deletes every file of that GUID; true when there was one.
    bool DeleteFile(const QUuid &FileGUID);
    // Stores a captured file: a picture with its 800 x 600 and 128 x 128
    // copies (written beside it), any file with its MD5 tag. A file of that
    // GUID already stored is rewritten only when its MD5 tag changed; a new
    // one goes to the active grid's node. False for a missing file or when
    // the database refused.
    bool CheckInFile(const QString &Filename, const QString &Caption, const QUuid &FileGUID,
        CommonStructs::MFileType FileType, MFileHeader &Header);
    // The design set: rewrites the stored one, or stores it new on the
    // project root. False only for a missing file or a refusing database.
    bool CheckInDesignFile(const QString &Filename);
    // The stored design set checked out into DestDir; false (Filename
    // empty) when there is none or it did not arrive.
    bool CheckOutDesignFile(const QString &DestDir, QString &Filename);
    MFileHeader getFileHeader(const QUuid &) { return {}; }

    // Headers of the project's files of those kinds (all for none).
    using TProjektBildstrukturFormDataAquisition::GetFilesInProject;
    MFileHeaderList GetFilesInProject(const CommonStructs::MFileTypes &types);

    // The user node types of an element type ("Altbau" for a building), in
    // the order of the definitions: from the types file "Types.deu" of the
    // configuration folder, or from the open project. None when there is no
    // file (or project) or it has no definition of that type.
    std::optional<MStructureTypeList> getProjectStructureElemTypeStructureTypeListFromFile(
        ProjectStructureElemType type);
    std::optional<MStructureTypeList> getProjectStructureElemTypeStructureTypeListFromProject(
        ProjectStructureElemType type);
    // Adds the name to the type's definitions in the types file (made from
    // the open project's definitions when it is missing) and saves it; false
    // when no definition of that type took it or the file was not written.
    bool AppendUserType(ProjectStructureElemType type, const QString &name);
    QString TypesFile();

    // "QFDesignFile{GUID}.txt" of a file: its first attachment of that
    // name (project-additional); index -1 without one.
    static bool isQFDEsignFileAssigned(const MFileHeader &aFileHeader, int &index);
    static QString DesignFileCaption() { return QStringLiteral("QF-Designer-Datei"); }

    std::unique_ptr<TProjektBildstrukturForm> ProjektBildstruktur;
    // The structure node that holds the designs and form data.
    MStructure *QFDefinitionssatzNode = nullptr;
    // Raised when the view's tree item is selected.
    std::function<void(TProjektBildstrukturFormDataAquisitionQuillform *Sender)>
        OnProjektBildstrukturTreeItemClicked;
    // The structure node of the active form grid; null (or unset) when
    // there is none.
    std::function<MStructure *()> ActiveGridNode;

private:
    // Designer files of those kinds, and whether one is on the root.
    MFileHeaderList designerFiles(const CommonStructs::MFileTypes &types);
    bool onRoot(const MFileHeader &header);
    // The stored header of that GUID; a header with the null GUID when none.
    MFileHeader storedHeader(const QUuid &FileGUID);
    void completeUserTypes();
    // The definitions of the types file; null when it is missing or unread.
    std::unique_ptr<MStructureDef> loadTypesFile(QString &name, double &version);
    // The project's files and their thumbnails for the view, unless they
    // are there already (setProjectChanged lets them load again).
    void loadViewFiles();

    QPointer<QWidget> m_viewPanel;
};
