#include "app/core/QuiroActionClass.h"

#include "app/core/ProgressF.h"
#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/Settings.h"
#include "app/core/SoundOutput.h"
#include "app/core/ShellGlobal.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "common/files/FileUtilities.h"
#include "common/records/Records.h"
#include "common/system/ExifInfo.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

using stXMLarchive::MXmlArchive;

namespace {

MShellGlobal<QuiroActionClass> g_action;

QString tr(const char *text)
{
    return QCoreApplication::translate("QuiroActionClass", text);
}

QStringList waveFiles()
{
    QStringList files;
    FindFilesRecursive(files, GetSoundFolder(true), QStringLiteral("*.wav"));
    return files;
}

// Full path without extension, lower case: how the chooser tells files apart.
QString stem(const QString &file)
{
    const QFileInfo info(file);
    return (info.absolutePath() + u'/' + info.completeBaseName()).toLower();
}

void defaultPlayer(const QString &file)
{
    PlaySoundFile(file);
}

} // namespace

QuiroActionClass::QuiroActionClass() : m_player(defaultPlayer) { }

void QuiroActionClass::notenoughRights()
{
    lenoughRights = false;
    prompt().inform(tr("Das Programm wird mit eingeschränkter Funktionalität ausgeführt."));
}

void QuiroActionClass::ProgramEndBegin()
{
    lProgramEndBegin = true;
    HideMainWindow();
}

void QuiroActionClass::ProgramStarted()
{
    if (const Settings *settings = GetQuiroSettings())
        lZielSystemGlobal = settings->lZielSystem;
    if (QuiroFrontendClass *frontend = GetQuiroFrontend())
        frontend->formatControls();
}

QString QuiroActionClass::getLanguage(bool aslowerCase) const
{
    const QString code = GetLanguageCode();
    return aslowerCase ? code.toLower() : code.toUpper();
}

bool QuiroActionClass::ftpDownloadFile(const QString &ftpHost, const QString &ftpFilename,
    const QString &ftpUser, const QString &ftpPassword, const QString &Destination, qint64 *FTPRead,
    bool replaceFileifExists, int ConnectionTimeout) const
{
    DownloadProgress progress;
    if (FTPRead)
        progress = [FTPRead](qint64 bytesDone) { *FTPRead = bytesDone; };
    return FTPDownloadFile(ftpHost, ftpFilename, ftpUser, ftpPassword, ConnectionTimeout, progress,
        replaceFileifExists, Destination);
}

QString QuiroActionClass::GetWaveFile(int nr) const
{
    const QStringList files = waveFiles();
    return nr >= 0 && nr < files.size() ? files.at(nr) : QString();
}

int QuiroActionClass::NrOfWavFiles() const
{
    return static_cast<int>(waveFiles().size());
}

void QuiroActionClass::DoBeepMouseDown()
{
    const Settings *settings = GetQuiroSettings();
    if (!DoBeepMouseDownAllowed || !settings || !settings->lTastenTonAn)
        return;
    const QString file = GetWaveFile(settings->lTastenTon);
    play(IsExistingFile(file) ? file : QString());
}

void QuiroActionClass::DoBeepEx(MBeepType beepType, const QString &beepSaveSound,
    const QString &beepCompleteSound, const QString &DoButtonBeepSound, const QString &DoLaserBeepSound)
{
    QString name;
    switch (beepType) {
    case MBeepType::beepSave:
        name = beepSaveSound;
        break;
    case MBeepType::beepComplete:
        name = beepCompleteSound;
        break;
    case MBeepType::beepButton:
        name = DoButtonBeepSound;
        break;
    case MBeepType::beepLaser:
        name = DoLaserBeepSound;
        break;
    }
    const QString file = name.isEmpty() ? QString() : CombinePath(GetQuiroProgramFolder(false), name);
    play(IsExistingFile(file) ? file : QString());
}

void QuiroActionClass::setSpeedButtonClickToAllButtons()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        setSpeedButtonClickToAllButtonsinForm(top);
}

void QuiroActionClass::setSpeedButtonClickToAllButtonsinForm(QWidget *aForm)
{
    if (!aForm)
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(aForm))
        connectKeyClick(button);
    for (QAbstractButton *button : aForm->findChildren<QAbstractButton *>())
        connectKeyClick(button);
}

