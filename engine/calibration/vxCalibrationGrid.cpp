// The calibration's grid element in the current workspace: finding,
// refreshing and removing it, showing its layer, and zooming to its corners.

#include "engine/calibration/vxCalibrationClass.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "engine/calibration/CalibrationObject.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QRectF>

#include <algorithm>

namespace {

// Every paint box of the project's drawing surface.
template <typename F>
void forEachPaintBox(F &&f)
{
    const twProjectManagementClass *project = getProjectManagement();
    vxZeichenObjekt_InteractionClass *facade = project ? project->DrawObj() : nullptr;
    if (!facade)
        return;
    // PaintBoxCount is the highest number, the first box is 0.
    for (int nr = 0; nr <= facade->PaintBoxCount(); ++nr)
        if (TImageEnVect *box = facade->PaintBox(nr))
            f(*box);
}

} // namespace

twCalibrationObject *twvxCalibrationClass::getCalibrationGrid() const
{
    const twProjectManagementClass *project = getProjectManagement();
    const twStructure *workspace = project ? project->CurrentWorkspace() : nullptr;
    if (!workspace)
        return nullptr;
    for (twAttributObjekt *item :
        workspace->getallElemsWithTemporaryInformation(QString::fromLatin1(kCalibrationGridMarker)))
        if (auto *grid = dynamic_cast<twCalibrationObject *>(item))
            return grid;
    return nullptr;
}

void twvxCalibrationClass::RemoveCalibrationGrid()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    if (twCalibrationObject *grid = getCalibrationGrid())
        project->DeleteElement(grid);
    project->MergeHelpLines(true);
}

void twvxCalibrationClass::updateCalibrationGrid()
{
    if (twCalibrationObject *grid = getCalibrationGrid()) {
        grid->updateGrid();
        grid->UpdateDrawObject(false);
    }
}

void twvxCalibrationClass::UpdateGridLayer(bool bShowGrid, bool bCalibrationPoints,
    bool bObjectiveCorrectionPoints, bool calibrating, bool lLensCorrection, bool lLensCorrectionEnabled,
    bool doReset)
{
    if (twCalibrationObject *grid = getCalibrationGrid()) {
        grid->bShowGrid = bShowGrid;
        grid->bCalibrationPoints = bCalibrationPoints;
        grid->bObjectiveCorrectionPoints = bObjectiveCorrectionPoints;
        grid->updateGrid();
        grid->bCalibrating = calibrating;
        grid->SetLensCorrection(lLensCorrection);
        grid->SetLensCorrectionEnabled(lLensCorrectionEnabled);
        if (doReset)
            grid->Reset();
        grid->UpdateDrawObject(false);
    }
    forEachPaintBox([&](TImageEnVect &box) { box.ClipPolygonsToBitmap = lLensCorrection; });
}

void twvxCalibrationClass::ShowCalibrationArea()
{
    const twCalibrationObject *grid = getCalibrationGrid();
    const bool lensEnabled = grid && grid->bLensCorrectionEnabled;
    UpdateGridLayer(true, true, false, true, false, lensEnabled, true);
    initPreCalibrationInformation();
    if (twProjectManagementClass *project = getProjectManagement())
        project->UpdateAllDrawObjects(true);
}

void twvxCalibrationClass::initPreCalibrationInformation()
{
    auto &lens = PreCalibrationInformation.LensCorrection;
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    const MPunkt size = zoom ? zoom->BildMax() : MPunktNull;
    lens.BM = MPunktXY(size.x / 2, size.y / 2);
    lens.off = MPunktNull;
    lens.dx = 0;
    lens.dy = 0;
    lens.k = 0;
}

bool twvxCalibrationClass::getZoomAll4PointsRect(QRectF &rect) const
{
    const twCalibrationObject *grid = getCalibrationGrid();
    const twProjectManagementClass *project = getProjectManagement();
    const twZoomObject *zoom = project ? project->ZoomObj() : nullptr;
    if (!grid || !zoom || grid->PointCount() < 8)
        return false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int nr = 1; nr <= 4; ++nr) {
        const MPunkt p = grid->getPixelPoint(nr);
        const double x = RoundToInt(p.x), y = RoundToInt(p.y);
        minX = nr == 1 ? x : std::min(minX, x);
        maxX = nr == 1 ? x : std::max(maxX, x);
        minY = nr == 1 ? y : std::min(minY, y);
        maxY = nr == 1 ? y : std::max(maxY, y);
    }
    constexpr double margin = 25;
    const double H = zoom->BildMax().y;
    rect = QRectF(QPointF(minX - margin, H - (maxY + margin)), QPointF(maxX + margin, H - (minY - margin)));
    return true;
}

void twvxCalibrationClass::zoomAll4Points()
{
    QRectF rect;
    if (!getZoomAll4PointsRect(rect) || rect.width() <= 0 || rect.height() <= 0)
        return;
    forEachPaintBox([&](TImageEnVect &box) {
        const double zoom = std::min(box.width() / rect.width(), box.height() / rect.height()) * 100;
        box.setZoom(zoom);
        box.setViewXY(rect.left(), rect.top());
    });
}
