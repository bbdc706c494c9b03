#pragma once

// Recording stand-ins for what the action class and the engine main form
// call: the action class's services, the front end and the GUI state. Each
// call appends a line to one shared log, so that a test reads the order.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace recording {

struct Log
{
    QStringList lines;
    void add(const QString &line) { lines << line; }
    void clear() { lines.clear(); }
};

class Services : public twActionClassServices
{
public:
    explicit Services(Log &log) : log(log) { }

    void setUpdateEnabled(bool enabled, int tag) override
    {
        log.add(QStringLiteral("lock %1 %2").arg(tag).arg(enabled ? "on" : "off"));
    }
    void setForceUpdateEnabled(bool enabled) override
    {
        log.add(QStringLiteral("force %1").arg(enabled ? "on" : "off"));
    }
    void repaint() override { log.add(QStringLiteral("repaint")); }
    void setBusyCursor(bool busy) override
    {
        log.add(busy ? QStringLiteral("busy") : QStringLiteral("arrow"));
    }
    TImageEnVect *surface() const override { return box; }
    void renderElement(twBase *) override { log.add(QStringLiteral("render element")); }
    void renderAll() override { log.add(QStringLiteral("render all")); }
    void renderElementCreated(twBase *) override { log.add(QStringLiteral("render ElementCreated")); }
    bool isDesignToolActive() const override
    {
        log.add(QStringLiteral("design tool?"));
        return designTool;
    }
    bool doUtilize() const override { return utilize; }
    bool isFirstAndNotFinishedCalibration() const override { return firstCalibration; }
    void checkStretchParams(twAttributObjekt *) override { log.add(QStringLiteral("check stretch")); }
    void resetCards() override { log.add(QStringLiteral("reset cards")); }
    void mappingsAlphaChanged(int alpha) override { log.add(QStringLiteral("mappings alpha %1").arg(alpha)); }
    void catchingOn() override { log.add(QStringLiteral("catch on")); }
    void updateCatchWidth() override { log.add(QStringLiteral("catch width")); }
    void recreatePrecisionCircle() override { log.add(QStringLiteral("precision circle")); }
    void setInDeleteEdge(twBase *, int edge) override { log.add(QStringLiteral("delete edge %1").arg(edge)); }
    int cutMarkedRooms() override
    {
        log.add(QStringLiteral("cut rooms"));
        return cutRooms;
    }
    void initVisibleElements() override { log.add(QStringLiteral("visible set")); }
    bool isShippedProject() const override { return shipped; }
    void hideCalibrationElements() override { log.add(QStringLiteral("hide calibration")); }
    int roomCount() const override { return rooms; }
    void setRoomVisibility(int room) override { log.add(QStringLiteral("room visible %1").arg(room)); }
    void setActualRoomAndStretch(int room) override { log.add(QStringLiteral("actual room %1").arg(room)); }
    void updateAllDrawObjects() override { log.add(QStringLiteral("update draw objects")); }
    void zoomGrenzen() override { log.add(QStringLiteral("zoom limits")); }
    void repairArcRectangles() override { log.add(QStringLiteral("repair arcs")); }
    void setProjectChanged(bool value) override
    {
        changed = value;
        log.add(QStringLiteral("changed %1").arg(value));
    }
    bool projectChanged() const override { return changed; }
    bool loadPicture(const QString &file) override
    {
        log.add(QStringLiteral("load picture ") + file);
        return true;
    }
    void saveProject() override
    {
        log.add(QStringLiteral("save"));
        canceled = cancelSave;
    }
    bool canceledSave() const override { return canceled; }
    void clearCanceledSave() override { canceled = false; }

    Log &log;
    TImageEnVect *box = nullptr;
    bool designTool = false;
    bool utilize = true;
    bool firstCalibration = false;
    bool shipped = false;
    int cutRooms = 0;
    int rooms = 0;
    bool changed = false;
    bool cancelSave = false;
    bool canceled = false;
};

class FrontEnd : public twFrontEndClass
{
public:
    explicit FrontEnd(Log &log) : log(log) { }
    void ElementCreated(twAttributObjekt *) override { log.add(QStringLiteral("front ElementCreated")); }
    void PastElementConstruction(bool leave) override
    {
        log.add(QStringLiteral("front PastElementConstruction %1").arg(leave));
    }
    void Reset() override { log.add(QStringLiteral("front Reset")); }
    void ClearStatusText() override { log.add(QStringLiteral("front status cleared")); }
    void SetKalibrierung(int idx, bool) override
    {
        log.add(QStringLiteral("front SetKalibrierung %1").arg(idx));
    }
    void RenderAllCalibrations() override { log.add(QStringLiteral("front render calibrations")); }
    void ClearElementStatus() override { log.add(QStringLiteral("front element status")); }
    void ProjectLoaded() override { log.add(QStringLiteral("front ProjectLoaded")); }
    void MouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y, bool) override
    {
        log.add(QStringLiteral("front MouseDown %1,%2").arg(X).arg(Y));
    }
    void MouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y, Qt::MouseButtons) override
    {
        log.add(QStringLiteral("front MouseMove %1,%2").arg(X).arg(Y));
    }
    void MouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override
    {
        log.add(QStringLiteral("front MouseUp"));
    }
    void MouseDblClick(QObject *) override { log.add(QStringLiteral("front DblClick")); }
    void pbMouseLeave() override { log.add(QStringLiteral("front leave")); }
    void Caption(bool) override { log.add(QStringLiteral("front Caption")); }
    void Hotkey(int &Key, Qt::KeyboardModifiers Shift) override
    {
        log.add(QStringLiteral("front Hotkey %1%2")
                    .arg(Key, 0, 16)
                    .arg(Shift & Qt::ControlModifier ? " ctrl" : ""));
    }
    void setMouseDragging(bool dragging) override
    {
        twFrontEndClass::setMouseDragging(dragging);
        log.add(QStringLiteral("front dragging %1").arg(dragging));
    }
    void FileDrop(const QString &Filename, const QPoint &Pt) override
    {
        log.add(QStringLiteral("front FileDrop ") + Filename);
        twFrontEndClass::FileDrop(Filename, Pt);
    }
    Log &log;
};

class Logical : public LogicalFrontendClass
{
public:
    explicit Logical(Log &log) : log(log) { }
    void ElementCreated(twAttributObjekt *, bool check) override
    {
        log.add(QStringLiteral("logical ElementCreated %1").arg(check));
    }
    Log &log;
};

// An element that records the special mapping it is given.
class Element : public twAttributObjekt
{
public:
    explicit Element(Log *log = nullptr) : twAttributObjekt(nullptr), log(log) { }
    void setzesonderKartierung(const MKartierungEintrag &value) override
    {
        mapping = value;
        if (log)
            log->add(QStringLiteral("special mapping"));
    }
    MKartierungEintrag mapping;
    Log *log;
};

// Installs the engine objects with recording stand-ins and frees them again.
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        CreateControlObject();
        actions = CreateActionClass();
        auto s = std::make_unique<Services>(log);
        services = s.get();
        actions->setServices(std::move(s));
        front = static_cast<FrontEnd *>(InstallFrontEnd(std::make_unique<FrontEnd>(log)));
        InstallLogicalFrontend(std::make_unique<Logical>(log));
    }
    void TearDown() override
    {
        FreeLogicalFrontend();
        FreeFrontEnd();
        FreeActionClass();
        FreeControlObject();
        FreeSettings();
    }

    Log log;
    twActionClass *actions = nullptr;
    Services *services = nullptr;
    FrontEnd *front = nullptr;
};

} // namespace recording
