#pragma once

// What the action class's events call in other parts of the engine, one
// virtual step each. The default set goes to the objects that own each step
// (the project, the render control, the mapping manager, the catch object,
// the controller, the tool form, the calibration). Tests install a
// recording set to follow the events step by step.

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;
class TImageEnVect;
class twAttributObjekt;
class twBase;

// The defaults that the next created element takes, as the engine main
// form's value panels hold them (their captions and colours).
struct MElementValuePanels
{
    QColor SpezialLinienFarbe = Qt::black;
    QString Linienstaerke = QStringLiteral("0");
    QString Linienstil = QStringLiteral("0");
    QColor SpeziaFlaechenFarbe = Qt::white;
    QString TransparentDisplayAlpha = QStringLiteral("0");
    QString mitRahmen = QStringLiteral("1");
    QString TextFontSize = QStringLiteral("24");
    QString TextFont = QStringLiteral("Arial");
};

class twActionClassServices
{
public:
    virtual ~twActionClassServices() = default;

    // Drawing interaction (the project's facade).
    virtual void setUpdateEnabled(bool enabled, int tag);
    virtual void setForceUpdateEnabled(bool enabled);
    virtual void repaint();
    virtual void setBusyCursor(bool busy);
    virtual TImageEnVect *surface() const;

    // Render control.
    virtual void renderElement(twBase *element);
    virtual void renderAll();
    virtual void renderElementCreated(twBase *element);
    virtual void renderCalibrationFinished();

    // Tool form: whether one of the design construction buttons is down.
    virtual bool isDesignToolActive() const;
    virtual void toolFormPastElementConstruction(twBase *element);
    // Whether the user has chosen to utilize the next element.
    virtual bool doUtilize() const;

    // Calibration: the stretch check of an element made during the first,
    // unfinished calibration.
    virtual bool isFirstAndNotFinishedCalibration() const;
    virtual void checkStretchParams(twAttributObjekt *element);

    // Mapping manager and catch object.
    virtual void resetCards();
    // The alpha of the transparent mappings, then the view re-rendered and
    // the mapping samples redrawn.
    virtual void mappingsAlphaChanged(int alpha);
    virtual void renderMappingUpdate();
    virtual void catchingOn();
    virtual void recreatePrecisionCircle();
    // The controller's edge deletion of the element's edge.
    virtual void setInDeleteEdge(twBase *element, int edge);
    // The catch width in picture pixels for the current zoom.
    virtual void updateCatchWidth();

    // Project after loading.
    // Cuts with every room element marked "cutsElems"; how many there were.
    virtual int cutMarkedRooms();
    virtual void initVisibleElements();
    virtual bool isShippedProject() const;
    virtual void hideCalibrationElements();
    virtual int roomCount() const;
    virtual void setRoomVisibility(int room);
    virtual void setActualRoomAndStretch(int room);
    virtual void updateAllDrawObjects();
    virtual void zoomGrenzen();
    // The first arc-rectangle window made active once, then nothing active.
    virtual void repairArcRectangles();
    virtual void setProjectChanged(bool changed);
    virtual bool projectChanged() const;

    // Commands.
    virtual bool noActionInProgress() const;
    virtual bool loadPicture(const QString &file);
    virtual void saveProject();
    virtual bool canceledSave() const;
    virtual void clearCanceledSave();

    // The value panels of the engine main form (design values without it).
    virtual MElementValuePanels valuePanels() const;

    // Application commands: the project and content loading of the
    // load/save commands, the program's command-line parameters (without
    // the program), the product's home page.
    virtual bool loadProject(const QString &file, bool setPathToDefault, bool updateRecentFiles);
    virtual void loadContent(const QString &file);
    virtual QStringList commandLineParameters() const;
    virtual QString homePageAddress() const;
};
