// The engine's file commands: new, open, save, save as, export, picture
// loading and saving, examples. The file format is twXMLObject's.

#include "engine/files/LoadSaveClass.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/files/FileUtilities.h"
#include "common/files/ProgramFolders.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/StretchParams.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/forms/VorlageForm.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Konstanten.h"
#include "engine/files/ProjectArchive.h"
#include "engine/files/RecentFiles.h"
#include "engine/files/Settings.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/files/XMLObject.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMenu>

namespace {

// The busy cursor for the life of the object.
class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor), m_set = true;
    }
    ~BusyCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_set = false;
};

// Takes back the busy cursor that the action class's loading events show,
// on every way out of a command.
class EventCursor
{
public:
    EventCursor() = default;
    ~EventCursor()
    {
        if (twActionClass *events = getActionClass())
            events->services().setBusyCursor(false);
    }
    EventCursor(const EventCursor &) = delete;
    EventCursor &operator=(const EventCursor &) = delete;
};

void renewCaption()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->Caption(true);
}

void resetLogicalControls(bool full)
{
    if (LogicalControlClass *logical = getLogicalControl())
        logical->Reset(0, full);
}

void undoRedoReset(twProjectManagementClass &project)
{
    project.UndoRedoReset();
}

// The project's zoom object with at least one view to load a picture
// into; null without a project.
twZoomObject *zoomWithView(twProjectManagementClass *project)
{
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (zoom && zoom->StretchParamsCount() == 0)
        zoom->AddEmptyStretchParams();
    return zoom;
}

QString &controllerFileName(twProjectManagementClass &project)
{
    return project.ProjectControlVars.LFilename;
}

bool &saveResult(twProjectManagementClass &project)
{
    return project.ProjectFrontendVars.Speichernunter1ClickResult;
}

bool projectChanged(const twProjectManagementClass &project)
{
    const twvxDynamicSettingsClass *dynamic = project.DynamicSettings();
    return dynamic && dynamic->ProjectChanged();
}

void setProjectChanged(twProjectManagementClass &project, bool state)
{
    if (twvxDynamicSettingsClass *dynamic = project.DynamicSettings())
        dynamic->SetProjectChanged(state);
}

// The folder above the program folder: examples and installed files lie
// there and are never overwritten.
bool inInstallationTree(const QString &fileName)
{
    const QString tree = QDir::cleanPath(GetProgramFolder() + QStringLiteral("/.."));
    const QString folder = QDir::cleanPath(QFileInfo(fileName).absolutePath());
    return !tree.isEmpty() && (folder == tree || folder.startsWith(tree + u'/'));
}

QString ensuredFolder(const QString &folder)
{
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QString folderOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath();
}

} // namespace

bool twvxLoadSaveClass::ShowFileDialog(MFileRequest &request)
{
    twActionClass *events = getActionClass();
    if (events)
        events->aModalDialogShown();
    const bool chosen = prompt().fileName(request) && !request.fileName.isEmpty();
    if (events)
        events->aModalDialogHidden();
    return chosen;
}

QString twvxLoadSaveClass::getOpFilter() const
{
    const QString pattern = tr("%s1 Projektdateien (*.%s2)|*.%s2");
    const QString application = vxKonstanten::GetApplicationName();
    const auto entry = [&](const QString &extension) {
        return QString(pattern)
            .replace(QStringLiteral("%s1"), application)
            .replace(QStringLiteral("%s2"), extension);
    };
    QStringList entries;
    if (twXMLObject::isMDBVersion && !vxKonstanten::GetDatabaseProjectExtension().isEmpty())
        entries.append(entry(vxKonstanten::GetDatabaseProjectExtension()));
    for (const QString &extension : vxKonstanten::GetOtherProjectExtensions())
        entries.append(entry(extension));
    return entries.join(u'|');
}