void QuiroActionClass::connectKeyClick(QAbstractButton *button)
{
    static const char *const kConnected = "qdKeyClick";
    if (!button || button->property(kConnected).toBool())
        return;
    button->setProperty(kConnected, true);
    // Through the global: the button may outlive this object.
    QObject::connect(button, &QAbstractButton::pressed, button, [] {
        if (QuiroActionClass *action = GetQuiroActionClass())
            action->DoBeepMouseDown();
    });
}

QuiroActionClass::SoundPlayer QuiroActionClass::setSoundPlayer(SoundPlayer player)
{
    SoundPlayer former = std::move(m_player);
    m_player = player ? std::move(player) : SoundPlayer(defaultPlayer);
    return former;
}

void QuiroActionClass::play(const QString &file)
{
    m_player(file);
}

void QuiroActionClass::registerTreeItemSelectedHandler(TTreeItemSelected handler)
{
    OnTreeItemSelected.append(std::move(handler));
}

void QuiroActionClass::registerTreeChangedHandler(TreeChanged handler)
{
    OnTreeChange.append(std::move(handler));
}

void QuiroActionClass::TreeItemSelected(const QStringList &itemPath) const
{
    for (const auto &handler : OnTreeItemSelected)
        handler(itemPath);
}

void QuiroActionClass::TreeChange(QObject *sender, QTreeWidgetItem *node) const
{
    for (const auto &handler : OnTreeChange)
        handler(sender, node);
}

QString QuiroActionClass::getStructureNamesFile() const
{
    return GetStructureNamesFile();
}

QString QuiroActionClass::getTypesFilename() const
{
    return GetTypesFile();
}

QString QuiroActionClass::getPreDefinedStructureNamesFile() const
{
    return GetPreDefinedStructureNamesFile();
}

void QuiroActionClass::fillConfigFileTo(
    FilenameTitlePairList &list, QComboBox *comboBox, QListWidget *listBox) const
{
    configFillingDone = false;
    list.clear();
    if (comboBox)
        comboBox->clear();
    if (listBox)
        listBox->clear();
    QStringList files;
    FindFilesRecursive(files, GetUserConfigFolder(true), QStringLiteral("*.*"));
    const QStringList skipped
        = {stem(getTypesFilename()), stem(getStructureNamesFile()), stem(getPreDefinedStructureNamesFile())};
    const QString code = getLanguage(true);
    const bool formerShow = stXMLarchive::ShowXMLParseErrors;
    stXMLarchive::ShowXMLParseErrors = false;
    for (const QString &file : std::as_const(files)) {
        const QFileInfo info(file);
        if (skipped.contains(stem(file)) || !info.isFile() || info.suffix().toLower() != code)
            continue;
        QString title;
        try {
            bool opened = false;
            MXmlArchive xml = MXmlArchive::OpenFile(file, opened);
            if (opened && xml.readElemOpen(u"kvoQuiroProjectStructureConfig"))
                title = xml.read_CDATA(u"name");
        } catch (const std::exception &) {
            // An unreadable file keeps an empty title.
        }
        list.append({title.isEmpty() ? info.completeBaseName() : title, file});
    }
    stXMLarchive::ShowXMLParseErrors = formerShow;
    std::stable_sort(list.begin(), list.end(),
        [](const FilenameTitlePair &a, const FilenameTitlePair &b) { return a.Title < b.Title; });
    for (const FilenameTitlePair &pair : std::as_const(list)) {
        if (comboBox)
            comboBox->addItem(pair.Title);
        if (listBox)
            listBox->addItem(pair.Title);
    }
    if (comboBox)
        comboBox->insertItem(0, tr("Bitte wählen Sie eine Konfiguration ... "));
    if (comboBox && comboBox->count() > 0)
        comboBox->setCurrentIndex(0);
    if (listBox && listBox->count() > 0)
        listBox->setCurrentRow(0);
    configFillingDone = true;
}

bool QuiroActionClass::isConfigDeleteable(const FilenameTitlePairList &list, int index) const
{
    if (index < 0 || index >= list.size() || !IsExistingFile(list.at(index).Filename))
        return false;
    const QString name = QFileInfo(list.at(index).Filename).fileName().toLower();
    QStringList shipped;
    FindFilesRecursive(shipped, GetShippedConfigFolder(true), QStringLiteral("*.*"));
    return std::none_of(shipped.cbegin(), shipped.cend(),
        [&](const QString &file) { return QFileInfo(file).fileName().toLower() == name; });
}

