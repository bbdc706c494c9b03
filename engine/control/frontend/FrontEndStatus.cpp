// The front end's status line, element icons, window caption, undo and redo
// state and help.

#include "engine/control/frontend/FrontEndClass.h"

#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndStatusAccess.h"
#include "engine/control/frontend/FrontEndStatusTexts.h"
#include "engine/control/controller/UpdateLock.h"
#include "engine/files/Konstanten.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>

using namespace frontendstatus;

namespace {

// The first button with an element name that is down; empty when none.
QString downConstructionButton()
{
    for (const QString &name : constructionButtonNames())
        if (isDown(name))
            return name;
    return {};
}

// Undo and redo state on the button and its menu item.
void mirrorHistoryState(const char *buttonName, const char *itemName, bool state, const QString &sHint)
{
    TGUIControlForm *form = mainForm();
    if (!form)
        return;
    MSpeedButton *button = form->speedButton(QString::fromLatin1(buttonName));
    QAction *item = form->menuItem(QString::fromLatin1(itemName));
    if (button)
        button->setEnabled(state);
    if (item)
        item->setEnabled(state);
    if (sHint.isEmpty())
        return;
    if (button)
        button->setToolTip(sHint);
    if (item)
        item->setToolTip(sHint);
}

} // namespace

// ---- status line ------------------------------------------------------------------

void twFrontEndClass::Status(const QString &s)
{
    MStatusContext c;
    const twControlObjectX *control = getControlObject();
    c.action = control ? control->Aktion() : CommonStructs::vxAktion::actNone;
    c.selection = control && control->ActiveCount() > 0;
    if (const twProjectManagementClass *pm = project()) {
        c.stretchName = pm->UniqueStretchName();
        if (const twvxCalibrationClass *calibration = pm->Calibration()) {
            c.lensCorrectionEnabled = calibration->bLensCorrectionEnabled;
            c.calibrationAction = calibration->lCalibrationAction;
            c.byValueMethod = calibration->CalibrationByValueMethod;
        }
    }
    if (c.action == CommonStructs::vxAktion::actSelect)
        c.preConstruction = preElementConstructionStatus(downConstructionButton(), GetDeductionMode());
    if (const std::optional<QString> text = statusText(c, s))
        SetStatusInfo(*text);
}

void twFrontEndClass::SetStatusText(const QString &Info)
{
    if (TGUIControlForm *form = mainForm())
        form->StatusLabel->setText(Info);
}

void twFrontEndClass::SetStatusInfo(const QString &Info)
{
    SetStatusText(Info);
    if (Info.isEmpty())
        setElemStatus(nullptr);
}

void twFrontEndClass::SetStatusInfo(int nrOfPointsClicked, const QString &Zusatztext)
{
    SetStatusInfo(pointStatus(nrOfPointsClicked, Zusatztext));
}

void twFrontEndClass::ClearStatusText()
{
    SetStatusInfo(QString());
}

QString twFrontEndClass::StatusText() const
{
    const TGUIControlForm *form = mainForm();
    return form ? form->StatusLabel->text() : QString();
}

bool twFrontEndClass::Status_PreElementConstruction()
{
    const QString text = preElementConstructionStatus(downConstructionButton(), GetDeductionMode());
    if (text.isEmpty())
        return false;
    SetStatusInfo(text);
    return true;
}

QString twFrontEndClass::GetConstructionElementTypName() const
{
    return constructionElementTypName(downConstructionButton(), GetDeductionMode());
}

QString twFrontEndClass::GetConstructionButtonInfo() const
{
    return constructionButtonInfo(downConstructionButton());
}

// ---- element icons ----------------------------------------------------------------

void twFrontEndClass::setElemStatusIcon(int nr, StatusIconType icon)
{
    if (nr < 1 || nr > 3)
        return;
    m_statusIcons[std::size_t(nr - 1)] = icon;
    if (TGUIControlForm *form = mainForm())
        form->showStatusIcon(nr, int(icon));
}

void twFrontEndClass::setElemStatus(twBase *element)
{
    const twProjectManagementClass *pm = project();
    if (pm && !pm->ProjectVars.ProjectFrontendVars.showElementInfoInStatusBar)
        return;
    const StatusIcons icons = elementStatusIcons(element);
    for (int nr = 1; nr <= 3; ++nr)
        setElemStatusIcon(nr, icons[std::size_t(nr - 1)]);
}

void twFrontEndClass::clearStatus()
{
    setElemStatus(nullptr);
}

void twFrontEndClass::ClearElementStatus()
{
    setElemStatus(nullptr);
}

// ---- caption ----------------------------------------------------------------------

void twFrontEndClass::Caption(bool withZoom)
{
    QString shown;
    const twProjectManagementClass *pm = project();
    const QString projectFile = pm ? pm->ProjectControlVars.LFilename : QString();
    if (!projectFile.isEmpty() && QFileInfo(projectFile).isFile()) {
        shown = projectFile;
    } else if (const twZoomObject *zoom = pm ? pm->ZoomObj() : nullptr;
               zoom && zoom->StretchParamsCount() > 0) {
        const MStretchParams &sp = zoom->currentStretchParams();
        QString picture = sp.Picturename.FilePath;
        if (picture.isEmpty())
            picture = GetStretchSourcePicture(sp);
        if (!IsDefaultStartPicture(picture) && QFileInfo(picture).isFile())
            shown = picture;
    }
    double zoomPercent = 100;
    if (twActionClass *actions = getActionClass())
        if (const TImageEnVect *surface = actions->services().surface())
            zoomPercent = surface->Zoom();
    const QString text = caption(vxKonstanten::GetApplicationName(), shown, withZoom, zoomPercent);
    if (TAppMainform *host = TAppMainform::instance())
        host->setWindowTitle(text);
    if (TGUIControlForm *form = mainForm())
        form->setWindowTitle(text);
}

// ---- undo and redo ----------------------------------------------------------------

void twFrontEndClass::Undo()
{
    historyStep(true);
}

void twFrontEndClass::Redo()
{
    historyStep(false);
}

void twFrontEndClass::historyStep(bool undo)
{
    twControlObjectX *control = getControlObject();
    if (!control)
        return;
    {
        MUpdateLock lock(undo ? 4401 : 4402);
        undo ? control->Undo() : control->Redo();
        control->setChanged(true);
    }
    forceRepaint();
}

void twFrontEndClass::Controller_Undo(bool state, const QString &sHint)
{
    mirrorHistoryState("UndoSB", "UndoMM", state, sHint);
}

void twFrontEndClass::Controller_Redo(bool state, const QString &sHint)
{
    mirrorHistoryState("RedoSB", "RedoMM", state, sHint);
}

// ---- help and small queries -------------------------------------------------------

void twFrontEndClass::Hilfe()
{
    if (twActionClass *actions = getActionClass())
        actions->ShowManual();
}

bool twFrontEndClass::doUtilize() const
{
    const auto *box = toolControl<QAbstractButton>(QStringLiteral("mitAuswertungCB"));
    return box && box->isChecked();
}

void twFrontEndClass::ESCpressed()
{
    if (twProjectManagementClass *pm = project())
        pm->ProjectVars.ProjectFrontendVars.bHotkeyPressed = false;
}
