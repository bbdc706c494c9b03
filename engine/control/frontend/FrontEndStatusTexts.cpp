#include "engine/control/frontend/FrontEndStatusTexts.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/system/Prompt.h"
#include "engine/elements/ArcObject.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/HasTextObject.h"
#include "engine/elements/LineDimensioning.h"
#include "engine/elements/ParallelShapeObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/RectangleObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/files/RecentFiles.h"
#include "engine/files/Settings.h"
#include "engine/view/ZoomObject.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace frontendstatus {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("twFrontEndClass", text);
}

const QString kStartPicture = QStringLiteral("..\\data\\images\\start.jpg");

// Takes out every occurrence of tag in any case; true when it was there in
// exact case.
bool takeOut(QString &name, const QString &tag)
{
    bool noted = false;
    for (;;) {
        const bool exact = name.contains(tag, Qt::CaseSensitive);
        noted = noted || exact;
        const int at = int(name.indexOf(tag, 0, Qt::CaseInsensitive));
        if (at >= 0)
            name.remove(at, int(tag.size()));
        if (!exact)
            return noted;
    }
}

QString named(const QString &stretch, const char *text)
{
    return stretch + QStringLiteral(": ") + tr(text);
}

QString lensCorrection(const char *text)
{
    return tr("Objektivkorrektur") + QStringLiteral(": ") + tr(text);
}

// The three rows of a move while a calibration action runs.
QString calibrationMove(const MStatusContext &c)
{
    if (c.lensCorrectionEnabled)
        return lensCorrection("Punkte verschieben oder Objektivkorrektur durchführen");
    if (c.byValueMethod == MCalibrationByValue::calByScale)
        return named(c.stretchName, "Messlinie für Skalierung konstruieren und Messwert eingeben");
    return named(c.stretchName, "Punkte verschieben oder Abmessungen eingeben");
}

} // namespace

std::optional<QString> statusText(const MStatusContext &c, const QString &s)
{
    using A = CommonStructs::vxAktion;
    using C = vxCalibrationAction;
    const bool calibrating = c.calibrationAction != C::calActNone;
    const auto bySelection
        = [&c](const char *none, const char *selected) { return tr(c.selection ? selected : none); };
    switch (c.action) {
    case A::actInsertPoint:
        return tr("Kantenpunkt hinzufügen: Kante wählen");
    case A::actInsertPoint2:
        return tr("Kantenpunkt hinzufügen: Kante durch neuen Eckpunkt teilen");
    case A::actDeletePoint:
        return tr("Kantenpunkt löschen: Punkt wählen");
    case A::actDeleteEdge:
        return tr("Kante löschen: Wählen");
    case A::actSelectElementsByRectangle:
        return tr("1. Rechteckpunkt Elementauswahl Bereich");
    case A::actSelectElementsByRectangle2:
        return tr("2. Rechteckpunkt Elementauswahl Bereich");
    case A::actCalibrate: {
        static const char *const lens[] = {"1. Punkt der Korrekturebene", "2. Punkt der Korrekturebene",
            "3. Punkt der Korrekturebene", "4. Punkt der Korrekturebene"};
        static const char *const corners[] = {
            "1. Punkt unten links", "2. Punkt unten rechts", "3. Punkt oben rechts", "4. Punkt oben links"};
        const int k = int(c.calibrationAction) - int(C::calActSetPoint1);
        if (k < 0 || k > 3)
            return std::nullopt;
        return c.lensCorrectionEnabled ? lensCorrection(lens[k]) : named(c.stretchName, corners[k]);
    }
    case A::actConstruct0:
        if (c.calibrationAction != C::calActStatus0)
            return std::nullopt;
        if (c.lensCorrectionEnabled)
            return lensCorrection("Punkte verschieben oder Objektivkorrektur durchführen");
        if (c.byValueMethod == MCalibrationByValue::calByScale)
            return named(c.stretchName, "Abmessung für Skalierung eingeben");
        return named(c.stretchName, "Punkte verschieben oder Abmessungen eingeben");
    case A::actSelect:
        if (c.calibrationAction == C::calActMoveGrid)
            return calibrationMove(c);
        if (!c.preConstruction.isEmpty())
            return c.preConstruction;
        if (!calibrating)
            return tr("Funktion oder Befehl auswählen");
        return std::nullopt;
    case A::actSelectTwo:
        return tr("Wände verschneiden") + QStringLiteral(": ")
            + bySelection("Wand zum verschneiden wählen",
                "Wand wählen, mit der verschnitten wird oder gewählte Wand verschneiden");
    case A::actConstruct2:
        switch (c.calibrationAction) {
        case C::calActAddLine1:
            return named(c.stretchName, "1. Bezugsmaß zeichnen und Messwert eingeben");
        case C::calActAddLine2:
            return named(c.stretchName, "2. Bezugsmaß zeichnen und Messwert eingeben");
        case C::calActAddOnlyOneLine:
            return named(c.stretchName, "Bezugsmaß zeichnen und Messwert eingeben");
        case C::calActAdaptValue:
            return named(c.stretchName, "Wert für Bezugsmaß mittels Maßlinie abnehmen");
        case C::calActAddScaleLine:
            return named(c.stretchName, "Bezugsmaß für Skalierung zeichnen und Messwert eingeben");
        default:
            return std::nullopt;
        }
    case A::actMoveCardTo:
        return bySelection("Kartierung übertragen: Element auswählen und Element für Übertragung wählen",
            "Kartierung übertragen: Element für Übertragung wählen");
    case A::actMove:
        if (calibrating)
            return calibrationMove(c);
        return bySelection(
            "Verschieben: Element auswählen und Startpunkt setzen", "Verschieben: Startpunkt setzen");
    case A::actMoveAndPaste:
        return bySelection("Punkt-Punkt Kopieren: Element auswählen und Startpunkt setzen",
            "Punkt-Punkt Kopieren: Startpunkt setzen");
    case A::actRotate:
        return bySelection("Drehen: Element auswählen und Startpunkt setzen", "Drehen: Startpunkt setzen");
    case A::actMirror:
        return bySelection("Spiegeln: Element auswählen und Startpunkt der Spiegelgerade setzen",
            "Spiegeln: Startpunkt der Spiegelgerade setzen");
    default:
        return s;
    }
}

