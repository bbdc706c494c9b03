#pragma once

// What the loaders of the engine's project file share while a file loads.

#include "engine/files/KartierungEintrag.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

#include <pugixml.hpp>

namespace vxstXMLarchive {
class MXmlArchive;
}

class twProjectManagementClass;
struct MFileRequest;

class twvxLoadSaveClass
{
    Q_DECLARE_TR_FUNCTIONS(twvxLoadSaveClass)

public:
    // The version text of the project file being loaded.
    QString LoadVersion;
    // Cleared by element loaders when an element fails to load.
    bool LoadingResult = true;
    // The file being loaded is of the current format: mapping numbers are
    // taken as they stand.
    bool LoadIsCurrent = false;
    // A reload while a picture is rectified: the undo history stays.
    bool LadenBeimBildentzerren = false;
    // True while a project body is read.
    bool LwhileLoading = false;
    // True while a predecessor file is migrated.
    bool LwhileProjectMigrateLoad = false;
    // False: picture loads do not tell the action class.
    bool fireActionClassEvents = true;
    // The user cancelled a save-as or declined to overwrite.
    bool CanceledSave = false;
    // The migration of predecessor files (archive on the root, folder of the
    // file with trailing separator); none: such files load nothing.
    std::function<bool(vxstXMLarchive::MXmlArchive &, const QString &, twProjectManagementClass &)> Migration;

    // ---- the file commands (LoadSaveCommands.cpp) -------------------------
    // Asks to save a changed project, then makes the empty project; false,
    // nothing changed, when the user cancels.
    bool NewProject();
    // The empty project; always true.
    bool CreateEmptyProject();
    // Opens a project file; asks for one when FName does not exist. False,
    // with an empty project, when it cannot be read.
    bool LoadProject(const QString &FName, bool SetPathToDefault, bool doUpdateRecentFiles);
    // A project extension opens as a project, anything else as a picture.
    void LoadContent(const QString &content, bool ignoreExtension = false);
    // A file of the recent list; one given by its name alone is looked for
    // in the documents folder when the engine's base path is set.
    void loadRecentFile(const QString &Filename);
    // The file at the top of the recent list (engine settings).
    void UpdateRecentFiles(const QString &FName);
    // Saves under the current name, or asks for one (no name, or a file in
    // the installation tree). A failure is shown and leaves the project
    // marked as changed under its former name.
    void SaveProject();
    bool SaveProjectAs();
    bool SaveProjectAs(const QString &FN);
    // The menu command: save as, then the caption is renewed.
    void ProjektSpeichernUnter();
    // Saves the project with its pictures into a chosen folder; with zipDir
    // the folder is packed into "<name>.7z" there.
    void ExportProject(bool zipDir);
    void CopyPictures(const QString &sDestDir, const QString &sProjectFilename);
    QString CopyTemplateToProjectDirectory(
        const QString &sDestDir, const QString &sFilename, const QString &sProjectFilename, int StretchIdx);
    // Textures are not copied.
    void *CopyTexturesToProjectDirectory(const QString &) { return nullptr; }
    // Sets the current stretch's picture; asks for one when FName does not
    // exist. False when the user declines or cancels.
    bool Bildladen(const QString &FName, bool SetPathToDefault);
    // Bildladen proposing the default folder only while the recent list is
    // empty; the GUI is updated after a load.
    bool BildLadenX(const QString &sFilename);
    // Loads an existing picture into the current view, which keeps its
    // source, display and exported names but takes FName as its file.
    bool ForceLoadPicture(const QString &FName, bool doUpdateRecentFiles);
    // Puts the lens-corrected picture FName into the current view, whose
    // calibration is cleared. False when FName is missing or only the
    // start picture could be shown.
    bool LensCorrection_ReloadPicture(
        const QString &FName, bool WizardCall = false, bool SetPathToDefault = false, bool tmpCopy = false);
    // The displayed picture of the project's paint box, with or without
    // its vector elements at scale 1, into a chosen file (JPEG quality 100).
    void BilddateiSpeichern(bool mitVektoren);
    void LoadExample(const QString &name, const QString &path);
    // Replaces the menu item "BeispielMM" under controlForm by one item per
    // example of the settings, in their order, each carrying its index.
    void InitExamples(QObject *controlForm);
    // Opens example number Tag of the settings' list.
    void OnExampleClick(int Tag);
    QString getOpFilter() const;
    QString getPreferredProjectExtension() const;
    QString getPreferredNonMDBProjectExtension() const;
    // Whether the extension (with or without dot, any case) is a project's.
    static bool isProjectExtension(const QString &extension);
    // The folder new projects are proposed in; created when missing.
    QString DefaultProjectFolder;

    // One mapping from the attributes of a "mapping" element; Nr is its
    // position in its table (-1 for an element's special mapping), which a
    // missing, negative or (past position 0) zero "map_nr" becomes.
    static MKartierungEintrag loadaMappingFromXML(pugi::xml_node aNode, int Nr);
    // A child element "mapping" at the archive's current node.
    static void saveaMappingToXML(vxstXMLarchive::MXmlArchive &XmlArch, const MKartierungEintrag &aKart);

    // Asks for a picture file to open, FileName proposed, in InitialDir or,
    // when that is empty, in the settings' last picture folder. True with
    // FileName the chosen file; false, FileName unchanged, when cancelled.
    static bool PictureOpenDialog(QString &FileName, const QString &InitialDir = QString());

    // A file dialog of these commands through the prompt, framed by the
    // action class's aModalDialogShown and aModalDialogHidden. True with a
    // chosen file.
    static bool ShowFileDialog(MFileRequest &request);
    // The filter of every picture-open dialog, "Alle" first.
    static QString PictureFilter();

private:
    // The name chosen in the last picture save; proposed again without its
    // folder and extension.
    QString m_lastPictureSaveName;
    // "Wollen Sie die Änderungen ..." for a changed project; Yes saves.
    // False when the user cancels the question or the save.
    bool askToSaveChanges();
};

// The one load/save object of the running engine; null before
// CreateLoadSaveClass and after FreeLoadSaveClass.
twvxLoadSaveClass *getLoadSaveClass();
twvxLoadSaveClass *CreateLoadSaveClass();
void FreeLoadSaveClass();
