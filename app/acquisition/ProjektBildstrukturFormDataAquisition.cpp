#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"

#include "app/acquisition/PreviewPictureF.h"

#include "app/core/NewProjectEntries.h"
#include "app/core/ProgressF.h"
#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellGlobal.h"
#include "app/core/ShellPaths.h"
#include "app/input/MultiEdit.h"
#include "app/plugins/PluginButtons.h"
#include "common/files/TempFilenameHandler.h"
#include "common/system/Utilities.h"
#include "engine/control/startup/PreviewFacade.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The program's data access. Its database connection must close while Qt's
// SQL layer still lives, however the program ends: freed by the shell's
// shut-down, else when the application object goes, else at exit before
// Qt's SQL globals (the hook is registered after they exist). Whatever is
// left at the static's own end is let go unclosed, as Qt's layer is gone.
class MAcquisitionGlobal
{
public:
    ~MAcquisitionGlobal() { static_cast<void>(m_object.release()); }
    TProjektBildstrukturFormDataAquisition *get() const { return m_object.get(); }
    TProjektBildstrukturFormDataAquisition *create()
    {
        if (m_object)
            return m_object.get();
        return install(std::make_unique<TProjektBildstrukturFormDataAquisition>());
    }
    // Takes the given access as the one global object (a plug-in's adapter).
    TProjektBildstrukturFormDataAquisition *install(std::unique_ptr<TProjektBildstrukturFormDataAquisition> access)
    {
        // Makes Qt's connection list exist before the exit hook below, so
        // that the hook runs before the list is destroyed.
        static_cast<void>(QSqlDatabase::connectionNames());
        m_object = std::move(access);
        static const bool atExit = std::atexit(FreeDataAquisition) == 0;
        static_cast<void>(atExit);
        // Each application object runs its routines once when it goes.
        if (QCoreApplication::instance()) {
            qRemovePostRoutine(FreeDataAquisition);
            qAddPostRoutine(FreeDataAquisition);
        }
        return m_object.get();
    }
    void free() { m_object.reset(); }

private:
    std::unique_ptr<TProjektBildstrukturFormDataAquisition> m_object;
};

MAcquisitionGlobal g_acquisition;

// Restores the interface's check-out folder when it goes.
class TempPathGuard
{
public:
    explicit TempPathGuard(TDBInterface &db) : m_db(db), m_path(db.TempPath()) { }
    ~TempPathGuard() { m_db.SetTempPath(m_path); }
    TempPathGuard(const TempPathGuard &) = delete;
    TempPathGuard &operator=(const TempPathGuard &) = delete;

private:
    TDBInterface &m_db;
    QString m_path;
};

} // namespace

TProjektBildstrukturFormDataAquisition::TProjektBildstrukturFormDataAquisition()
{
    m_db.SetProjectPath(TDBInterface::defaultProjectPath());
}

TProjektBildstrukturFormDataAquisition::~TProjektBildstrukturFormDataAquisition()
{
    // The window stops the engine it started before the database goes; a
    // widget cannot outlive the application object, so at its end the
    // window is let go.
    if (QCoreApplication::closingDown())
        static_cast<void>(m_preview.release());
    m_preview.reset();
}

bool TProjektBildstrukturFormDataAquisition::isConfigDeleteable(const FilenameTitlePairList &list, int index)
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->isConfigDeleteable(list, index);
}

bool TProjektBildstrukturFormDataAquisition::SaveProjectStructure(const FilenameTitlePairList &list,
    int index, bool useCurrentProject, const MStructureDef *Def, const MStructure *root, bool saveTypes,
    bool saveVisibility, double version, const QString &name)
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action
        && action->SaveProjectStructure(
            list, index, useCurrentProject, Def, root, saveTypes, saveVisibility, version, name);
}

bool TProjektBildstrukturFormDataAquisition::LoadProjectStructure(const FilenameTitlePairList &list,
    int index, bool useCurrentProject, std::unique_ptr<MStructureDef> &StructureDef,
    std::unique_ptr<MStructure> &root, bool loadTypes, bool loadVisibility, double &version, QString &name)
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action
        && action->LoadProjectStructure(
            list, index, useCurrentProject, StructureDef, root, loadTypes, loadVisibility, version, name);
}