twFrontEndClass::StatusIcons elementStatusIcons(const twBase *element)
{
    using I = twFrontEndClass::StatusIconType;
    using V = CommonStructs::IEVect_vx10Command;
    twFrontEndClass::StatusIcons icons {};
    const auto *attributed = dynamic_cast<const twAttributObjekt *>(element);
    if (!attributed)
        return icons;
    const V cc = attributed->getConstructionCommand();
    const auto among = [cc](std::initializer_list<V> commands) {
        return std::find(commands.begin(), commands.end(), cc) != commands.end();
    };
    const auto set = [&icons](I a, I b, I c = I::StatusIconkeinIcon) { icons = {a, b, c}; };
    if (among({V::vx10_Linie, V::vx10_Kalibrierung_X, V::vx10_Kalibrierung_Y,
            V::vx10_Kalibrierung_ScaleLine})) {
        if (dynamic_cast<const twRoomelement *>(element))
            set(I::StatusIconLaenge, I::StatusIconGrad);
    } else if (cc == V::vx10_Linienbemassung) {
        if (dynamic_cast<const twLineDimensioning *>(element))
            set(I::StatusIconText, I::StatusIconGrad);
    } else if (cc == V::vx10_Text) {
        if (dynamic_cast<const twhasTextObject *>(element))
            set(I::StatusIconText, I::StatusIconGrad);
    } else if (among({V::vx10_Punkt, V::vx10_ReferenzPunkt})) {
        if (dynamic_cast<const twRoomelement *>(element))
            set(I::StatusIconPunkt, I::StatusIconPunkt);
    } else if (among({V::vx10_Konstruktionslinie, V::vx10_KonstruktionslinieDiagonal,
                   V::vx10_KonstruktionslinieWaagerecht, V::vx10_KonstruktionslinieObjektivkorrektur})) {
        if (dynamic_cast<const twConstructionLineObject *>(element))
            set(I::StatusIconGrad, I::StatusIconkeinIcon);
    } else if (among({V::vx10_Rechteckby2P, V::vx10_Rechteckby3P, V::vx10_HFWandRechteck2P,
                   V::vx10_HFWandRechteck3P, V::vx10_HFFensterRechteck, V::vx10_HFTuerRechteck,
                   V::vx10_SoDachRechteck, V::vx10_SoModuleGroup, V::vx10_SoModuleSingle,
                   V::vx10_HFRolladenkasten, V::vx10_HFDachRechteck})) {
        if (dynamic_cast<const twRectangleObject *>(element))
            set(I::StatusIconLaenge, I::StatusIconLaenge, I::StatusIconFlaeche);
    } else if (among({V::vx10_BogenRechteck, V::vx10_HFWandBogenrechteck, V::vx10_HFFensterBogenRechteck,
                   V::vx10_HFTuerBogenrechteck})) {
        if (dynamic_cast<const twArcRectangleObject *>(element))
            set(I::StatusIconLaenge, I::StatusIconLaenge, I::StatusIconFlaeche);
    } else if (among({V::vx10_Bogen, V::vx10_HFFensterhalbKreis})) {
        if (dynamic_cast<const twArcObject *>(element))
            set(I::StatusIconLaenge, I::StatusIconFlaeche);
    } else if (among({V::vx10_Polygon, V::vx10_HFWandPolygon, V::vx10_HFFensterPolygon, V::vx10_HFTuerPolygon,
                   V::vx10_SoDachPolygon, V::vx10_SoModuleFree, V::vx10_HFDachPolygone})) {
        if (const auto *polygon = dynamic_cast<const twPolygoneObject *>(element))
            set(I::StatusIconUmfang, polygon->Closed() ? I::StatusIconFlaeche : I::StatusIconkeinIcon);
    } else if (among({V::vx10_Parallelkontur, V::vx10_HFFensterfasche})) {
        if (dynamic_cast<const twParallelShapeObject *>(element))
            set(I::StatusIconUmfang, I::StatusIconFlaeche);
    } else if (among({V::vx10_Kreis, V::vx10_HFFensterKreis})) {
        if (dynamic_cast<const twCircleObject *>(element))
            set(I::StatusIconLaenge, I::StatusIconFlaeche, I::StatusIconUmfang);
    } else if (cc == V::vx10_Spline) {
        if (const auto *spline = dynamic_cast<const twSplineObject *>(element))
            set(I::StatusIconUmfang, spline->Closed() ? I::StatusIconFlaeche : I::StatusIconkeinIcon);
    }
    return icons;
}