QString twvxLoadSaveClass::getPreferredProjectExtension() const
{
    return twXMLObject::isMDBVersion ? vxKonstanten::GetDatabaseProjectExtension()
                                     : getPreferredNonMDBProjectExtension();
}

QString twvxLoadSaveClass::getPreferredNonMDBProjectExtension() const
{
    const QStringList others = vxKonstanten::GetOtherProjectExtensions();
    return others.isEmpty() ? QString() : others.first();
}

bool twvxLoadSaveClass::isProjectExtension(const QString &extension)
{
    QString e = extension.toLower();
    if (e.startsWith(u'.'))
        e.remove(0, 1);
    if (e.isEmpty())
        return false;
    if (e == vxKonstanten::GetDatabaseProjectExtension().toLower())
        return true;
    for (const QString &other : vxKonstanten::GetOtherProjectExtensions())
        if (e == other.toLower())
            return true;
    return false;
}

bool twvxLoadSaveClass::askToSaveChanges()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project || !projectChanged(*project))
        return true;
    const QMessageBox::StandardButton answer = prompt().message(
        tr("Wollen Sie die Änderungen an Ihrem Projekt speichern?"), QString(), MPromptIcon::Warning,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, nullptr);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes) {
        saveResult(*project) = true;
        SaveProject();
        return saveResult(*project);
    }
    return true;
}

bool twvxLoadSaveClass::NewProject()
{
    if (!askToSaveChanges())
        return false;
    CreateEmptyProject();
    if (twProjectManagementClass *project = getProjectManagement())
        if (twZoomObject *zoom = project->ZoomObj())
            zoom->checkStretchPicture();
    return true;
}

bool twvxLoadSaveClass::CreateEmptyProject()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return true;
    controllerFileName(*project).clear();
    project->doCreateEmptyProject();
    const QString start = ExpandFileName(GetStartPicturePath());
    if (fireActionClassEvents)
        if (twActionClass *events = getActionClass())
            events->PictureLoaded(start);
    if (const twvxDynamicSettingsClass *dynamic = project->DynamicSettings();
        dynamic && dynamic->allowPictureOperation)
        if (twImageOperations *ops = project->ImageOps())
            ops->Reset(start);
    twZoomObject *zoom = project->ZoomObj();
    const QString picture
        = zoom && zoom->StretchParamsCount() > 0 ? GetStretchPicturename(zoom->StretchParams()) : QString();
    if (QFileInfo::exists(picture) && !IsStartPicturePath(picture))
        renewCaption();
    undoRedoReset(*project);
    resetLogicalControls(true);
    if (vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung())
        mappings->Load_Mappings_xml();
    resetLogicalControls(true);
    return true;
}

bool twvxLoadSaveClass::LoadProject(const QString &FName, bool SetPathToDefault, bool doUpdateRecentFiles)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return false;
    twActionClass *events = getActionClass();
    EventCursor eventCursor;
    if (events)
        events->startProjectLoading();
    MRepaintLock lock(project->DrawObj(), 1010);
    if (project->StretchApplied() && !askToSaveChanges())
        return false;
    QString fileName = FName;
    if (!QFileInfo::exists(fileName)) {
        MFileRequest request;
        request.kind = MFileRequest::Kind::Open;
        request.title = tr("Projekt Öffnen ...");
        request.defaultExtension = QStringLiteral("*.") + getPreferredProjectExtension();
        request.filter = getOpFilter();
        twSettings *settings = GetSettings();
        request.initialFolder = SetPathToDefault
            ? ensuredFolder(DefaultProjectFolder)
            : (settings ? settings->lglobalProgramSettings.sLastProjectPath : QString());
        if (!ShowFileDialog(request))
            return false;
        fileName = request.fileName;
        if (settings)
            settings->lglobalProgramSettings.sLastProjectPath = folderOf(fileName);
    }
    std::unique_ptr<twXMLObject> file = IOInterface::OpenProject_2_XMLFile(fileName);
    const bool exists = QFileInfo::exists(file->Filename);
    if (exists)
        controllerFileName(*project) = file->Filename;
    LoadingResult = true;
    bool loaded = false;
    {
        BusyCursor busy;
        loaded = file->LoadProject();
    }
    if (!loaded) {
        lock.release();
        CreateEmptyProject();
        return false;
    }
    undoRedoReset(*project);
    if (exists) {
        if (doUpdateRecentFiles)
            UpdateRecentFiles(file->Filename);
        project->ProjectControlVars.LActStretchIndex = 0;
    }
    file.reset();
    renewCaption();
    lock.release();
    setProjectChanged(*project, false);
    if (events)
        events->ProjectLoaded();
    if (!LoadingResult)
        prompt().error(tr("Es konnte mindestens ein Element nicht geladen werden."));
    return true;
}

