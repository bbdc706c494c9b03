#pragma once

// The picture acquisition object: the one way into the open project for the
// picture-structure view, the import window and the structure forms. It
// owns the project database interface. The project questions are virtual,
// so that another program varies the data source by subclassing.
//

#include "app/core/QuiroActionClass.h"
#include "common/records/Records.h"
#include "project/db/DBInterface.h"

#include <QDateTime>

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

class MStructure;
class MStructureDef;
class QAbstractButton;
class QComboBox;
class QListWidget;
class QTemporaryDir;
class QWidget;
class TPreviewPictureF;

class TProjektBildstrukturFormDataAquisition
{
public:
    TProjektBildstrukturFormDataAquisition();
    virtual ~TProjektBildstrukturFormDataAquisition();
    TProjektBildstrukturFormDataAquisition(const TProjektBildstrukturFormDataAquisition &) = delete;
    TProjektBildstrukturFormDataAquisition &operator=(const TProjektBildstrukturFormDataAquisition &)
        = delete;

    static constexpr double InternalVersion = 2013.1;
    static double getInternalVersion() { return InternalVersion; }

    virtual TDBInterface &getDB() { return m_db; }
    virtual bool getkopierteBilderLoeschen();
    // These answer from the project management; a program without one
    // (a tool, a test) keeps the values in this object.
    virtual MStructure *getProjectRoot();
    virtual QString getProjectDir();
    virtual MFileHeaderList getProjectFiles();
    virtual MFileHeaderList getThumbFiles() { return {}; }
    virtual bool areProjectFilesCheckedOut();
    virtual bool areThumbFilesCheckedOut();
    virtual QString convert_NodeTitle(const QString &NodeTitle);
    virtual void setThumbFiles(const MFileHeaderList &val);
    virtual void setProjectFiles(const MFileHeaderList &val);
    virtual void setProjectDir(const QString &val);
    virtual void setProjectFilesCheckedOut(bool val);
    virtual void setThumbFilesCheckedOut(bool val);
    // Does nothing in the base application (the project owns its root).
    virtual void setProjectRoot(MStructure *) { }
    virtual void setProjectChanged() { }

    // Without a project management: the open project's root and name.
    void setOpenProject(MStructure *root, const QString &name)
    {
        m_root = root;
        m_projectName = name;
    }

    // Structure configurations, answered by the action class (false or
    // empty without one).
    bool isConfigDeleteable(const FilenameTitlePairList &list, int index);
    bool SaveProjectStructure(const FilenameTitlePairList &list, int index, bool useCurrentProject,
        const MStructureDef *Def, const MStructure *root, bool saveTypes, bool saveVisibility, double version,
        const QString &name);
    bool LoadProjectStructure(const FilenameTitlePairList &list, int index, bool useCurrentProject,
        std::unique_ptr<MStructureDef> &StructureDef, std::unique_ptr<MStructure> &root, bool loadTypes,
        bool loadVisibility, double &version, QString &name);
    bool LoadProjectStructureTypes(const QString &TypesFilename, std::unique_ptr<MStructureDef> &StructureDef,
        QString &name, double &version);
    void SaveProjectStructureTypes(
        const QString &TypesFilename, const MStructureDef &StructureDef, const QString &name, double version);
    bool deleteStructure(FilenameTitlePairList &list, int index);
    void CancelProjectStructure(
        std::unique_ptr<MStructure> &RootNode, std::unique_ptr<MStructureDef> &StructureDef, bool useactProjet);
    void CancelProjectStructure();
    void fillConfigFileTo(FilenameTitlePairList &list, QComboBox *comboBox, QListWidget *listBox);
    void clearFilenameTitlePairL(FilenameTitlePairList &list) { list.clear(); }
    // True when the form designer is installed; the button (may be null)
    // then runs it.
    bool isQFPluginInstalled(QAbstractButton *Button2Assign);
    QString getPreDefinedStructureNamesFile();
    QString getselectedConfigurationsTypeFile();
    QString getLanguage();
    QString get_ProjectConfigsPathInUserDataPath(bool BackSlashAtEnd);
    // The settings' project database folder, with a trailing separator.
    QString getDataBasePath();
    void setDataBasePath(const QString &path);
    // What the new-project page holds (empty without one).
    QString getBProjektbearbeiter();
    QString getProjektbezeichnung();
    QDateTime getProjektDatum();
    QString getSelectedConfig();
    QString getselectedConfigurationsFile();
    // The settings' entry mode is the tablet's.
    bool isVirtualKeyboardVisible();
    // Hands the drop to the modification tracker, which reassigns the
    // picture; without one the new node is written here. False when the
    // picture was not moved.
    virtual bool DragDropPicture(const CommonStructs::TDragDropInformation &DragDropInformation);
    // After a drop the view reports a tree change.
    virtual bool DragDropPictureDoTreeChange() { return true; }