bool QuiroActionClass::deleteStructure(FilenameTitlePairList &list, int index) const
{
    if (index < 0 || index >= list.size())
        return false;
    const QString text = tr("Wollen Sie die Konfiguration wirklich löschen?") + QStringLiteral("\n\r( ")
        + list.at(index).Title + QStringLiteral(" )");
    if (!prompt().confirm(text))
        return false;
    if (!isConfigDeleteable(list, index))
        return false;
    return QFile::remove(list.at(index).Filename);
}

void QuiroActionClass::SaveProjectStructureTypes(const QString &TypesFilename,
    const MStructureDef &StructureDef, const QString &name, double version) const
{
    ProjectModificationClass::saveData(TypesFilename, nullptr, &StructureDef, name, version, true, true);
}

bool QuiroActionClass::LoadProjectStructureTypes(const QString &TypesFilename,
    std::unique_ptr<MStructureDef> &StructureDef, QString &name, double &version) const
{
    std::unique_ptr<MStructure> noNodes;
    std::unique_ptr<MStructureDef> loaded;
    if (!ProjectModificationClass::LoadData(TypesFilename, noNodes, loaded, name, version, true, true)
        || !loaded)
        return false;
    StructureDef = std::move(loaded);
    return true;
}

namespace {

MProject *currentProject()
{
    const MProjectManagement *management = GetProjectManagement();
    return management ? management->actProject() : nullptr;
}

} // namespace

bool QuiroActionClass::SaveProjectStructure(const FilenameTitlePairList &list, int index,
    bool useCurrentProject, const MStructureDef *Def, const MStructure *root, bool saveTypes,
    bool saveVisibility, double version, const QString &name) const
{
    if (index < 0 || index >= list.size())
        return false;
    if (useCurrentProject) {
        const MProject *project = currentProject();
        Def = project ? project->structureDef.get() : nullptr;
        root = project ? project->Root.get() : nullptr;
    }
    ProjectModificationClass::saveData(
        list.at(index).Filename, root, Def, name, version, saveVisibility, saveTypes);
    return true;
}

bool QuiroActionClass::LoadProjectStructure(const FilenameTitlePairList &list, int index,
    bool useCurrentProject, std::unique_ptr<MStructureDef> &StructureDef, std::unique_ptr<MStructure> &root,
    bool loadTypes, bool loadVisibility, double &version, QString &name) const
{
    if (index < 0 || index >= list.size())
        return false;
    MProject *project = useCurrentProject ? currentProject() : nullptr;
    if (useCurrentProject && !project)
        return false;
    CancelProjectStructure(root, StructureDef, useCurrentProject);
    std::unique_ptr<MStructureDef> def
        = project ? MProject::createStructureDef() : std::make_unique<MStructureDef>();
    std::unique_ptr<MStructure> nodes
        = project ? MProject::createRootNode(def.get()) : std::make_unique<MStructure>();
    ProjectModificationClass::LoadData(
        list.at(index).Filename, nodes, def, name, version, loadVisibility, loadTypes);
    AssignDefinitions(nodes.get(), def.get());
    MProject::rebindRoot(nodes.get(), def.get());
    MProject::CheckTypes(def.get());
    if (project) {
        // The definitions first: the new nodes point into them.
        project->structureDef = std::move(def);
        project->setRoot(std::move(nodes));
    } else {
        StructureDef = std::move(def);
        root = std::move(nodes);
    }
    return true;
}

void QuiroActionClass::CancelProjectStructure(
    std::unique_ptr<MStructure> &RootNode, std::unique_ptr<MStructureDef> &StructureDef, bool useactProjet)
{
    if (!useactProjet) {
        RootNode.reset();
        StructureDef.reset();
        return;
    }
    if (MProject *project = currentProject()) {
        // Nodes before definitions: the nodes point into them.
        project->setRoot(nullptr);
        project->structureDef.reset();
    }
}

void QuiroActionClass::CancelProjectStructure()
{
    std::unique_ptr<MStructure> noRoot;
    std::unique_ptr<MStructureDef> noDef;
    CancelProjectStructure(noRoot, noDef, true);
}

