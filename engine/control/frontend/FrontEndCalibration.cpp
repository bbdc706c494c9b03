// The front end's calibration controls: switching, creating and stepping
// through stretches, and what the calibration dialogs and workflow ask.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/frontend/FrontEndCalibrationControls.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/view/ProjectManagement.h"

#include <QAbstractButton>
#include <QAction>

namespace {

twvxCalibrationClass *calibration()
{
    return isProjectManagementCreated() ? getProjectManagement()->Calibration() : nullptr;
}

} // namespace

void twFrontEndClass::SetKalibrierung(int idx, bool doUpdateGUI)
{
    frontendcalibration::SetKalibrierung(idx, doUpdateGUI);
}

bool twFrontEndClass::NewCalibration()
{
    return frontendcalibration::NewCalibration(
        frontendcalibration::calibrationCommands().neueKalibrierungErstellen);
}

bool twFrontEndClass::CopyCalibration()
{
    return frontendcalibration::NewCalibration([] {
        if (const auto &set = frontendcalibration::calibrationCommands().neueKalibrierungSetzen)
            set(false);
    });
}

void twFrontEndClass::KalibrierungNextClick()
{
    frontendcalibration::KalibrierungNextClick();
}

void twFrontEndClass::KalibrierungListDialogClick(bool, QAbstractButton *sb, QAction *mi)
{
    if (sb)
        sb->setChecked(false);
    if (mi)
        mi->setChecked(false);
}

void twFrontEndClass::LensCorrection_Higher()
{
    if (twvxCalibrationClass *c = calibration())
        c->LensCorrectionHigher();
}

void twFrontEndClass::LensCorrection_Lower()
{
    if (twvxCalibrationClass *c = calibration())
        c->LensCorrectionLower();
}

bool twFrontEndClass::doRectangularLensCorrection() const
{
    const TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    const auto *yes = tools
        ? tools->control<QAbstractButton>(QStringLiteral("LensCorrectionRectangleYesRB"))
        : nullptr;
    return yes && yes->isChecked();
}

int twFrontEndClass::AssignStretch2Control(QComboBox *cb)
{
    return frontendcalibration::AssignStretch2Control(cb);
}

bool twFrontEndClass::AddPictureToLayer(const QString &Filename, bool doLayerSync)
{
    TImageEnVect *surface = isProjectManagementCreated() ? getProjectManagement()->PaintBox() : nullptr;
    return frontendcalibration::AddPictureToLayer(surface, Filename, doLayerSync);
}