bool TProjektBildstrukturFormDataAquisition::LoadProjectStructureTypes(const QString &TypesFilename,
    std::unique_ptr<MStructureDef> &StructureDef, QString &name, double &version)
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->LoadProjectStructureTypes(TypesFilename, StructureDef, name, version);
}

void TProjektBildstrukturFormDataAquisition::SaveProjectStructureTypes(
    const QString &TypesFilename, const MStructureDef &StructureDef, const QString &name, double version)
{
    if (const QuiroActionClass *action = GetQuiroActionClass())
        action->SaveProjectStructureTypes(TypesFilename, StructureDef, name, version);
}

bool TProjektBildstrukturFormDataAquisition::deleteStructure(FilenameTitlePairList &list, int index)
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->deleteStructure(list, index);
}

void TProjektBildstrukturFormDataAquisition::CancelProjectStructure(
    std::unique_ptr<MStructure> &RootNode, std::unique_ptr<MStructureDef> &StructureDef, bool useactProjet)
{
    QuiroActionClass::CancelProjectStructure(RootNode, StructureDef, useactProjet);
}

void TProjektBildstrukturFormDataAquisition::CancelProjectStructure()
{
    QuiroActionClass::CancelProjectStructure();
}

void TProjektBildstrukturFormDataAquisition::fillConfigFileTo(
    FilenameTitlePairList &list, QComboBox *comboBox, QListWidget *listBox)
{
    if (const QuiroActionClass *action = GetQuiroActionClass())
        action->fillConfigFileTo(list, comboBox, listBox);
}

bool TProjektBildstrukturFormDataAquisition::isQFPluginInstalled(QAbstractButton *Button2Assign)
{
    // The button keeps the object that runs the plug-in on its click.
    if (!Button2Assign) {
        MPluginButtons buttons;
        return buttons.isFMPluginInstalled(nullptr);
    }
    auto *buttons = Button2Assign->findChild<MPluginButtons *>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons)
        buttons = new MPluginButtons(Button2Assign);
    return buttons->isFMPluginInstalled(Button2Assign);
}

QString TProjektBildstrukturFormDataAquisition::getPreDefinedStructureNamesFile()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action ? action->getPreDefinedStructureNamesFile() : QString();
}

QString TProjektBildstrukturFormDataAquisition::getselectedConfigurationsTypeFile()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action ? action->getTypesFilename() : QString();
}

QString TProjektBildstrukturFormDataAquisition::getLanguage()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action ? action->getLanguage(true) : QString();
}

QString TProjektBildstrukturFormDataAquisition::get_ProjectConfigsPathInUserDataPath(bool BackSlashAtEnd)
{
    return GetUserConfigFolder(BackSlashAtEnd);
}

QString TProjektBildstrukturFormDataAquisition::getDataBasePath()
{
    return GetProjectFolder(true);
}

void TProjektBildstrukturFormDataAquisition::setDataBasePath(const QString &path)
{
    if (Settings *settings = GetQuiroSettings())
        settings->setDatabaseProjectPath(path);
}

QString TProjektBildstrukturFormDataAquisition::getBProjektbearbeiter()
{
    return CurrentNewProjectEntries().Projektbearbeiter;
}

QString TProjektBildstrukturFormDataAquisition::getProjektbezeichnung()
{
    return CurrentNewProjectEntries().Projektbezeichnung;
}

QDateTime TProjektBildstrukturFormDataAquisition::getProjektDatum()
{
    return CurrentNewProjectEntries().Projektdatum;
}

QString TProjektBildstrukturFormDataAquisition::getSelectedConfig()
{
    return CurrentNewProjectEntries().selectedConfig;
}

QString TProjektBildstrukturFormDataAquisition::getselectedConfigurationsFile()
{
    return CurrentNewProjectEntries().selectedConfigurationsFile;
}

bool TProjektBildstrukturFormDataAquisition::isVirtualKeyboardVisible()
{
    const Settings *settings = GetQuiroSettings();
    return settings && settings->lZielSystem == 1;
}