void twvxLoadSaveClass::LoadContent(const QString &content, bool ignoreExtension)
{
    Q_UNUSED(ignoreExtension);
    twFrontEndClass *front = getFrontEnd();
    if (isProjectExtension(QFileInfo(content).suffix())) {
        LoadProject(content, false, true);
    } else {
        Bildladen(content, false);
        if (front)
            front->ClearStatusText();
    }
    if (front)
        front->Arbeitsbereichinitialisiert = true;
}

void twvxLoadSaveClass::loadRecentFile(const QString &Filename)
{
    QString base;
    if (QFileInfo::exists(Filename)) {
        LoadContent(Filename);
    } else if (GetBasePathFromRegistry(base)) {
        const QString inDocuments = QDir(GetProjectDocumentsFolder()).filePath(Filename);
        if (QFileInfo::exists(inDocuments))
            LoadContent(inDocuments);
    }
    resetLogicalControls(true);
}

void twvxLoadSaveClass::UpdateRecentFiles(const QString &FName)
{
    // The front end also shows the list on the file menu.
    if (twFrontEndClass *front = getFrontEnd())
        front->UpdateRecentFiles(FName);
    else if (twSettings *settings = GetSettings())
        vxRecentFiles::Update(*settings, FName);
}

void twvxLoadSaveClass::SaveProject()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    const QString former = controllerFileName(*project);
    if (former.isEmpty() || inInstallationTree(former)) {
        SaveProjectAs();
        return;
    }
    twActionClass *events = getActionClass();
    if (events)
        events->SaveProject_Pre();
    BusyCursor busy;
    std::unique_ptr<twXMLObject> file = IOInterface::SaveProject_2_XMLFile(former);
    if (!file->SaveProject(file->Filename)) {
        controllerFileName(*project) = former;
        saveResult(*project) = false;
        prompt().error(tr("Projekt konnte nicht unter:\n%s1 gespeichert werden.")
                           .replace(QStringLiteral("%s1"), QDir::toNativeSeparators(former)));
        return;
    }
    controllerFileName(*project) = former;
    setProjectChanged(*project, false);
    saveResult(*project) = true;
    if (events)
        events->SaveProject_Post();
}

