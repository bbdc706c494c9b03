// The action class's application commands: projects, calibrations, the
// command line, outside programs, the manual and the home page.

#include "engine/control/actions/ActionClass.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/frontend/FrontEndMappingControls.h"

#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/forms/SettingsForm.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Konstanten.h"
#include "engine/files/Settings.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include <QComboBox>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace {

// The stitcher programs of the program folder, in the order they are tried.
const char *const kStitchers[] = {"Stitcher_vx", "Stitcher_pq"};

twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

QString extensionOf(const QString &sFilename)
{
    return QFileInfo(sFilename).suffix().toLower();
}

// A new calibration's stretch and its room under the building's area.
void addCalibration(bool clearFirst, bool copyActPicture)
{
    twProjectManagementClass *p = project();
    twZoomObject *zoom = p ? p->ZoomObj() : nullptr;
    if (!zoom)
        return;
    const MStretchParams current = zoom->StretchParams();
    const int idx = zoom->AddEmptyStretchParams();
    MStretchParams sp = zoom->StretchParamsByIndex(idx);
    if (clearFirst)
        ResetStretchParamsAll(sp);
    const QString start = GetStartPicturePath();
    if (clearFirst && copyActPicture) {
        SetStretchSourcePicture(sp, GetStretchSourcePicture(current));
        SetStretchPicturename(sp, QString());
        sp.Richtung = current.Richtung;
    } else {
        SetStretchSourcePicture(sp, start);
        SetStretchPicturename(sp, start);
        if (clearFirst)
            InitRichtung(sp.Richtung);
    }
    sp.GUID = QUuid::createUuid();
    zoom->setStretchParam(idx, sp);

    if (twStructure *area = p->getmxStructure(0, 0, 0)) {
        auto room = std::make_unique<twStructure>(QStringLiteral("room"), p->DrawObj());
        room->Setname(QCoreApplication::translate("twProjectManagementRoomControlClass", "Raum")
            + QString::number(area->Count() + 1));
        room->SetGUID(sp.GUID);
        area->Add(std::move(room));
    }
    if (twActionClass *action = getActionClass())
        action->ProjectStructureChanged();
}

} // namespace

// ---- projects ----------------------------------------------------------------

bool twActionClass::ProjektOeffnen(QObject *)
{
    const twSettings *settings = GetSettings();
    const bool toDefault = !settings || settings->lglobalProgramSettings.RecentFilesCount == 0;
    if (!services().loadProject(QString(), toDefault, true))
        return false;
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Caption(true);
    if (LogicalControlClass *logical = getLogicalControl())
        logical->Reset(1, true);
    return true;
}

void twActionClass::ProjektSpeichern()
{
    services().saveProject();
    if (twFrontEndClass *fe = getFrontEnd())
        fe->Caption(true);
}

void twActionClass::SaveProject_Post()
{
    delUseLessCreatedTempPictures();
    if (twFrontEndClass *fe = getFrontEnd())
        fe->updateGUI();
}

bool twActionClass::delUseLessCreatedTempPictures()
{
    twProjectManagementClass *p = project();
    const twZoomObject *zoom = p ? p->ZoomObj() : nullptr;
    if (!zoom || zoom->StretchParamsCount() == 0)
        return false;
    vxTempFilenameHandlerU::twTempFilenameHandler *temp
        = vxTempFilenameHandlerU::GetSecondEngineTempHandler();
    for (const MStretchParams &sp : zoom->getStretchParamsArr()) {
        if (!temp)
            break;
        temp->removeFileFromList(GetStretchPicturename(sp));
        temp->removeFileFromList(sp.SourcePicture.FilePath);
        temp->removeFileFromList(GetStretchExportedPicture(sp));
    }
    return true;
}

void twActionClass::createEmptyProject()
{
    reinit();
}

void twActionClass::reinit()
{
    twProjectManagementClass *p = project();
    if (vx09Kartierungsverwaltung *mappings = p ? p->Kartierungsverwaltung() : nullptr)
        mappings->Load_Mappings_xml();
    const twSettings *settings = GetSettings();
    if (!settings)
        return;
    if (twFrontEndClass *fe = getFrontEnd())
        fe->setGroupNames(settings->getGroupNames());
    twFrontEndMappingControls::initUserDefinedColors();
}

void twActionClass::CreateGlobalVariables()
{
    twProjectManagementClass *p = project();
    if (!p)
        return;
    p->clearBuildingStructure();
    if (twvxCalibrationClass *calibration = p->Calibration()) {
        calibration->SetCalibrationMethod(MCalibrationMethod::CalibrationMethodByGrid);
        calibration->SetCalibrationAction(vxCalibrationAction::calActNone);
    }
    // The controller's switches live in the project, so they are set even
    // before the controller exists.
    twVelunorProjectControlVars &v = p->ProjectVars.ProjectControlVars;
    v.LnextElemisPoint = false;
    v.LMouseEnabled = true;
    v.LFirstMove = true;
    p->ProjectVars.ProjectFrontendVars.changeEnableStateAllowed = true;
    if (twFrontEndClass *fe = getFrontEnd())
        fe->setLastMouseButtons({});
}