bool TProjektBildstrukturFormDataAquisition::DragDropPicture(
    const CommonStructs::TDragDropInformation &DragDropInformation)
{
    if (ProjectModificationClass *tracker = GetProjectModification())
        return tracker->DragDropPicture(DragDropInformation);
    // Without a tracker (a tool, a test) the node assignment moves here.
    MFileHeaderList files = getProjectFiles();
    const int at = files.Index(DragDropInformation.SourceFileGUID);
    if (at < 0 || DragDropInformation.DestinationNodeGUID.isNull())
        return false;
    MFileHeader &file = files[at];
    file.assignments.removeIf([](const MFileAssignment &a) { return a.Typ == MFileAssignmentType::assNode; });
    AddFileAssignment(file, DragDropInformation.DestinationNodeGUID, MFileAssignmentType::assNode);
    // The list follows only what the database took.
    if (getDB().WriteFileAssignments(file) != MDBError::errNone)
        return false;
    setProjectFiles(files);
    return true;
}

bool TProjektBildstrukturFormDataAquisition::getkopierteBilderLoeschen()
{
    const Settings *settings = GetQuiroSettings();
    return settings && settings->lkopierteBilderLoeschen;
}

MStructure *TProjektBildstrukturFormDataAquisition::getProjectRoot()
{
    if (const MProjectManagement *pm = GetProjectManagement())
        return pm->actProject() ? pm->actProject()->Root.get() : nullptr;
    return m_root;
}

QString TProjektBildstrukturFormDataAquisition::getProjectDir()
{
    const MProjectManagement *pm = GetProjectManagement();
    return pm ? pm->ProjectDir : m_projectDir;
}

MFileHeaderList TProjektBildstrukturFormDataAquisition::getProjectFiles()
{
    MProjectManagement *pm = GetProjectManagement();
    return pm ? pm->ProjectFiles() : m_projectFiles;
}

bool TProjektBildstrukturFormDataAquisition::areProjectFilesCheckedOut()
{
    const MProjectManagement *pm = GetProjectManagement();
    return pm ? pm->ProjectFilesCheckedOut : m_projectFilesCheckedOut;
}

bool TProjektBildstrukturFormDataAquisition::areThumbFilesCheckedOut()
{
    const MProjectManagement *pm = GetProjectManagement();
    return pm ? pm->ThumbFilesCheckedOut : m_thumbFilesCheckedOut;
}

void TProjektBildstrukturFormDataAquisition::setThumbFiles(const MFileHeaderList &val)
{
    if (MProjectManagement *pm = GetProjectManagement())
        pm->setThumbFiles(val);
    else
        m_thumbFiles = val;
}

void TProjektBildstrukturFormDataAquisition::setProjectFiles(const MFileHeaderList &val)
{
    if (MProjectManagement *pm = GetProjectManagement())
        pm->setProjectFiles(val);
    else
        m_projectFiles = val;
}

void TProjektBildstrukturFormDataAquisition::setProjectDir(const QString &val)
{
    if (MProjectManagement *pm = GetProjectManagement())
        pm->ProjectDir = val;
    else
        m_projectDir = val;
}

void TProjektBildstrukturFormDataAquisition::setProjectFilesCheckedOut(bool val)
{
    if (MProjectManagement *pm = GetProjectManagement())
        pm->ProjectFilesCheckedOut = val;
    else
        m_projectFilesCheckedOut = val;
}

void TProjektBildstrukturFormDataAquisition::setThumbFilesCheckedOut(bool val)
{
    if (MProjectManagement *pm = GetProjectManagement())
        pm->ThumbFilesCheckedOut = val;
    else
        m_thumbFilesCheckedOut = val;
}

QString TProjektBildstrukturFormDataAquisition::convert_NodeTitle(const QString &)
{
    if (const MProjectManagement *pm = GetProjectManagement()) {
        if (pm->ProjectOpened())
            return pm->openedHeader().PName;
    } else if (m_root && !m_projectName.isEmpty()) {
        return m_projectName;
    }
    return QCoreApplication::translate("TProjektBildstrukturFormDataAquisition", "unbekannt");
}

