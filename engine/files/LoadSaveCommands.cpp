// The engine's file commands: new, open, save, save as, export, picture
// loading and saving, examples. The file format is twXMLObject's.

#include "engine/files/LoadSaveClass.h"

#include "common/files/ProgramFolders.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "engine/calibration/StretchParams.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Konstanten.h"
#include "engine/files/ProjectArchive.h"
#include "engine/files/Settings.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/files/XMLObject.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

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

bool twvxLoadSaveClass::CreateEmptyProject()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return true;
    controllerFileName(*project).clear();
    project->doCreateEmptyProject();
    if (vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung())
        mappings->Load_Mappings_xml();
    return true;
}

bool twvxLoadSaveClass::LoadProject(const QString &FName, bool SetPathToDefault, bool doUpdateRecentFiles)
{
    Q_UNUSED(doUpdateRecentFiles);
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return false;
    MRepaintLock lock(project->DrawObj(), 1010);
    if (project->StretchApplied() && projectChanged(*project)) {
        const QMessageBox::StandardButton answer = prompt().message(
            tr("Wollen Sie die Änderungen an Ihrem Projekt speichern?"), QString(), MPromptIcon::Warning,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, nullptr);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes) {
            saveResult(*project) = true;
            SaveProject();
            if (!saveResult(*project))
                return false;
        }
    }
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
        if (!prompt().fileName(request) || request.fileName.isEmpty())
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
    if (exists)
        project->ProjectControlVars.LActStretchIndex = 0;
    lock.release();
    setProjectChanged(*project, false);
    if (!LoadingResult)
        prompt().error(tr("Es konnte mindestens ein Element nicht geladen werden."));
    return true;
}

void twvxLoadSaveClass::LoadContent(const QString &content, bool ignoreExtension)
{
    Q_UNUSED(ignoreExtension);
    if (isProjectExtension(QFileInfo(content).suffix()))
        LoadProject(content, false, true);
    else
        Bildladen(content, false);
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
    if (!prompt().fileName(request) || request.fileName.isEmpty()) {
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
        std::unique_ptr<twXMLObject> file = IOInterface::SaveProject_2_XMLFile(target);
        if (!file->SaveProject(file->Filename)) {
            controllerFileName(*project) = former;
            saveResult(*project) = false;
            prompt().error(tr("Projekt konnte nicht unter:\n%s1 gespeichert werden.")
                               .replace(QStringLiteral("%s1"), QDir::toNativeSeparators(target)));
        } else {
            setProjectChanged(*project, false);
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
    saveResult(*project) = true;
    const QString former = controllerFileName(*project);
    controllerFileName(*project) = FN;
    SaveProject();
    if (!saveResult(*project))
        controllerFileName(*project) = former;
    if (twSettings *settings = GetSettings())
        settings->lglobalProgramSettings.sLastProjectPath = folderOf(FN);
    return saveResult(*project);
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
            twXMLObject file;
            saved = file.SaveProject(exportName, &reason);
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
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!zoom)
        return false;
    if (project->StretchApplied()) {
        const QString question = project->RoomCount() == 1
            ? tr("Diese Ebene ist kalibriert. Wollen Sie ein neues Bild laden? Dies schließt das aktuelle "
                 "Projekt!")
            : tr("Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)");
        if (!prompt().confirm(question))
            return false;
        if (project->RoomCount() == 1)
            CreateEmptyProject();
    }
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
    if (zoom->StretchParamsCount() == 0)
        zoom->AddEmptyStretchParams();
    MStretchParams sp = zoom->StretchParams();
    SetStretchSourcePicture(sp, fileName);
    SetStretchExportedPicture(sp, QString());
    zoom->setStretchParams(sp);
    return true;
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
    if (!prompt().fileName(request) || request.fileName.isEmpty())
        return;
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
