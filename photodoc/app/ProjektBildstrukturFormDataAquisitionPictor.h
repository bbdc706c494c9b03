#pragma once

// The photo report's answers to the picture-structure view: the project is
// one the program opens itself (OpenedProject), and the checked-out file
// lists and flags are kept here. The one instance is installed as the
// view's data-access object at program start and freed at its end; it
// creates the database settings object and frees it again.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/Project.h"

#include <memory>

class TProjektBildstrukturFormDataAquisitionPictor : public TProjektBildstrukturFormDataAquisition
{
public:
    TProjektBildstrukturFormDataAquisitionPictor();
    ~TProjektBildstrukturFormDataAquisitionPictor() override;

    // Deleting copied source pictures is never offered.
    bool getkopierteBilderLoeschen() override { return false; }
    MStructure *getProjectRoot() override;
    QString getProjectDir() override { return lProjectDir; }
    MFileHeaderList getProjectFiles() override { return lProjectFiles; }
    MFileHeaderList getThumbFiles() override { return lThumbFiles; }
    bool areProjectFilesCheckedOut() override { return lareProjectFilesCheckedOut; }
    bool areThumbFilesCheckedOut() override { return lareThumbFilesCheckedOut; }
    MProject *getActProject() const { return OpenedProject.get(); }
    void setThumbFiles(const MFileHeaderList &val) override { lThumbFiles = val; }
    void setProjectFiles(const MFileHeaderList &val) override { lProjectFiles = val; }
    void setProjectDir(const QString &val) override { lProjectDir = val; }
    void setProjectFilesCheckedOut(bool val) override { lareProjectFilesCheckedOut = val; }
    void setThumbFilesCheckedOut(bool val) override { lareThumbFilesCheckedOut = val; }
    // The root always comes from OpenedProject.
    void setProjectRoot(MStructure *) override { }
    // Both lists emptied, both flags cleared.
    void setProjectChanged() override;
    // The project's marker in place of the root's title; empty text without
    // an opened project root.
    QString convert_NodeTitle(const QString &NodeTitle) override;

    // Frees the opened project (it saves its tree and closes the database)
    // while this object is still the installed one.
    void freeOpenedProject() { OpenedProject.reset(); }

    std::unique_ptr<MProject> OpenedProject;

private:
    QString lProjectDir;
    bool lareProjectFilesCheckedOut = false;
    bool lareThumbFilesCheckedOut = false;
    MFileHeaderList lThumbFiles;
    MFileHeaderList lProjectFiles;
};
