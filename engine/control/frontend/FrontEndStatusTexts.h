#pragma once

// The texts the front end writes around the picture: the point status,
// the status before a construction by the tool button that is down, the
// short file name of the caption, the assistant's texts per work step and
// its layout, the recent-file list and the save question.

#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/frontend/FrontEndClass.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class twBase;
class twSettings;
class twZoomObject;

namespace frontendstatus {

// What the status line's text depends on.
struct MStatusContext
{
    CommonStructs::vxAktion action = CommonStructs::vxAktion::actNone;
    bool lensCorrectionEnabled = false;
    vxCalibrationAction calibrationAction = vxCalibrationAction::calActNone;
    MCalibrationByValue byValueMethod = MCalibrationByValue::calBy2Values;
    // The unique name of the current stretch.
    QString stretchName;
    bool selection = false;
    // The status before a construction, empty when no named construction
    // button is down.
    QString preConstruction;
};
// The status text for the context; s only for actions without their own
// text. Nothing when the action's rows do not apply (the text stays).
std::optional<QString> statusText(const MStatusContext &c, const QString &s);

// The element icons of the three status panels by construction command
// and class; none for an element of another class.
twFrontEndClass::StatusIcons elementStatusIcons(const twBase *element);

// "<n + 2>. Punkt wählen" and the additional text.
QString pointStatus(int nrOfPointsClicked, const QString &Zusatztext);

// The element name of the construction started by the tool button of that
// object name; empty for buttons without one. The area pairs read
// "<name> als Loch" in deduction mode.
QString constructionElementTypName(const QString &buttonName, bool deductionMode);
// The tool buttons with an element name, in the order they are looked at.
const QStringList &constructionButtonNames();
// The key hint: the long one for constructions of open point count.
QString constructionButtonInfo(const QString &buttonName);
// "<name> / Startpunkt wählen [keys]"; empty when the button has no name.
QString preElementConstructionStatus(const QString &buttonName, bool deductionMode);

// File name without folder and extension, "_wr" and "_ok" taken out and
// put back once at the end, "(...)" removed while the first "(" precedes
// the first ")", then the extension.
QString CaptionFileName(const QString &fileName);
// The window caption: application, file, zoom.
QString caption(const QString &applicationName, const QString &shownFile, bool withZoom, double zoomPercent);

// Command and tip of the assistant for a work step (0 to 5); both empty
// for another step.
std::pair<QString, QString> assistantTexts(int step, bool pictureLoaded, bool calibrationSetEnabled);
// The tip panel's left edge for the assistant's width.
int tippLeft(int assistentWidth);
// The assistant's three boxes in a panel of that size: the command box from
// the left margin, the tip box from tippLeft, the video box of fixed width
// at the right edge; 4 pixels between them.
struct MAssistantGeometry
{
    QRect befehl, tipp, video;
};
MAssistantGeometry assistantGeometry(int width, int height, int befehlLeft = 2);

// Records newFile at the top of the settings' recent files (the start
// picture never); answers the entries the file menu shows: five at most,
// none unless the program runs standalone.
QStringList UpdateRecentFiles(twSettings &settings, const QString &newFile);
QStringList shownRecentFiles(const twSettings &settings);

// One caption per stretch of the view: the source picture's name without
// folder and extension (the start picture's, in lower case, without one),
// "kein Bild" when that name is empty.
QStringList pictureTabCaptions(const twZoomObject &zoom);
// No picture or the start picture is shown in the stretch.
bool IsStartPictureLoaded(const MStretchParams &sp);

// The save question before unsaved work is dropped: false for Cancel;
// Yes runs save first.
bool AskForSaveIfChanged(bool projectChanged, const std::function<void()> &save);

} // namespace frontendstatus