MFileHeaderList TProjektBildstrukturFormDataAquisition::GetFilesInProject()
{
    if (!getDB().IsProjectOpen())
        return {};
    QCoreApplication::processEvents();
    // Shown without a percentage while the headers are read; the second
    // call of the pair closes it again.
    const QString text = QCoreApplication::translate(
        "TProjektBildstrukturFormDataAquisition", "Dateiinformationen ermitteln");
    TProgressF *progress = GetProgressForm();
    if (progress) {
        progress->hideProgress();
        progress->Execute(text, -1);
    }
    // Closed again also when the database throws.
    const auto close = qScopeGuard([&] {
        if (progress)
            progress->Execute(text, -1);
    });
    return getDB().GetFilesInProject(CommonStructs::MFileTypes {});
}

QString TProjektBildstrukturFormDataAquisition::checkOut_File(const QString &tempFolder, const QUuid &GUID,
    MFileResolution res, MFileHeader &FileHeader, bool createFileIfNotExists)
{
    TempPathGuard guard(getDB());
    getDB().SetTempPath(tempFolder);
    getDB().CheckoutFile(GUID, {res}, FileHeader);
    QString name = FileHeader[res];
    if (name.isEmpty() && !FileHeader[MFileResolution::resFull].isEmpty())
        name = res == MFileResolution::resThumb ? ThumbFilename(FileHeader) : SmallFilename(FileHeader);
    if (name.isEmpty())
        return {};
    const QString path = QDir::cleanPath(
        QDir(tempFolder).filePath(FileHeader.Path.isEmpty() ? name : QDir(FileHeader.Path).filePath(name)));
    if (QFileInfo(path).isFile())
        return path;
    if (createFileIfNotExists) {
        QFile empty(path);
        if (empty.open(QIODevice::WriteOnly))
            empty.close();
    }
    return {};
}

QString TProjektBildstrukturFormDataAquisition::checkOut_File(
    const QString &tempFolder, const QUuid &GUID, MFileResolution res)
{
    MFileHeader header;
    return checkOut_File(tempFolder, GUID, res, header, false);
}

bool TProjektBildstrukturFormDataAquisition::checkOut_Files(
    const QString &tempFolder, const QList<QUuid> &GUIDs, MFileResolution res)
{
    getDB().SetTempPath(tempFolder);
    for (const QUuid &guid : GUIDs) {
        MFileHeader header;
        getDB().CheckoutFile(guid, {res}, header);
    }
    return true;
}

QString TProjektBildstrukturFormDataAquisition::SketchFilename(const QUuid &pictureGuid)
{
    return QStringLiteral("velunorPrj_") + GUIDToString(pictureGuid) + QStringLiteral(".xml");
}

QString TProjektBildstrukturFormDataAquisition::SketchCaption()
{
    return QStringLiteral("Velunor-Bild-Datei");
}