QString pointStatus(int nrOfPointsClicked, const QString &Zusatztext)
{
    return QString::number(nrOfPointsClicked + 2) + QStringLiteral(". ") + tr("Punkt wählen") + Zusatztext;
}

QString constructionElementTypName(const QString &b, bool deductionMode)
{
    auto pair = [&](const char *stem) {
        return b == QLatin1String(stem) + QLatin1String("FlSB")
            || b == QLatin1String(stem) + QLatin1String("OeSB");
    };
    static const std::pair<const char *, const char *> areaPairs[]
        = {{"RechteckBy3Points", "Rechteck"}, {"vxBogenrechteck", "vxBogenrechteck"}, {"Bogen", "Bogen"},
            {"Kreis", "Kreis"}, {"Polygon", "Polylinie"}, {"Spline", "Spline"}};
    static const std::pair<const char *, const char *> single[]
        = {{"KonstruktionslinieSB", "Konstruktionslinie"}, {"MesspunktSB", "Messpunkt"}, {"LinieSB", "Linie"},
            {"MaszlinieSB", "Maßlinie"}, {"TextSB", "Text"}};
    static const std::pair<const char *, const char *> envelope[]
        = {{"HFWandRechteck2PSB", "Rechteckige Wandfläche"}, {"HFWandRechteck3PSB", "Rechteckige Wandfläche"},
            {"HFWandvxBogenrechteckSB", "vxBogenrechteckige Wandfläche"},
            {"HFWandPolygonSB", "Polygonale Wandfläche"}, {"HFFensterFaschenSB", "Fensterfasche"},
            {"HFFensterRechteckSB", "Rechteckige Fensterfläche"},
            {"HFFenstervxBogenrechteckSB", "vxBogenrechteckige Fensterfläche"},
            {"HFFensterPolygonSB", "Polygonale Fensterfläche"},
            {"HFFensterHalbkreisSB", "Halbkreisförmige Fensterfläche"},
            {"HFFensterKreisSB", "Kreisförmige Fensterfläche"}, {"HFTuerRechteckSB", "Rechteckige Türfläche"},
            {"HFTuervxBogenrechteckSB", "vxBogenrechteckige Türfläche"},
            {"HFTuerPolygonSB", "Polygonale Türfläche"}, {"HFRolladenkastenSB", "Rolladenkasten"},
            {"SoDachPolygonSB", "Dach"}, {"SoDachRechteckSB", "Dach"}, {"HFDachPolygonSB", "Dach"},
            {"HFDachRechteckSB", "Dach"}, {"ModuleGroupSB", "Modulgruppe"}, {"ModuleSingleSB", "Einzelmodul"},
            {"ModuleOcclusionSB", "Modulaussparung"}};
    for (const auto &[name, text] : single)
        if (b == QLatin1String(name))
            return tr(text);
    for (const auto &[stem, text] : areaPairs)
        if (pair(stem))
            return deductionMode ? tr(text) + QLatin1Char(' ') + tr("als") + QLatin1Char(' ') + tr("Loch")
                                 : tr(text);
    for (const auto &[name, text] : envelope)
        if (b == QLatin1String(name))
            return tr(text);
    return {};
}