bool twvxLoadSaveClass::SaveProjectAs()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return false;
    twSettings *settings = GetSettings();
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    const QString last = settings ? settings->lglobalProgramSettings.sLastProjectPath : QString();
    request.initialFolder
        = !last.isEmpty() && QFileInfo(last).isDir() ? last : ensuredFolder(DefaultProjectFolder);
    request.fileName = QStringLiteral("unbenannt");
    request.title = tr("%s1 Projekt speichern unter ...")
                        .replace(QStringLiteral("%s1"), vxKonstanten::GetApplicationName());
    request.defaultExtension = QStringLiteral("*.") + getPreferredProjectExtension();
    request.filter = getOpFilter();
    request.overwritePrompt = false;
    if (!ShowFileDialog(request)) {
        saveResult(*project) = false;
        CanceledSave = true;
        return false;
    }
    const QString chosen = request.fileName;
    if (QFileInfo::exists(chosen) && !IOInterface::isMDBFile(chosen)
        && !prompt().confirm(tr("Die Datei ist bereits vorhanden. Überschreiben?"))) {
        saveResult(*project) = false;
        CanceledSave = true;
        return false;
    }
    QString target = QDir::cleanPath(chosen);
    const qsizetype slash = target.lastIndexOf(u'/');
    target = target.left(slash + 1) + target.mid(slash + 1).replace(u'#', u' ');
    const QString former = controllerFileName(*project);
    saveResult(*project) = true;
    controllerFileName(*project) = target;
    {
        BusyCursor busy;
        twActionClass *events = getActionClass();
        if (events)
            events->SaveProject_Pre();
        std::unique_ptr<twXMLObject> file = IOInterface::SaveProject_2_XMLFile(target);
        if (!file->SaveProject(file->Filename)) {
            controllerFileName(*project) = former;
            saveResult(*project) = false;
            prompt().error(tr("Projekt konnte nicht unter:\n%s1 gespeichert werden.")
                               .replace(QStringLiteral("%s1"), QDir::toNativeSeparators(target)));
        } else {
            setProjectChanged(*project, false);
            UpdateRecentFiles(target);
            if (events)
                events->SaveProject_Post();
        }
    }
    if (settings)
        settings->lglobalProgramSettings.sLastProjectPath = folderOf(chosen);
    return saveResult(*project);
}

bool twvxLoadSaveClass::SaveProjectAs(const QString &FN)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return false;
    BusyCursor busy;
    saveResult(*project) = true;
    const QString former = controllerFileName(*project);
    controllerFileName(*project) = FN;
    SaveProject();
    if (!saveResult(*project))
        controllerFileName(*project) = former;
    else
        UpdateRecentFiles(controllerFileName(*project));
    if (twSettings *settings = GetSettings())
        settings->lglobalProgramSettings.sLastProjectPath = folderOf(FN);
    return saveResult(*project);
}

void twvxLoadSaveClass::ProjektSpeichernUnter()
{
    SaveProjectAs();
    renewCaption();
}

void twvxLoadSaveClass::ExportProject(bool zipDir)
{
    twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    twvxDynamicSettingsClass *dynamic = project ? project->DynamicSettings() : nullptr;
    if (!zoom || !dynamic)
        return;
    const int activeIndex = zoom->StretchIndex();
    std::vector<MUniquePicture> pictures;
    for (int i = 0; i < zoom->StretchParamsCount(); ++i)
        pictures.push_back(zoom->StretchParamsByIndex(i).Picturename);
    dynamic->whileProjectExporting = true;

    QString folder;
    if (prompt().folder(tr("Pfad öffnen"), QString(), folder, true, nullptr) && !folder.isEmpty()) {
        folder = QDir::cleanPath(folder);
        dynamic->ProjectExportingDir = folder + u'/';
        if (projectChanged(*project))
            SaveProject();
        QString name = QFileInfo(controllerFileName(*project)).fileName();
        if (name.isEmpty())
            name = QStringLiteral("unbenannt.") + getPreferredNonMDBProjectExtension();
        const QString exportName = QDir(folder).filePath(name);
        CopyPictures(folder + u'/', exportName);
        CopyTexturesToProjectDirectory(folder);
        bool saved = false;
        QString reason;
        {
            BusyCursor busy;
            twActionClass *events = getActionClass();
            if (events)
                events->SaveProject_Pre();
            twXMLObject file;
            saved = file.SaveProject(exportName, &reason);
            if (events)
                events->SaveProject_Post();
        }
        if (!saved)
            prompt().error(tr("Projekt konnte nicht unter:\n%s1 gespeichert werden.")
                               .replace(QStringLiteral("%s1"), QDir::toNativeSeparators(exportName)));
        else if (zipDir) {
            const QString archive
                = QDir(folder).filePath(QFileInfo(exportName).completeBaseName() + QStringLiteral(".7z"));
            if (!MProjectArchive::packFolder(folder, archive, &reason))
                prompt().error(reason);
        }
    }
    dynamic->whileProjectExporting = false;
    for (int i = 0; i < zoom->StretchParamsCount() && i < int(pictures.size()); ++i) {
        MStretchParams sp = zoom->StretchParamsByIndex(i);
        sp.Picturename = pictures[std::size_t(i)];
        zoom->setStretchParam(i, sp);
    }
    if (activeIndex >= 0 && activeIndex < zoom->StretchParamsCount())
        zoom->AssignStretchview(activeIndex);
}