bool TProjektBildstrukturFormDataAquisition::isVistraneAssigned(
    const MFileHeader &aFileHeader, const QString &, int &index)
{
    index = -1;
    const QString sketch = SketchFilename(aFileHeader.Guid);
    for (qsizetype i = 0; i < aFileHeader.attachments.size(); ++i) {
        const MFileHeader &attachment = aFileHeader.attachments.at(i);
        if (attachment.FileType == CommonStructs::MFileType::fileTypeProjectAdditional
            && attachment[MFileResolution::resFull] == sketch) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

TPreviewPictureF *TProjektBildstrukturFormDataAquisition::startPreviewEngine(bool &started)
{
    started = false;
    CreateTPreviewPictureF();
    TPreviewPictureF *window = getPreviewPictureF();
    if (window && !window->isInitialized()) {
        window->initialize();
        started = true;
    }
    return window;
}

int TProjektBildstrukturFormDataAquisition::VistraneNrOfElements(
    const MFileHeader &aFileHeader, const QString &version)
{
    int index = -1;
    if (!isVistraneAssigned(aFileHeader, version, index))
        return -1;
    MPreviewFacade *facade = previewFacade();
    if (!facade)
        return -1;
    QTemporaryDir folder;
    if (!folder.isValid())
        return -1;
    QString sketch
        = checkOut_File(folder.path(), aFileHeader.attachments.at(index).Guid, MFileResolution::resFull);
    if (sketch.isEmpty())
        sketch = QDir(folder.path()).filePath(SketchFilename(aFileHeader.Guid));
    bool started = false;
    TPreviewPictureF *window = startPreviewEngine(started);
    if (!window || !window->isInitialized())
        return -1;
    facade->EngineLoadProject(sketch);
    const int count = facade->EngineElementCountInRoom();
    if (started)
        window->deinitialize();
    return count;
}

bool TProjektBildstrukturFormDataAquisition::createFullVectorizedPicture(const MFileHeader &FileHeader,
    const QString &Picturefile, const QString &ErgFile, int width, int height, bool doInitializeDeInitialize)
{
    int index = -1;
    MPreviewFacade *facade = previewFacade();
    if (!isVistraneAssigned(FileHeader, QStringLiteral("2013"), index) || !facade)
        return false;
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    TempPathGuard guard(getDB());
    getDB().SetTempPath(folder.path());
    const QString sketch
        = checkOut_File(folder.path(), FileHeader.attachments.at(index).Guid, MFileResolution::resFull);
    if (sketch.isEmpty())
        return false;
    QString picture = Picturefile;
    if (QFileInfo(Picturefile).absolutePath() != QFileInfo(sketch).absolutePath()) {
        picture = QDir(folder.path()).filePath(QFileInfo(Picturefile).fileName());
        if (!QFile::copy(Picturefile, picture))
            return false;
    }
    TPreviewPictureF *window = nullptr;
    if (doInitializeDeInitialize) {
        bool started = false;
        window = startPreviewEngine(started);
        if (!window || !window->isInitialized())
            return false;
        if (!started)
            window = nullptr;
    }
    facade->EngineLoadPictureOrProject(picture, sketch);
    const bool saved = facade->EngineSaveVectoredPictureFast(ErgFile, width, height, 100, true);
    if (window)
        window->deinitialize();
    return saved;
}

bool TProjektBildstrukturFormDataAquisition::PreviewPicture(
    const QStringList &SLPicturesOriginal, bool &FilesUpdated, int firstSelectedIDX)
{
    FilesUpdated = false;
    CreateTPreviewPictureF();
    TPreviewPictureF *window = getPreviewPictureF();
    if (!window)
        return false;
    return window->Execute(
        SLPicturesOriginal, SLPicturesOriginal, SLPicturesOriginal, false, FilesUpdated, {}, firstSelectedIDX);
}

QString TProjektBildstrukturFormDataAquisition::newPreviewFolder()
{
    if (twTempFilenameHandler *handler = GetTempFilenameHandler()) {
        const QString folder = handler->CreateTempFolder();
        if (!folder.isEmpty())
            return folder;
    }
    m_previewFolder = std::make_unique<QTemporaryDir>();
    return m_previewFolder->isValid() ? m_previewFolder->path() : QString();
}

namespace {

// One picture of a preview run: its three checked-out files and headers,
// and its sketch.
struct MPreviewPicture
{
    QUuid guid;
    QString thumb, full, small, sketch;
    MFileHeader thumbHeader, fullHeader, smallHeader, sketchHeader;
};

} // namespace

bool TProjektBildstrukturFormDataAquisition::PreviewPicture(QWidget *PreviewPictureF_, const QList<QUuid> &FileGUIDs,
    int firstSelectedIDX, QList<CommonStructs::TUpdatedFile> *UpdatedFiles)
{
    const QString folder = newPreviewFolder();
    if (folder.isEmpty())
        return false;
    TDBInterface &db = getDB();
    QList<MPreviewPicture> pictures;
    for (const QUuid &guid : FileGUIDs) {
        MPreviewPicture p;
        p.guid = guid;
        p.thumb = checkOut_File(folder, guid, MFileResolution::resThumb, p.thumbHeader, false);
        p.full = checkOut_File(folder, guid, MFileResolution::resFull, p.fullHeader, false);
        p.small = checkOut_File(folder, guid, MFileResolution::resSmall, p.smallHeader, false);
        db.readFileAttachments(p.smallHeader);
        int index = -1;
        p.sketch = QDir(folder).filePath(SketchFilename(guid));
        if (isVistraneAssigned(p.smallHeader, QStringLiteral("2013"), index)) {
            const QString arrived = checkOut_File(folder, p.smallHeader.attachments.at(index).Guid,
                MFileResolution::resFull, p.sketchHeader, false);
            if (!arrived.isEmpty())
                p.sketch = arrived;
        }
        pictures.append(p);
    }

    auto *window = qobject_cast<TPreviewPictureF *>(PreviewPictureF_);
    if (!window)
        return false;
    QStringList full, small, thumbs, sketches;
    for (const MPreviewPicture &p : pictures) {
        full.append(p.full);
        small.append(p.small);
        thumbs.append(p.thumb);
        sketches.append(p.sketch);
    }
    bool changed = false;
    const bool result = window->Execute(full, small, thumbs, true, changed, sketches, firstSelectedIDX);

    if (changed) {
        const auto checkIn = [&db](MFileHeader &header, const QString &path, MFileResolution res) {
            if (path.isEmpty())
                return;
            header[res] = QFileInfo(path).fileName();
            db.CheckInFile(header, true, {res}, QFileInfo(path).absolutePath());
        };
        bool sketchesHandled = false;
        for (MPreviewPicture &p : pictures) {
            checkIn(p.thumbHeader, p.thumb, MFileResolution::resThumb);
            checkIn(p.smallHeader, p.small, MFileResolution::resSmall);
            if (UpdatedFiles)
                UpdatedFiles->append({p.guid, p.thumb, p.small, QString()});
            // A sketch the engine never wrote stays unstored.
            if (!QFileInfo(p.sketch).isFile())
                continue;
            const MApplication app = SketchToolAppEntry(QStringLiteral("2013"));
            if (p.sketchHeader.Guid.isNull()) {
                QUuid sketchGuid;
                if (db.CheckInNewFile(p.sketch, QString(), QString(), SketchCaption(), QString(),
                        CommonStructs::MFileType::fileTypeProjectAdditional, QDateTime::currentDateTime(),
                        QString(), QString(), false, sketchGuid)
                    != MDBError::errNone)
                    continue;
                const MFileHeaderList stored = db.GetFilesInProject(sketchGuid);
                if (stored.isEmpty())
                    continue;
                p.sketchHeader = stored.first();
            } else {
                p.sketchHeader[MFileResolution::resFull] = QFileInfo(p.sketch).fileName();
                p.sketchHeader.Path.clear();
                if (db.CheckInFile(p.sketchHeader, true, {MFileResolution::resFull},
                        QFileInfo(p.sketch).absolutePath())
                    != MDBError::errNone)
                    continue;
            }
            db.SetFileParentApp(p.sketchHeader, app);
            sketchesHandled = true;
        }
        if (sketchesHandled) {
            const MFileHeaderList all = db.GetFilesInProject(CommonStructs::MFileTypes {});
            for (const MPreviewPicture &p : pictures) {
                if (p.sketchHeader.Guid.isNull() || all.Index(p.sketchHeader.Guid) < 0)
                    continue;
                MFileHeaderList only {all.at(all.Index(p.sketchHeader.Guid))};
                const int at = all.Index(p.guid);
                if (at >= 0)
                    db.SetSubFiles(all.at(at), only, true, true);
            }
        }
    }
    for (const MPreviewPicture &p : pictures)
        QFile::remove(p.sketch);
    return result;
}

void TProjektBildstrukturFormDataAquisition::CreateTPreviewPictureF()
{
    if (::PreviewPictureF())
        return;
    m_preview = std::make_unique<TPreviewPictureF>();
}

void TProjektBildstrukturFormDataAquisition::DestroyTPreviewPictureF()
{
    m_preview.reset();
}

TPreviewPictureF *TProjektBildstrukturFormDataAquisition::getPreviewPictureF()
{
    return ::PreviewPictureF();
}

TProjektBildstrukturFormDataAquisition *GetDataAquisition()
{
    return g_acquisition.get();
}

TProjektBildstrukturFormDataAquisition *CreateDataAquisition()
{
    return g_acquisition.create();
}

TProjektBildstrukturFormDataAquisition *InstallDataAquisition(
    std::unique_ptr<TProjektBildstrukturFormDataAquisition> access)
{
    return g_acquisition.install(std::move(access));
}

void FreeDataAquisition()
{
    g_acquisition.free();
}
