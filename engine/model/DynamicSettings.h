#pragma once

// The per-project dynamic settings: the switches and small values the engine
// consults while it draws, constructs and edits (unsaved changes, edge
// selection, the commands the drawing surface shows, the project description
// and addition, the compass direction), and the fixed policy answers that
// the rest of the engine asks instead of hard-wiring them. One per project;
// part of it is stored in the project file as "dnamicpojectsttings" (the
// spelling is the file format's).

#include "common/records/Enumerations.h"
#include "common/records/Records.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QAbstractButton;
class twAttributObjekt;
class twBase;

namespace vxstXMLarchive {
class MXmlArchive;
}

enum class TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = CommonStructs::MEnumSet<TFontStyle, 4>;

class twvxDynamicSettingsClass
{
public:
    using IEVect_vx10Command = CommonStructs::IEVect_vx10Command;
    using IEVect_vx10CommandSet = CommonStructs::IEVect_vx10CommandSet;

    // Hands the visible set to the current paint box too, when there is one.
    twvxDynamicSettingsClass();

    // ---- fixed answers --------------------------------------------------
    static bool doPreview3DinPanel() { return false; }
    static int getInsertTempConst_LinesKart() { return 0; }
    static int getSetInSelectTwoHF2Kart() { return 0; }
    static bool WindowStrike() { return false; }
    static bool setKartfromReferencedElem(const twBase *) { return true; }
    static bool handle_reHBogen_like_reHLinie() { return true; }
    static bool doRectifyAndReloadCalibrated_after_first_Calibration() { return false; }
    static bool enable_Konstruktionslinie_byDefault() { return false; }
    static int anzahl_threads() { return 16; }
    static bool UndoRedoenabled() { return true; }
    static bool doLayerSync() { return false; }
    static bool doMergeHelpLines() { return true; }
    static bool doCatchvirtualStraights() { return false; }
    static bool checkElemReference_firstPoint(const twBase *) { return true; }
    static bool islifemoveenabled() { return false; }
    static bool doShowText(int, const twBase *) { return true; }
    static bool doShowDistanceDimensionLines() { return true; }
    static bool doQueryPoints() { return false; }
    static bool Kart_changeable(int) { return true; }
    static bool showElemInfo(const twBase *) { return true; }
    static bool showTextLine1() { return true; }
    static bool showTextLine2() { return true; }
    // The empty text; the other arguments stay as they are.
    static QString getText(const twBase *, QString &, int &, int &, int &, QString &) { return QString(); }

    // ---- rules over elements and the current state ----------------------
    // Whether the current paint box shows the command; false without one.
    bool isVisibleCommand(IEVect_vx10Command CC) const;
    static bool isAlwaysVisibleConstructionCommand(IEVect_vx10Command CC);
    static bool doGetTexturedElementHoles(const twAttributObjekt *oRoomItem);
    // The control form's window-reveal button while a window reveal is
    // being constructed; else null.
    static QAbstractButton *GetActiveSender();
    static CommonStructs::MStatus isOutLinevisibile(const twBase *)
    {
        return CommonStructs::MStatus::MSTnone;
    }
    static bool doCheckElemReference(const twAttributObjekt *lastElement);
    static TFontStyles handleFontStyles(const TFontStyles &someFontStyles);
    static bool isOpenPolygoneAllowed();
    static bool isSoModuleGroupExisting();
    // firstSelected: the first element of the selection, null when nothing
    // is selected.
    static bool CanSetInInsertOrDeletePoint(const twAttributObjekt *firstSelected);
    static bool Oeffnungschneidenerlaubt(const twAttributObjekt *elem);
    static bool isFlNormal_plus_FlAbzug_eineranderenFarbe(const twAttributObjekt *elem);
    // The style with Typ and Ref set; its other fields as given.
    static CommonStructs::MFlaechenstil handleFlNormal_plus_FlAbzug_eineranderenFarbe(
        const twAttributObjekt *elem, CommonStructs::MFlaechenstil style);
    static CommonStructs::MFlaechenstil handleFlAbzug_eineranderenFarbeElem(
        const twAttributObjekt *elem, CommonStructs::MFlaechenstil style);
    // activeCommand: the command of the front end's active tool button.
    static bool isFlAbzug_eineranderenFarbeElem(IEVect_vx10Command activeCommand);
    // The items of the control form's evaluation-group selector.
    static QStringList GroupNames();
    static bool checkElemReference_Point2toN(const twAttributObjekt *elem);
    static bool isElementdeleteable(const twBase *anElement);
    // True without temporary information "x"; with it, only when "y" is
    // there too and both read as the integer 0. A value that is no integer
    // throws std::invalid_argument.
    static bool showTextAllowdforthisElement(const twBase *Element);