bool twActionClass::checkParams()
{
    const QStringList params = services().commandLineParameters();
    if (params.isEmpty())
        return false;
    QString name = params.last();
    if (name.startsWith(u'"'))
        name.remove(0, 1);
    if (name.endsWith(u'"'))
        name.chop(1);
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return false;
    services().loadContent(name);
    return true;
}

bool twActionClass::isMDBVersion()
{
    if (!QFileInfo(GetCleanDatabasePath()).isFile())
        return false;
    for (const QString &param : services().commandLineParameters()) {
        const QString lower = param.toLower();
        if (!lower.contains(QLatin1String("ismdb=")))
            continue;
        const QString value = lower.mid(lower.indexOf(u'=') + 1);
        return value == QLatin1String("true") || value == QLatin1String("1");
    }
    return true;
}

bool twActionClass::IsProjectExtension(const QString &sFilename)
{
    const QString ext = extensionOf(sFilename);
    return !ext.isEmpty() && IsProjectFileExtension(ext);
}

bool twActionClass::IsPictureExtension(const QString &sFilename)
{
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
        QStringLiteral("png"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("pdf")};
    return pictures.contains(extensionOf(sFilename));
}

// ---- calibrations ------------------------------------------------------------

void twActionClass::neueKalibrierungErstellen()
{
    addCalibration(false, false);
}

void twActionClass::neueKalibrierungSetzen(bool copyActPicture)
{
    addCalibration(true, copyActPicture);
}

bool twActionClass::KalibrierungLoeschen(int idx)
{
    twProjectManagementClass *p = project();
    if (!p)
        return false;
    const int rooms = p->RoomCount();
    if (idx < 0 || idx >= rooms || rooms < 2)
        return false;
    if (twZoomObject *zoom = p->ZoomObj())
        zoom->DeleteStretchview(idx);
    p->DeleteRoom(idx);
    return true;
}

// ---- scanner -------------------------------------------------------------------

bool twActionClass::AcquireSource()
{
    prompt().error(QCoreApplication::translate("twActionClass", "Keine Bildquelle gefunden!"));
    return false;
}

bool twActionClass::AcquireScan()
{
    return AcquireSource();
}

// ---- outside programs, manual and home page -------------------------------------

void twActionClass::startStitcher()
{
    const QString folder = GetProgramFolderWithSlash();
    for (const char *name : kStitchers) {
        const QString program = folder + QLatin1String(name);
        const QFileInfo info(program);
        if (info.isFile() && info.isExecutable()) {
            StartProgramShown(program, {}, folder, false);
            return;
        }
    }
}

void twActionClass::ShowManual()
{
    const twSettings *settings = GetSettings();
    const QString manual = settings ? settings->GetManual() : QString();
    const QFileInfo info(manual);
    // Only an existing PDF file goes to the desktop; nothing else is opened.
    if (!info.isFile() || info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
        prompt().error(
            QCoreApplication::translate("twActionClass", "Das PDF-Handbuch konnte nicht gefunden werden!"));
        return;
    }
    if (!runner().openWithSystem(QUrl::fromLocalFile(info.absoluteFilePath())))
        prompt().error(QCoreApplication::translate("twActionClass",
            "Die Anzeige und der Druck des %1 Handbuches setzt\nden installierten Acrobat Reader ab Version "
            "4.0 "
            "voraus.\nEs ist kein Acrobat Reader installiert. Sie können ihn kostenlos beim Hersteller "
            "herunterladen.")
                           .arg(vxKonstanten::GetApplicationName()));
}

void twActionClass::showHomepage(QObject *, const QString &homepage)
{
    const QString address = homepage.isEmpty() ? services().homePageAddress() : homepage;
    const QUrl url(address, QUrl::StrictMode);
    // Only web addresses: anything else (files, programs, other schemes)
    // is not handed to the desktop.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    runner().openWithSystem(url);
}

void twActionClass::ShowSettingsDialog()
{
    TSettingsForm *form = getSettingsForm();
    if (!form || !form->Execute())
        return;
    const twSettings *settings = GetSettings();
    if (form->bRenderViewChanged && settings && settings->GetRenderMode() == 2) {
        services().renderAll();
        return;
    }
    if (twProjectManagementClass *p = project())
        p->UpdateAllDrawObjects(false);
}

void twActionClass::checkIfProjectChanged()
{
    twProjectManagementClass *p = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    if (!p || !p->ZoomObj() || !p->ZoomObj()->IsStretchApplied() || !services().projectChanged())
        return;
    if (twFrontEndClass *front = getFrontEnd())
        front->checkDirectionNeigung();
}