void twvxLoadSaveClass::CopyPictures(const QString &sDestDir, const QString &sProjectFilename)
{
    twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return;
    const QString projectFolder = QDir::cleanPath(folderOf(sProjectFilename));
    for (int i = 0; i < zoom->StretchParamsCount(); ++i) {
        MStretchParams sp = zoom->StretchParamsByIndex(i);
        const QString picture = GetStretchPicturename(sp);
        if (QFileInfo::exists(picture) && QDir::cleanPath(folderOf(picture)) == projectFolder)
            continue;
        const QString source = QFileInfo::exists(picture) ? picture : GetStretchSourcePicture(sp);
        SetStretchPicturename(sp, CopyTemplateToProjectDirectory(sDestDir, source, sProjectFilename, i));
        zoom->setStretchParam(i, sp);
    }
}

QString twvxLoadSaveClass::CopyTemplateToProjectDirectory(
    const QString &sDestDir, const QString &sFilename, const QString &sProjectFilename, int StretchIdx)
{
    Q_UNUSED(StretchIdx);
    const QFileInfo source(sFilename);
    const QString extension
        = source.exists() ? QStringLiteral(".") + source.suffix().toLower() : QStringLiteral(".jpg");
    const QString base = QDir(sDestDir).filePath(QFileInfo(sProjectFilename).completeBaseName());
    QString target;
    for (int n = 0;; ++n) {
        target = base + QString::number(n) + extension;
        if (!QFileInfo::exists(target))
            break;
    }
    if (!QFile::copy(sFilename, target))
        return sFilename;
    // A copy the engine made for itself goes once it is exported; the
    // user's own pictures stay.
    if (auto *temp = vxTempFilenameHandlerU::GetFirstEngineTempHandler()) {
        const QString own = temp->area();
        const QString location = QFileInfo(source.absolutePath()).canonicalFilePath();
        if (!own.isEmpty()
            && (location == QFileInfo(own).canonicalFilePath()
                || location.startsWith(QFileInfo(own).canonicalFilePath() + u'/')))
            QFile::remove(sFilename);
    }
    return target;
}

bool twvxLoadSaveClass::Bildladen(const QString &FName, bool SetPathToDefault)
{
    twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = zoomWithView(project);
    if (!zoom)
        return false;
    twActionClass *events = fireActionClassEvents ? getActionClass() : nullptr;
    EventCursor eventCursor;
    if (project->StretchApplied()) {
        const bool single = project->RoomCount() == 1;
        const QString question = single
            ? tr("Diese Ebene ist kalibriert. Wollen Sie ein neues Bild laden? Dies schließt das aktuelle "
                 "Projekt!")
            : tr("Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)");
        if (!prompt().confirm(question))
            return false;
        // Cancelling the save question keeps the project as it is.
        if (single && !askToSaveChanges())
            return false;
        if (single)
            CreateEmptyProject();
    }
    if (events)
        events->startPictureLoading();
    QString fileName = FName;
    if (!QFileInfo::exists(fileName)) {
        QString initial;
        if (SetPathToDefault) {
            const twSettings *settings = GetSettings();
            initial = settings && QFileInfo(settings->sLastPicturePath).isDir() ? settings->sLastPicturePath
                                                                                : GetProjectDocumentsFolder();
            fileName = QStringLiteral("kirche.jpg");
        }
        if (!PictureOpenDialog(fileName, initial))
            return false;
    }
    MStretchParams sp = zoom->StretchParams();
    SetStretchSourcePicture(sp, fileName);
    SetStretchPicturename(sp, fileName);
    SetStretchExportedPicture(sp, QString());
    zoom->setStretchParams(sp);
    zoom->checkStretchPicture();
    if (events)
        events->PictureLoaded(fileName);
    return true;
}

