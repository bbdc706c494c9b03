#pragma once

// The picture acquisition object: the one way into the open project for the
// picture-structure view, the import window and the structure forms. It
// owns the project database interface. The project questions are virtual,
// so that another program varies the data source by subclassing.
//
// Until the project management keeps the open project's file lists, the
// base class keeps them itself (project folder, file lists, check-out
// flags, root node).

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
    virtual MStructure *getProjectRoot() { return m_root; }
    virtual QString getProjectDir() { return m_projectDir; }
    virtual MFileHeaderList getProjectFiles() { return m_projectFiles; }
    virtual MFileHeaderList getThumbFiles() { return {}; }
    virtual bool areProjectFilesCheckedOut() { return m_projectFilesCheckedOut; }
    virtual bool areThumbFilesCheckedOut() { return m_thumbFilesCheckedOut; }
    virtual QString convert_NodeTitle(const QString &NodeTitle);
    virtual void setThumbFiles(const MFileHeaderList &val) { m_thumbFiles = val; }
    virtual void setProjectFiles(const MFileHeaderList &val) { m_projectFiles = val; }
    virtual void setProjectDir(const QString &val) { m_projectDir = val; }
    virtual void setProjectFilesCheckedOut(bool val) { m_projectFilesCheckedOut = val; }
    virtual void setThumbFilesCheckedOut(bool val) { m_thumbFilesCheckedOut = val; }
    // Does nothing in the base application (the project owns its root).
    virtual void setProjectRoot(MStructure *) { }
    virtual void setProjectChanged() { }

    // Until the project management tells: the open project's root and name.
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