    // Headers of every file of the open project; empty without one.
    MFileHeaderList GetFilesInProject();

    // Checks the file out into tempFolder in that resolution: the path of
    // the file when it arrived, else empty (with createFileIfNotExists an
    // empty file of that name is made; the answer stays empty). The
    // interface's check-out folder is restored.
    QString checkOut_File(const QString &tempFolder, const QUuid &GUID, MFileResolution res,
        MFileHeader &FileHeader, bool createFileIfNotExists);
    QString checkOut_File(const QString &tempFolder, const QUuid &GUID, MFileResolution res);
    // Leaves the interface's check-out folder at tempFolder.
    bool checkOut_Files(const QString &tempFolder, const QList<QUuid> &GUIDs, MFileResolution res);

    // "velunorPrj_{GUID}.xml": the sketch of the picture with that GUID.
    static QString SketchFilename(const QUuid &pictureGuid);
    static QString SketchCaption();
    // The first attachment that is the picture's sketch (exact name).
    static bool isVistraneAssigned(const MFileHeader &aFileHeader, const QString &version, int &index);
    // Elements in the sketch's current room through the preview facade; -1
    // without a sketch, or when the sketch or the engine is not there.
    int VistraneNrOfElements(const MFileHeader &aFileHeader, const QString &version);
    // Writes the picture with its sketch drawn in to ErgFile (0 x 0 keeps the
    // size); false without a sketch, a facade or when the sketch does not
    // arrive (ErgFile untouched then). The interface's check-out folder is
    // restored.
    bool createFullVectorizedPicture(const MFileHeader &FileHeader, const QString &Picturefile,
        const QString &ErgFile, int width, int height, bool doInitializeDeInitialize);

    // Shows the picture files (taken as full-size, mid-resolution and
    // thumbnail list alike) in the preview window. They are not the
    // project's: nothing is saved, written or deleted.
    bool PreviewPicture(const QStringList &SLPicturesOriginal, bool &FilesUpdated, int firstSelectedIDX);
    // Checks the pictures out with their sketches, runs the preview window
    // on them and checks the changed copies and the sketches in again; each
    // changed picture is appended to UpdatedFiles when given. The checked-out
    // copies stay until the next run.
    bool PreviewPicture(QWidget *PreviewPictureF, const QList<QUuid> &FileGUIDs, int firstSelectedIDX,
        QList<CommonStructs::TUpdatedFile> *UpdatedFiles);

    // The preview window: the one of this program (made by its start-up or
    // here), freed by DestroyTPreviewPictureF when made here.
    void CreateTPreviewPictureF();
    void DestroyTPreviewPictureF();
    TPreviewPictureF *getPreviewPictureF();

private:
    // The preview window, made when there is none; its engine started when
    // it was not running (started tells).
    TPreviewPictureF *startPreviewEngine(bool &started);
    // A new folder for checked-out pictures that stays until the next one.
    QString newPreviewFolder();

    TDBInterface m_db;
    std::unique_ptr<TPreviewPictureF> m_preview;
    std::unique_ptr<QTemporaryDir> m_previewFolder;
    MStructure *m_root = nullptr;
    QString m_projectName;
    QString m_projectDir;
    MFileHeaderList m_projectFiles;
    MFileHeaderList m_thumbFiles;
    bool m_projectFilesCheckedOut = false;
    bool m_thumbFilesCheckedOut = false;
};

TProjektBildstrukturFormDataAquisition *GetDataAquisition();
TProjektBildstrukturFormDataAquisition *CreateDataAquisition();
// A program's own subclass as the one object (the previous one is freed).
TProjektBildstrukturFormDataAquisition *InstallDataAquisition(
    std::unique_ptr<TProjektBildstrukturFormDataAquisition> access);
void FreeDataAquisition();
