#pragma once

// The base application's one command object: the run state that worker
// threads, forms and the settings ask for (started, ending, write rights),
// the key-click and signal sounds, the observers of the picture-structure
// tree and the structure configuration files.

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QWidget;
class QListWidget;
class QTreeWidgetItem;
class QObject;
class MStructure;
class MStructureDef;
class MFileHeaderList;
namespace Strukturen {
struct MFilenameGUID;
}

enum class MBeepType { beepSave, beepComplete, beepButton, beepLaser };

// One structure configuration of the chooser: its title and full file name.
struct FilenameTitlePair
{
    QString Title;
    QString Filename;
};
using FilenameTitlePairList = QList<FilenameTitlePair>;

class QuiroActionClass
{
public:
    using TTreeItemSelected = std::function<void(const QStringList &itemPath)>;
    using TreeChanged = std::function<void(QObject *sender, QTreeWidgetItem *node)>;
    // Plays a sound file; an empty name means the system's default beep.
    using SoundPlayer = std::function<void(const QString &file)>;

    QuiroActionClass();

    // Run state. Both flags are written on the main thread only and polled by
    // worker threads.
    bool enoughRights() const { return lenoughRights; }
    // Rights off, then the message of reduced functionality.
    void notenoughRights();
    bool isProgramEnding() const { return lProgramEndBegin; }
    // Marks the program as ending and hides the main window.
    void ProgramEndBegin();
    // Hands the target system to the value-entry edits and formats the
    // front end's controls.
    void ProgramStarted();
    bool isInitialized() const { return lInitialized; }
    void setInitialized() { lInitialized = true; }
    int ZielSystem() const { return lZielSystemGlobal; }

    QString getLanguage(bool aslowerCase) const;

    // Forwards to the shared FTP download; FTPRead (when given) follows the
    // bytes read so far.
    bool ftpDownloadFile(const QString &ftpHost, const QString &ftpFilename, const QString &ftpUser,
        const QString &ftpPassword, const QString &Destination, qint64 *FTPRead, bool replaceFileifExists,
        int ConnectionTimeout) const;

    // Sounds: the "*.wav" files of the sound folder tree, in search order.
    QString GetWaveFile(int nr) const;
    int NrOfWavFiles() const;
    // The key-click handler of every button.
    void DoBeepMouseDown();
    void DoBeepEx(MBeepType beepType, const QString &beepSaveSound = {},
        const QString &beepCompleteSound = {}, const QString &DoButtonBeepSound = {},
        const QString &DoLaserBeepSound = {});
    bool DoBeepMouseDownAllowed = true;
    // Every button of every top-level window (or of one window) sounds the
    // key click when pressed; a button is connected once.
    void setSpeedButtonClickToAllButtons();
    void setSpeedButtonClickToAllButtonsinForm(QWidget *aForm);
    void connectKeyClick(QAbstractButton *button);
    // Replaces the sound output (tests record it); answers the former one.
    SoundPlayer setSoundPlayer(SoundPlayer player);

    // Observers of the picture-structure tree, called in registration order.
    void registerTreeItemSelectedHandler(TTreeItemSelected handler);
    void registerTreeChangedHandler(TreeChanged handler);
    void TreeItemSelected(const QStringList &itemPath) const;
    void TreeChange(QObject *sender, QTreeWidgetItem *node) const;

    // Structure configurations.
    QString getStructureNamesFile() const;
    QString getTypesFilename() const;
    QString getPreDefinedStructureNamesFile() const;
    // The user's configurations of the current language, sorted by title,
    // into the list and the boxes (either may be null).
    void fillConfigFileTo(FilenameTitlePairList &list, QComboBox *comboBox, QListWidget *listBox) const;
    bool isConfigDeleteable(const FilenameTitlePairList &list, int index) const;
    // Asks first; deletes only a user configuration that exists.
    bool deleteStructure(FilenameTitlePairList &list, int index) const;
    // Throws MXmlError when the file cannot be written.
    void SaveProjectStructureTypes(const QString &TypesFilename, const MStructureDef &StructureDef,
        const QString &name, double version) const;
    bool LoadProjectStructureTypes(const QString &TypesFilename, std::unique_ptr<MStructureDef> &StructureDef,
        QString &name, double &version) const;
    // Writes the trees into the list entry's file: the open project's with
    // useCurrentProject, else Def and root. False for an index out of range.
    // Throws MXmlError when the file cannot be written.
    bool SaveProjectStructure(const FilenameTitlePairList &list, int index, bool useCurrentProject,
        const MStructureDef *Def, const MStructure *root, bool saveTypes, bool saveVisibility, double version,
        const QString &name) const;
    // Releases the former trees and loads the list entry's file into new
    // ones, nodes bound to the definitions and types checked: with
    // useCurrentProject they become the open project's (StructureDef and
    // root stay untouched), else they go into StructureDef and root.
    bool LoadProjectStructure(const FilenameTitlePairList &list, int index, bool useCurrentProject,
        std::unique_ptr<MStructureDef> &StructureDef, std::unique_ptr<MStructure> &root, bool loadTypes,
        bool loadVisibility, double &version, QString &name) const;
    // Frees the trees: the open project's with useactProjet, else the ones
    // passed.
    static void CancelProjectStructure(std::unique_ptr<MStructure> &RootNode,
        std::unique_ptr<MStructureDef> &StructureDef, bool useactProjet);
    static void CancelProjectStructure();
    // Def and all its descendants take the user types of the definition of
    // the same type in DefTypes.
    static void AssignUserTypes(MStructureDef &Def, const MStructureDef &DefTypes);
    // root and all its descendants are bound to the definition of Def that
    // carries their definition GUID (one of Def's own, not a copy), where
    // there is one.
    static void AssignDefinitions(MStructure *root, MStructureDef *Def);

    // Files of the open project (the caller owns the list); empty without
    // an open project.
    MFileHeaderList GetProjectFiles() const;
    // Takes the thumbnail of every picture of FilesinDB (null: the
    // project's files) out into tempFolder and appends the headers of the
    // copies to ThumbFileHeaders.
    void checkOutPictureThumbFiles(
        const MFileHeaderList *FilesinDB, const QString &tempFolder, MFileHeaderList &ThumbFileHeaders) const;
    // The same, also listing each copy's full path with its source's GUID.
    void checkOutPictureThumbFiles(const MFileHeaderList *FilesinDB, const QString &tempFolder,
        MFileHeaderList &ThumbFileHeaders, QList<Strukturen::MFilenameGUID> &ThumbFiles) const;
    // One header per picture file of the folder tree: name, new GUID,
    // folder as Path, the capture time as CreationDateTime.
    static MFileHeaderList getAllfilesInFolder(const QString &Folder);

    // The structure forms ignore selection events while this is false.
    static inline bool configFillingDone = true;

private:
    void play(const QString &file);

    std::atomic<bool> lenoughRights {true};
    bool lInitialized = false;
    std::atomic<bool> lProgramEndBegin {false};
    int lZielSystemGlobal = 0;
    QList<TTreeItemSelected> OnTreeItemSelected;
    QList<TreeChanged> OnTreeChange;
    SoundPlayer m_player;
};

QuiroActionClass *GetQuiroActionClass();
QuiroActionClass *CreateQuiroActionClass();
void FreeQuiroActionClass();
