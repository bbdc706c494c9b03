#include "engine/control/FrontEndStatusTexts.h"

#include "common/enginehelpers/EngineFiles.h"
#include "common/system/Prompt.h"
#include "engine/calibration/StretchParams.h"
#include "engine/files/Settings.h"
#include "engine/view/ZoomObject.h"

#include <QCoreApplication>
#include <QFileInfo>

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

} // namespace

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
    if (newFile.toLower() == kStartPicture.toLower() || IsStartPicturePath(newFile))
        return shownRecentFiles(settings);
    auto &files = settings.RecentFiles;
    int &count = settings.lglobalProgramSettings.RecentFilesCount;
    count = std::clamp(count, 0, twSettings::kRecentFiles);
    const auto end = files.begin() + count;
    auto at = std::find(files.begin(), end, newFile);
    if (at != end) {
        std::rotate(files.begin(), at, at + 1);
    } else {
        count = std::min(count + 1, twSettings::kRecentFiles);
        std::rotate(files.begin(), files.begin() + count - 1, files.begin() + count);
        files[0] = newFile;
    }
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