bool twvxLoadSaveClass::BildLadenX(const QString &sFilename)
{
    const twSettings *settings = GetSettings();
    const bool noRecentFiles = !settings || settings->lglobalProgramSettings.RecentFilesCount == 0;
    if (!Bildladen(sFilename, noRecentFiles))
        return false;
    if (twFrontEndClass *front = getFrontEnd())
        front->updateGUI();
    return true;
}

bool twvxLoadSaveClass::ForceLoadPicture(const QString &FName, bool doUpdateRecentFiles)
{
    twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = zoomWithView(project);
    if (!zoom || !QFileInfo::exists(FName))
        return false;
    const MStretchParams before = zoom->StretchParams();
    if (vxZeichenObjekt_InteractionClass *draw = project->DrawObj())
        draw->SetLastDisplayedImage(QString());
    if (!Bildladen(FName, false))
        return false;
    if (TImageEnVect *box = project->PaintBox())
        box->ForceUpdate();
    MStretchParams sp = zoom->StretchParams();
    sp.SourcePicture = before.SourcePicture;
    sp.ExportedPicture = before.ExportedPicture;
    sp.Picturename = before.Picturename;
    SetStretchPicturename(sp, FName);
    zoom->setStretchParams(sp);
    if (doUpdateRecentFiles)
        UpdateRecentFiles(FName);
    return true;
}

bool twvxLoadSaveClass::LensCorrection_ReloadPicture(
    const QString &FName, bool WizardCall, bool SetPathToDefault, bool tmpCopy)
{
    Q_UNUSED(WizardCall);
    Q_UNUSED(SetPathToDefault);
    Q_UNUSED(tmpCopy);
    twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = zoomWithView(project);
    if (!zoom)
        return false;
    twActionClass *events = fireActionClassEvents ? getActionClass() : nullptr;
    EventCursor eventCursor;
    if (vxZeichenObjekt_InteractionClass *draw = project->DrawObj())
        draw->SetzeichnenAktiv(true);
    // The corrected picture invalidates the calibration; the view keeps
    // its identity so that its rooms still find it.
    MStretchParams sp = zoom->StretchParams();
    const QUuid guid = sp.GUID;
    const QUuid building = sp.BuildingGUID;
    ResetStretchParams(sp, true);
    sp.GUID = guid;
    sp.BuildingGUID = building;
    zoom->setStretchParams(sp);
    if (vxZeichenObjekt_InteractionClass *draw = project->DrawObj())
        draw->SetLastDisplayedImage(QString());
    if (events)
        events->startPictureLoading();
    // The corrected picture is the template; the start picture is no real
    // picture and is not fitted to the view.
    if (TvxVorlageForm *vorlage = getVorlageForm())
        vorlage->Add(FName, !IsStartPicturePath(FName), project);

    const bool exists = QFileInfo::exists(FName);
    if (exists) {
        sp = zoom->StretchParams();
        SetStretchSourcePicture(sp, FName);
        SetStretchPicturename(sp, FName);
        zoom->setStretchParams(sp);
    }
    BusyCursor busy;
    bool result = exists;
    if (exists) {
        zoom->checkStretchPicture();
        if (events)
            events->PictureLoaded(FName);
        // The operations recorded so far belonged to the uncorrected picture.
        if (twImageOperations *ops = project->ImageOps())
            ops->Reset(FName);
    }
    const QString picture = GetStretchPicturename(zoom->StretchParams());
    if (QFileInfo::exists(picture) && !IsStartPicturePath(picture)) {
        UpdateRecentFiles(picture);
        renewCaption();
    } else {
        undoRedoReset(*project);
        result = false;
    }
    return result;
}