const QStringList &constructionButtonNames()
{
    static const QStringList names = [] {
        QStringList list {QStringLiteral("KonstruktionslinieSB"), QStringLiteral("MesspunktSB"),
            QStringLiteral("LinieSB"), QStringLiteral("MaszlinieSB"), QStringLiteral("TextSB")};
        for (const char *stem :
            {"RechteckBy3Points", "vxBogenrechteck", "Bogen", "Kreis", "Polygon", "Spline"})
            list << QLatin1String(stem) + QLatin1String("FlSB")
                 << QLatin1String(stem) + QLatin1String("OeSB");
        for (const char *name : {"HFWandRechteck2PSB", "HFWandRechteck3PSB", "HFWandvxBogenrechteckSB",
                 "HFWandPolygonSB", "HFFensterFaschenSB", "HFFensterRechteckSB", "HFFenstervxBogenrechteckSB",
                 "HFFensterPolygonSB", "HFFensterHalbkreisSB", "HFFensterKreisSB", "HFTuerRechteckSB",
                 "HFTuervxBogenrechteckSB", "HFTuerPolygonSB", "HFRolladenkastenSB", "SoDachPolygonSB",
                 "SoDachRechteckSB", "HFDachPolygonSB", "HFDachRechteckSB", "ModuleGroupSB", "ModuleSingleSB",
                 "ModuleOcclusionSB"})
            list << QLatin1String(name);
        return list;
    }();
    return names;
}

QString constructionButtonInfo(const QString &b)
{
    static const char *const openCount[]
        = {"HFRolladenkastenSB", "PolygonFlSB", "PolygonOeSB", "SplineFlSB", "SplineOeSB", "HFWandPolygonSB",
            "HFFensterPolygonSB", "HFTuerPolygonSB", "HFDachPolygonSB", "ModuleOcclusionSB"};
    for (const char *name : openCount)
        if (b == QLatin1String(name))
            return tr("[Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, F8]");
    return tr("[Tasten: ESC, F2, F3, F8]");
}

QString preElementConstructionStatus(const QString &buttonName, bool deductionMode)
{
    const QString name = constructionElementTypName(buttonName, deductionMode);
    if (name.isEmpty())
        return {};
    QString text = name + QStringLiteral(" / ") + tr("Startpunkt wählen");
    const QString info = constructionButtonInfo(buttonName);
    if (!info.isEmpty())
        text += QLatin1Char(' ') + info;
    return text;
}

