#pragma once

// The data access of a plug-in program, which runs without the base
// application's project management: the program opens its project itself
// (OpenedProject), and the checked-out file lists and flags are kept here.
// The photo report and the form designer derive their adapters from it.
// It creates the database settings object and frees it again.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/Project.h"

#include <memory>

class TProjektBildstrukturFormDataAquisitionPlugin : public TProjektBildstrukturFormDataAquisition
{
public:
    TProjektBildstrukturFormDataAquisitionPlugin();
    ~TProjektBildstrukturFormDataAquisitionPlugin() override;

    // Deleting copied source pictures is never offered.
    bool getkopierteBilderLoeschen() override { return false; }
    MStructure *getProjectRoot() override;
    MStructureDef *getProjectStructureDef();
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
    // Both lists emptied, both flags cleared: the view's next load checks
    // the files out again.
    void setProjectChanged() override;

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