void twvxLoadSaveClass::BilddateiSpeichern(bool mitVektoren)
{
    twProjectManagementClass *project = getProjectManagement();
    TImageEnVect *box = project ? project->PaintBox() : nullptr;
    if (!box)
        return;
    twSettings *settings = GetSettings();
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.defaultExtension = QStringLiteral("*.bmp");
    request.filter
        = tr("JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp");
    const QString last = settings ? settings->sLastPicturePath : QString();
    request.initialFolder
        = !last.isEmpty() && QFileInfo(last).isDir() ? last : ensuredFolder(DefaultProjectFolder);
    request.fileName = QFileInfo(QString(m_lastPictureSaveName).replace(u'\\', u'/')).completeBaseName();
    if (!ShowFileDialog(request))
        return;
    m_lastPictureSaveName = request.fileName;
    QImage picture = box->picture().convertToFormat(QImage::Format_RGB32);
    if (mitVektoren)
        box->DrawVectsTo(picture, picture.rect(), 1.0, true, 1.0, false, false);
    QImageWriter writer(request.fileName);
    writer.setQuality(100);
    if (!writer.write(picture)) {
        prompt().error(writer.errorString());
        return;
    }
    if (settings)
        settings->sLastPicturePath = folderOf(request.fileName);
}

void twvxLoadSaveClass::LoadExample(const QString &name, const QString &path)
{
    BusyCursor busy;
    if (!QFileInfo::exists(path)) {
        prompt().error(tr("Das Beispiel konnte nicht geladen werden") + QStringLiteral(": ") + name
            + QStringLiteral(" \\n") + path);
        return;
    }
    if (!LoadProject(path, false, true))
        return;
    twProjectManagementClass *project = getProjectManagement();
    if (vx09Kartierungsverwaltung *mappings = project ? project->Kartierungsverwaltung() : nullptr) {
        QString system;
        if (vx09Kartierungsverwaltung::GetSystem_XMLConst_MappingsFilename(system))
            mappings->Load_Mappings_xml(system,
                QList<int> {62, 63, 81, 82, 83, 85, 86, 87, 89, 90, 91, 93, 94, 95, 108, 109, 110, 111, 112,
                    113, 105, 106, 107, 114});
    }
}

void twvxLoadSaveClass::InitExamples(QObject *controlForm)
{
    QAction *placeholder
        = controlForm ? controlForm->findChild<QAction *>(QStringLiteral("BeispielMM")) : nullptr;
    auto *menu = placeholder ? qobject_cast<QMenu *>(placeholder->parent()) : nullptr;
    const twSettings *settings = GetSettings();
    if (!menu || !settings)
        return;
    for (int i = 0; i < settings->slExamples.size(); ++i) {
        const QString caption = tr("Beispiel") + u' ' + settings->slExamples.at(i).name;
        auto *item = new QAction(caption, menu);
        item->setToolTip(caption);
        item->setStatusTip(caption);
        item->setData(i);
        QObject::connect(item, &QAction::triggered, item, [this, i] { OnExampleClick(i); });
        menu->insertAction(placeholder, item);
    }
    menu->removeAction(placeholder);
    delete placeholder;
}

void twvxLoadSaveClass::OnExampleClick(int Tag)
{
    const twSettings *settings = GetSettings();
    if (!settings || Tag < 0 || Tag >= settings->slExamples.size())
        return;
    const MExample example = settings->slExamples.at(Tag);
    LoadExample(example.name, example.path);
    resetLogicalControls(false);
}
