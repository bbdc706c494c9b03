#include "engine/calibration/vxCalibrationLinks.h"

#include "engine/calibration/CalibrationLineHelpers.h"
#include "engine/calibration/CalibrationObject.h"
#include "engine/calibration/EqualizationObject.h"
#include "engine/calibration/PictureOperationHooks.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <memory>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;

// ---- the calibration element ------------------------------------------------

namespace {

void place(twCalibrationObject &grid, const std::array<MPunkt, 4> &corners)
{
    grid.ResetCalibrationPoints(corners[0], corners[1], corners[2], corners[3]);
    grid.updateGrid();
    grid.UpdateDrawObject(false);
}

} // namespace

twCalibrationObject *twCalibrationObjectLink::element() const
{
    return m_calibration.getCalibrationGrid();
}

bool twCalibrationObjectLink::Add(const std::array<MPunkt, 4> &corners, MCalibrationMethod method)
{
    Q_UNUSED(method);
    twProjectManagementClass *project = calibrationlines::currentProject();
    if (!project)
        return false;
    // One grid per room: a second grid phase moves the element there is.
    if (twCalibrationObject *grid = element()) {
        place(*grid, corners);
        return true;
    }
    const vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung();
    const int kart = mappings ? mappings->GetCurrentMapping(
                         MRaumElemente::reCalibration, CommonStructs::MElementKategorie::KatKonstruktion)
                              : 0;
    // Built here rather than through the element registry, so that the
    // corners go in before the handles are made.
    auto made = std::make_unique<twCalibrationObject>(
        project->DrawObj(), corners[0], corners[1], corners[2], corners[3]);
    twCalibrationObject *grid = made.get();
    grid->setKartierungNr(kart);
    if (!project->Add(std::move(made), true))
        return false;
    grid->UpdateLast({});
    grid->UpdateDrawObject(false);
    return true;
}

bool twCalibrationObjectLink::Exists() const
{
    return element() != nullptr;
}

bool twCalibrationObjectLink::Corners(std::array<MPunkt, 4> &corners) const
{
    const twCalibrationObject *grid = element();
    if (!grid)
        return false;
    grid->getPoints(corners[0], corners[1], corners[2], corners[3]);
    return true;
}

void twCalibrationObjectLink::Remove()
{
    twProjectManagementClass *project = calibrationlines::currentProject();
    if (twCalibrationObject *grid = element(); project && grid)
        project->DeleteElement(grid);
}

void twCalibrationObjectLink::ResetHandles(bool reduced)
{
    if (twCalibrationObject *grid = element()) {
        grid->ResetPointsToStartPosition(reduced);
        grid->updateGrid();
        grid->UpdateDrawObject(false);
    }
}

// ---- the stretch ------------------------------------------------------------

namespace {

twStructure::ItemList linesWith(const twStructure &workspace, IEVect_vx10Command cc)
{
    return workspace.getAllElementsWithConstructionCommand(cc);
}

// Both end points of the first line with the command; empty without one.
std::vector<MPunkt> axis(const twStructure &workspace, IEVect_vx10Command cc)
{
    const twStructure::ItemList lines = linesWith(workspace, cc);
    MPunkt a, b;
    if (lines.isEmpty() || !calibrationlines::endPoints(lines.first(), a, b))
        return {};
    return {a, b};
}

} // namespace

bool twCalibrationStretchLink::StretchBitmap(double width, double height)
{
    twProjectManagementClass *project = calibrationlines::currentProject();
    const twStructure *workspace = calibrationlines::currentWorkspace();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!workspace || !zoom)
        return false;
    twPictureCorrectionHooks::StretchLines lines;
    for (twAttributObjekt *line : linesWith(*workspace, IEVect_vx10Command::vx10_Kalibrierung_Helpline)) {
        MPunkt a, b;
        if (calibrationlines::endPoints(line, a, b))
            lines.helpLines.push_back(a);
    }
    lines.xAxis = axis(*workspace, IEVect_vx10Command::vx10_Kalibrierung_X);
    lines.yAxis = axis(*workspace, IEVect_vx10Command::vx10_Kalibrierung_Y);
    lines.pictureHeight = int(zoom->BildMax().y);
    lines.method = m_calibration.lCalibrationMethod;
    lines.byValue = m_calibration.CalibrationByValueMethod;
    lines.uncalcStretch = [project] { project->UncalcStretch(); };
    lines.recalcStretch = [project] { project->RecalcStretch(); };
    return twPictureCorrectionHooks::StretchBitmap(width, height, *zoom, lines);
}

bool twCalibrationStretchLink::Rectify(const QString &Filename, std::array<MPunkt, 8> &points)
{
    twProjectManagementClass *project = calibrationlines::currentProject();
    twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    TImageEnVect *surface = project ? project->PaintBox() : nullptr;
    if (!zoom || !surface || surface->picture().isNull())
        return false;
    // The rectifier takes picture pixels.
    for (MPunkt &p : points)
        if (!zoom->global2zoom(p))
            return false;
    EntzerrInfo.TransparentColor = 0xFFFFFF;
    EntzerrInfo.showRestOfTime = true;
    EntzerrInfo.AntiAliazeLevel = 0;
    EntzerrInfo.BackupBitmapPath.clear();
    return RectifyCalibratedPicture(surface, zoom, EntzerrInfo, Filename, points);
}

bool twCalibrationStretchLink::LoadRectified(const QString &Filename, bool CreateNewProject)
{
    if (CreateNewProject) {
        twvxLoadSaveClass *loadSave = getLoadSaveClass();
        return loadSave && loadSave->BildLadenX(Filename);
    }
    twProjectManagementClass *project = calibrationlines::currentProject();
    TImageEnVect *surface = project ? project->PaintBox() : nullptr;
    twFrontEndClass *frontEnd = getFrontEnd();
    if (!surface || !frontEnd)
        return false;
    surface->setMaxLayerWidth(0);
    surface->setMaxLayerHeight(0);
    return frontEnd->AddPictureToLayer(Filename, true);
}

void twCalibrationStretchLink::LensKey(int key)
{
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->Hotkey(key, Qt::NoModifier);
}

void installCalibrationLinks(twvxCalibrationClass &calibration)
{
    calibration.setGrid(std::make_unique<twCalibrationObjectLink>(calibration));
    calibration.setPictureLink(std::make_unique<twCalibrationStretchLink>(calibration));
}