void QuiroActionClass::AssignUserTypes(MStructureDef &Def, const MStructureDef &DefTypes)
{
    Def.AssignUserTypesRecursiv(&DefTypes);
}

void QuiroActionClass::AssignDefinitions(MStructure *root, MStructureDef *Def)
{
    if (!root || !Def)
        return;
    QList<MStructure *> nodes;
    root->getNodes(nodes);
    for (MStructure *node : std::as_const(nodes))
        if (MStructureDef *def = Def->find(node->DefinitionGUID))
            node->Definition = def;
}

MFileHeaderList QuiroActionClass::GetProjectFiles() const
{
    TDBInterface &db = MProject::getDB();
    if (!db.IsProjectOpen())
        return {};
    QCoreApplication::processEvents();
    TProgressF *progress = GetProgressForm();
    const QString message = tr("Dateiinformationen ermitteln");
    if (progress) {
        progress->hideProgress();
        progress->Execute(message, -1);
    }
    MFileHeaderList files;
    try {
        files = db.GetProjectFiles();
    } catch (const std::exception &) {
        files.clear();
    }
    if (progress)
        progress->Execute(message, -1);
    return files;
}

void QuiroActionClass::checkOutPictureThumbFiles(
    const MFileHeaderList *FilesinDB, const QString &tempFolder, MFileHeaderList &ThumbFileHeaders) const
{
    QList<Strukturen::MFilenameGUID> unused;
    checkOutPictureThumbFiles(FilesinDB, tempFolder, ThumbFileHeaders, unused);
}

void QuiroActionClass::checkOutPictureThumbFiles(const MFileHeaderList *FilesinDB, const QString &tempFolder,
    MFileHeaderList &ThumbFileHeaders, QList<Strukturen::MFilenameGUID> &ThumbFiles) const
{
    TDBInterface &db = MProject::getDB();
    const MFileHeaderList fetched = FilesinDB ? MFileHeaderList() : GetProjectFiles();
    const MFileHeaderList &files = FilesinDB ? *FilesinDB : fetched;
    db.SetTempPath(tempFolder);
    TProgressF *progress = GetProgressForm();
    const int count = static_cast<int>(files.size());
    for (int i = 0; i < count; ++i) {
        const MFileHeader &source = files.at(i);
        if (source.FileType != CommonStructs::MFileType::fileTypeImage)
            continue;
        MFileHeader copy;
        MDBError result = MDBError::errDBAccessError;
        try {
            result = db.CheckoutFile(source.Guid, MFileResolutions {MFileResolution::resThumb}, copy);
        } catch (const std::exception &) {
        }
        if (result == MDBError::errNone) {
            ThumbFileHeaders.append(copy);
            Strukturen::MFilenameGUID entry;
            entry.Filename
                = QDir(tempFolder)
                      .filePath(copy.Path.isEmpty() ? ThumbFilename(copy)
                                                    : QDir(copy.Path).filePath(ThumbFilename(copy)));
            entry.GUID = source.Guid;
            ThumbFiles.append(entry);
        }
        if (progress)
            progress->Execute(tr("Datenbankzugriff"), static_cast<double>(i) / static_cast<double>(count));
    }
    try {
        db.CheckInFiles(nullptr, false, MFileResolutions());
    } catch (const std::exception &) {
    }
}

MFileHeaderList QuiroActionClass::getAllfilesInFolder(const QString &Folder)
{
    QStringList found;
    FindFilesRecursive(found, Folder, QStringLiteral("*.*"));
    MFileHeaderList result;
    for (const QString &file : std::as_const(found)) {
        const QFileInfo info(file);
        if (info.suffix().isEmpty() || !IsImageExtension(info.suffix().toLower()))
            continue;
        MFileHeader header;
        header[MFileResolution::resFull] = info.fileName();
        header.Guid = QUuid::createUuid();
        header.Path = info.absolutePath();
        GetEXIFDateTime(file, header.CreationDateTime);
        result.append(header);
    }
    return result;
}

QuiroActionClass *GetQuiroActionClass()
{
    return g_action.get();
}

QuiroActionClass *CreateQuiroActionClass()
{
    return g_action.create();
}

void FreeQuiroActionClass()
{
    g_action.free();
}