QString CaptionFileName(const QString &fileName)
{
    const QFileInfo info(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    QString name = info.completeBaseName();
    const bool wr = takeOut(name, QStringLiteral("_wr"));
    const bool ok = takeOut(name, QStringLiteral("_ok"));
    for (;;) {
        const int open = int(name.indexOf(QLatin1Char('(')));
        const int close = int(name.indexOf(QLatin1Char(')')));
        // A ")" before the first "(" ends the removal, so the loop ends.
        if (open < 0 || close < 0 || close < open)
            break;
        name.remove(open, close - open + 1);
    }
    if (wr)
        name += QStringLiteral("_wr");
    if (ok)
        name += QStringLiteral("_ok");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

QString caption(const QString &applicationName, const QString &shownFile, bool withZoom, double zoomPercent)
{
    QString text = applicationName;
    if (!shownFile.isEmpty())
        text += QStringLiteral(" / ") + CaptionFileName(shownFile);
    if (withZoom)
        text += QStringLiteral(" / ") + tr("Zoom") + QLatin1Char(' ')
            + QString::number(std::lround(zoomPercent)) + QLatin1Char('%');
    return text;
}

std::pair<QString, QString> assistantTexts(int step, bool pictureLoaded, bool calibrationSetEnabled)
{
    switch (step) {
    case 0:
        if (pictureLoaded)
            return {tr("Passen Sie das geöffnete Bild durch die Befehle [Drehen], [Kontrast] und "
                       "[Helligkeit] an, so "
                       "dass darauf optimal gearbeitet werden kann."),
                tr("Vergrößern Sie das Bild über die Funktion [Bildrand hinzufügen], um Objekte, die sich an "
                   "den "
                   "Bildseiten befinden, nachzeichnen und beschriften zu können.")};
        return {
            tr("Klicken Sie auf die Schaltfläche [Bild laden] und wählen Sie ein Bild, das vermessen werden "
               "soll. "
               "Fügen Sie weitere Bilder über die Schaltfläche [weiteres Bild] zum aktuellen Projekt hinzu."),
            tr("Übertragen Sie zuerst die Bilder von der Digitalkamera auf den PC. Ein Foto wird mit einem "
               "Doppelklick auf die Miniaturansicht direkt geladen.")};
    case 1:
        return {tr("Kameraobjektive können Abbildungsfehler verursachen, durch die gerade Kanten des "
                   "fotografierten "
                   "Gebäudes gewölbt dargestellt werden. Mit dem Schieberegler korrigieren Sie diesen "
                   "Abbildungsfehler. Drücken Sie die Cursortasten, um die Rasterlinien zu wölben."),
            tr("Zeichnen Sie eine Hilfslinie über eine gerade Objektkante, um die eingestellte Wölbung zu "
               "prüfen.")};
    case 2:
        if (calibrationSetEnabled)
            return {
                tr("Stellen Sie nun den Maßbezug im Bild her. Klicken Sie dazu auf die Schaltfläche [Neue "
                   "Kalibrierung setzen]."),
                tr("Der Maßbezug bezieht sich stets auf eine räumliche Ebene, die im Bild dargestellt ist. "
                   "Nur in "
                   "dieser Ebene können Sie maßlich exakte Werte ermitteln.")};
        return {tr("Die Messebene besteht aus Rasterlinien und stellt die Bildebene ein, die vermessen "
                   "werden soll. "
                   "Legen Sie vier Anfasspunkte der Messebene mit Klick auf das Bild fest. Mit Hilfe der "
                   "Anfasspunkte "
                   "richten Sie das Messraster auf die waagerechten und senkrechten Kanten im Bild aus."),
            tr("Mit der TAB-Taste können Sie zwischen den Anfasspunkten wechseln. Mit der gedrückten linken "
               "Maustaste wird das Raster gezogen. Die exakte Position wird mit den Cursortasten "
               "eingestellt.Wählen "
               "Sie die Komfortmethode [Kalibrieren 1], wenn Sie den Maßbezug anhand eines Bezugsmaßes "
               "herstellen "
               "möchten. Wählen Sie die Präzisionsmethode [Kalibrieren 2], wenn Sie zum Kalibrieren ein "
               "waagerechtes und ein senkrechtes Bezugsmaß eingeben möchten.")};
    case 3:
        return {tr("Jetzt zeichnen Sie Wände, Fenster, Türen und Dächer mit vorgefertigten oder freien "
                   "Formen nach. "
                   "Der letzte Befehl wird mit der ENTER-Taste wiederholt."),
            tr("Sie können für jedes gezeichnete Objekt eine Anzahl eingeben. Der nötige Dialog erscheint "
               "durch "
               "einen Doppelklick auf das gezeichnete Objekt.")};
    case 4:
        return {tr("In diesem Modus stehen Ihnen Zeichenfunktionen zur digitalen Planung und Darstellung von "
                   "thermischen Solarkollektoren und Photovoltaikanlagen zur Verfügung. Eine erweiterbare "
                   "Bibliothek "
                   "bietet schnellen Zugriff auf die Module. Wählen Sie Ihren Modultyp und zeichnen Sie "
                   "Einzelkollektoren oder Modulgruppen mit definierten Abständen."),
            tr("Bevor Sie ein Solar-Modul platzieren können, müssen Sie mindestens eine Dachfläche "
               "gezeichnet "
               "haben.")};
    case 5:
        return {
            tr("In diesem Modus stehen Ihnen der Ravuruz Farbatlas und verschiedene Funktionen zur "
               "Farbgestaltung zur Verfügung. Sie können bereits gezeichneten Hüllflächen einen Farbton "
               "zuordnen. Mit den Zeichenbefehlen legen Sie Farbflächen an oder schneiden Öffnungen in diese "
               "Flächen."),
            tr("Jeder Fläche wird eine von acht vorgewählten Farben zugeordnet. Die Bildhelligkeit für diese "
               "Farben "
               "wird über einen Schieberegler eingestellt.")};
    default:
        return {};
    }
}

int tippLeft(int assistentWidth)
{
    return int(std::lround(assistentWidth / 594.0 * 190.0));
}

MAssistantGeometry assistantGeometry(int width, int height, int befehlLeft)
{
    constexpr int kVideoWidth = 150;
    constexpr int kMargin = 2;
    const int inner = std::max(0, height - 2 * kMargin);
    const int tipp = tippLeft(width);
    const int video = std::max(tipp + 4, width - kMargin - kVideoWidth);
    MAssistantGeometry g;
    g.befehl = QRect(befehlLeft, kMargin, std::max(0, tipp - befehlLeft - 4), inner);
    g.tipp = QRect(tipp, kMargin, std::max(0, video - tipp - 4), inner);
    g.video = QRect(video, kMargin, std::max(0, width - kMargin - video), inner);
    return g;
}

QStringList shownRecentFiles(const twSettings &settings)
{
    QStringList shown;
    if (!settings.IsStandaloneVersion)
        return shown;
    const int count = std::min(settings.lglobalProgramSettings.RecentFilesCount, 5);
    for (int i = 0; i < count; ++i)
        shown << settings.RecentFiles[std::size_t(i)];
    return shown;
}

QStringList UpdateRecentFiles(twSettings &settings, const QString &newFile)
{
    vxRecentFiles::Update(settings, newFile);
    return shownRecentFiles(settings);
}

QStringList pictureTabCaptions(const twZoomObject &zoom)
{
    QStringList captions;
    for (int i = 0; i < zoom.StretchParamsCount(); ++i) {
        const MStretchParams sp = zoom.StretchParamsByIndex(i);
        const QString source = sp.SourcePicture.FilePath.isEmpty() ? GetStartPicturePath().toLower()
                                                                   : sp.SourcePicture.FilePath;
        const QString name
            = QFileInfo(QString(source).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
        captions << (name.isEmpty() ? tr("kein Bild") : name);
    }
    return captions;
}

bool IsStartPictureLoaded(const MStretchParams &sp)
{
    if (IsDefaultStartPicture(GetStretchPicturename(sp)))
        return true;
    return IsDefaultStartPicture(GetStretchSourcePicture(sp));
}

bool AskForSaveIfChanged(bool projectChanged, const std::function<void()> &save)
{
    if (!projectChanged)
        return true;
    const QMessageBox::StandardButton answer = prompt().message(
        tr("Wollen Sie die Änderungen an Ihrem Projekt speichern?"), QString(), MPromptIcon::Warning,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, nullptr);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes && save)
        save();
    return true;
}

} // namespace frontendstatus
