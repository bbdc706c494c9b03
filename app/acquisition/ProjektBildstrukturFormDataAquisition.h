#pragma once

// The picture acquisition object: the one way into the open project for the
// picture-structure view, the import window and the structure forms. It
// owns the project database interface. The project questions are virtual,
// so that another program varies the data source by subclassing.
//

#include "project/db/DBInterface.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

class MStructure;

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

private:
    TDBInterface m_db;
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
void FreeDataAquisition();
