// The front end's render controls: the fill switch of the mappings, the
// render runs over one or every visible stretch, and the main form's mode,
// border and saturation controls following the settings.

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/frontend/FrontEndCalibrationControls.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/Settings.h"
#include "engine/view/ProjectManagement.h"

#include <QAction>

namespace {

twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

void setButton(const TGUIControlForm *form, const char *name, bool down)
{
    if (MSpeedButton *b = form->speedButton(QString::fromLatin1(name)))
        b->setChecked(down);
}

void setItem(const TGUIControlForm *form, const char *name, bool checked)
{
    if (QAction *item = form->menuItem(QString::fromLatin1(name))) {
        item->setCheckable(true);
        item->setChecked(checked);
    }
}

} // namespace

bool twFrontEndClass::GetFillingOn() const
{
    return frontendcalibration::GetFillingOn();
}

void twFrontEndClass::Render()
{
    twProjectManagementClass *p = project();
    if (!p)
        return;
    RenderControlClass::applyFillState(GetFillingOn());
    p->UpdateAllDrawObjects(false);
    if (RenderControlClass *render = p->RenderControl())
        render->RenderMode_View(nullptr, true);
}

void twFrontEndClass::RenderAllCalibrations()
{
    frontendcalibration::RenderAllCalibrations();
}

void twFrontEndClass::RenderTextured()
{
    twProjectManagementClass *p = project();
    if (!p)
        return;
    twVelunorProjectFrontendVars &vars = p->ProjectFrontendVars;
    if (!vars.RenderTexturedAllowed || vars.inRenderTextured)
        return;
    vars.inRenderTextured = true;
    if (twSettings *settings = GetSettings())
        settings->SetRenderMode(RenderControlClass::ColourMode);
    Render();
    RendermodeControls();
    vars.inRenderTextured = false;
}

void twFrontEndClass::RenderNew()
{
    RenderAllCalibrations();
    RendermodeControls();
}

void twFrontEndClass::ForceUpdateActualRenderMode()
{
    RenderNew();
}

void twFrontEndClass::RendermodeControls()
{
    const TGUIControlForm *form = TGUIControlForm::instance();
    const twSettings *settings = GetSettings();
    if (!form || !settings)
        return;
    const frontendcalibration::RenderModeButtons down
        = frontendcalibration::renderModeButtons(settings->GetRenderMode());
    setButton(form, "RenderModeLineSB", down.line);
    setButton(form, "RenderModeTextureSB", down.colour);
    setButton(form, "RenderModePresentationSB", down.presentation);
    setItem(form, "FillingModeLineMM", down.line);
    setItem(form, "FillingModeColorMM", down.colour);
    setItem(form, "FillingModeTextureAAMM", down.presentation);
}

void twFrontEndClass::transparenteFlaechenmitRahmenSwitched()
{
    const TGUIControlForm *form = TGUIControlForm::instance();
    const MSpeedButton *button
        = form ? form->speedButton(QStringLiteral("transparenteFlaechenmitRahmenSB")) : nullptr;
    if (!button)
        return;
    const bool framed = button->Down();
    if (twSettings *settings = GetSettings())
        settings->setTemporaryInformationValueBool(QStringLiteral("trFlmiRa"), framed);
    setItem(form, "Umrandungzeichnen1", framed);
    ForceUpdateActualRenderMode();
}

void twFrontEndClass::setAlphaChannelControls()
{
    const TGUIControlForm *form = TGUIControlForm::instance();
    const twSettings *settings = GetSettings();
    if (!form || !settings)
        return;
    const int down = frontendcalibration::alphaChannelButton(settings->AlphaChannelPerc);
    const TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    for (int perc : {100, 66, 33}) {
        const QByteArray n = QByteArray::number(perc);
        setButton(form, "BildSaettigung" + n + "SB", perc == down);
        setItem(form, "BildSaettigung" + n + "MM", perc == down);
        // The tool form's popup of the surface.
        if (QAction *popup = tools
                ? tools->findChild<QAction *>(QString::fromLatin1("Bildsttigung" + n + "PUM"))
                : nullptr) {
            popup->setCheckable(true);
            popup->setChecked(perc == down);
        }
    }
}
