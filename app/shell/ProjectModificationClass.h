#pragma once

// The one object through which the base application changes the structure
// of the open project and reports it. So far it reads and writes structure
// configuration files (a definition tree and a node tree) and raises its
// events; the node operations come with the project object.

#include <QString>

#include <functional>
#include <memory>

class MStructure;
class MStructureDef;

class ProjectModificationClass
{
public:
    std::function<void(const QString &message, double value)> OnProceedEvent;
    std::function<void(ProjectModificationClass *sender)> OnProjectChanged;

    // Nothing (false) when the file is missing, unreadable or has another
    // root. Otherwise name and version are read, and each stored tree
    // replaces the one passed; a part the file lacks leaves its tree alone.
    static bool LoadData(const QString &Filename, std::unique_ptr<MStructure> &root,
        std::unique_ptr<MStructureDef> &Def, QString &name, double &version, bool loadVisibility,
        bool loadTypes);
    // Writes the file with the trees that are given (null: left out).
    // Throws MXmlError when the file cannot be written.
    static void saveData(const QString &Filename, const MStructure *root, const MStructureDef *Def,
        const QString &name, double version, bool saveVisibility, bool saveTypes);

    void fireProjectChanged();
    void fireProceedEvent(const QString &Msg, double val);
    void ModificationStart() { }
    void ModificationStop() { fireProjectChanged(); }
    // Shows the message and value in the progress window.
    static void OnProceedEventHandler(const QString &Msg, double val);
};

ProjectModificationClass *GetProjectModification();
ProjectModificationClass *CreateProjectModification();
void FreeProjectModification();