    // ---- state ----------------------------------------------------------
    bool ProjectChanged() const { return lProjectChanged; }
    // Stores the flag, then tells the action class and the front end.
    void SetProjectChanged(bool state);
    bool EdgeSelection() const { return bEdgeSelection; }
    void SetEdgeSelection(bool Value) { bEdgeSelection = Value; }
    bool GetEdgeSelection() const { return bEdgeSelection; }
    bool UpdateDrawObjectEnabled() const { return LUpdateDrawObjectEnabled; }
    void setUpdateDrawObjectEnabled(bool value) { LUpdateDrawObjectEnabled = value; }
    bool dontShowInfo() const { return LdontShowInfo; }
    void setdontShowInfo(bool value) { LdontShowInfo = value; }
    // False while a window reveal is constructed or a calibration step runs.
    bool GetShowvxConstructionHelp() const;
    void SetShowvxConstructionHelp(bool Value) { LShowvxConstructionHelp = Value; }
    double ProjectAddiction() const { return dProjectAddiction; }
    void setProjectAddiction(double value) { dProjectAddiction = value; }
    QString ProjectDesc() const { return sProjectDesc; }
    void setProjectDesc(const QString &value) { sProjectDesc = value; }
    int PointOfCompas() const { return iPointOfCompas; }
    void setPointOfCompas(int value) { iPointOfCompas = value; }
    const IEVect_vx10CommandSet &visibleElements() const { return LvisibleElements; }
    // Stores the set and hands it to the current paint box.
    void SetvisibleElements(const IEVect_vx10CommandSet &Value);

    // Commands 0 .. 76.
    static IEVect_vx10CommandSet completeVisibleConstructionCommandSet();
    static IEVect_vx10CommandSet getAlwaysVisibleConstructionCommandSet();
    // The complete set without the always visible commands.
    static IEVect_vx10CommandSet getCompleteVisibleSet();
    static bool isBrexalVXistalled(const QString &Version);

    // ---- the project file -------------------------------------------------
    // Finds "dnamicpojectsttings" anywhere in the document and makes it the
    // current node; false, changing nothing, without one. Absent attributes
    // keep their values; a compass or alpha value that is no integer throws.
    bool loadDynamicProjectSettings(vxstXMLarchive::MXmlArchive &xml);
    // Writes the element at the archive's position.
    void saveDynamicProjectSettings(vxstXMLarchive::MXmlArchive &xml) const;

    int globaleDEbugCounter = 0;
    bool globalEventsAllowed = true;
    bool whileProjectExporting = false;
    bool showBanner = true;
    bool allowPictureOperation = true;
    bool allowChangeallKarts = false;
    bool showMoveWindow = false;
    QString ProjectExportingDir;

private:
    bool lProjectChanged = false;
    bool bEdgeSelection = false;
    bool LUpdateDrawObjectEnabled = true;
    bool LdontShowInfo = false;
    bool LShowvxConstructionHelp = false;
    double dProjectAddiction = 0;
    QString sProjectDesc;
    std::int32_t iPointOfCompas = 0;
    IEVect_vx10CommandSet LvisibleElements;
};
