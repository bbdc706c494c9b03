// The front end's status texts by action, element icons, short file names,
// assistant, recent files and save question.

#include "engine/control/frontend/FrontEndStatusTexts.h"

#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/LineDimensioning.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/files/Settings.h"
#include "engine/view/ZoomObject.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

using namespace frontendstatus;

TEST(FrontEndStatusTexts, PointAndConstructionStatus)
{
    EXPECT_EQ(pointStatus(0, QString()), QStringLiteral("2. Punkt wählen"));
    EXPECT_EQ(pointStatus(3, QStringLiteral(" [Tasten: ESC, F2, F3]")),
        QStringLiteral("5. Punkt wählen [Tasten: ESC, F2, F3]"));
    struct Case
    {
        const char *button;
        bool deduction;
        const char *status;
    };
    const Case cases[] = {
        {"RechteckBy3PointsOeSB", true, "Rechteck als Loch / Startpunkt wählen [Tasten: ESC, F2, F3, F8]"},
        {"RechteckBy3PointsFlSB", false, "Rechteck / Startpunkt wählen [Tasten: ESC, F2, F3, F8]"},
        {"PolygonFlSB", false,
            "Polylinie / Startpunkt wählen [Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, F8]"},
        {"SplineOeSB", true,
            "Spline als Loch / Startpunkt wählen [Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, F8]"},
        // Envelope buttons are no area pairs: no "als Loch".
        {"HFWandPolygonSB", true,
            "Polygonale Wandfläche / Startpunkt wählen [Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, "
            "F8]"},
        {"MaszlinieSB", true, "Maßlinie / Startpunkt wählen [Tasten: ESC, F2, F3, F8]"},
        {"ModuleOcclusionSB", false,
            "Modulaussparung / Startpunkt wählen [Tasten: ESC, ENTER, LEER, STRG+Z, STRG+Y, F2, F3, F8]"},
        {"SoDachRechteckSB", false, "Dach / Startpunkt wählen [Tasten: ESC, F2, F3, F8]"},
        // Buttons without a name write nothing.
        {"RechteckBy2PointsFlSB", false, ""},
        {"paralleleKonturFlSB", false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(preElementConstructionStatus(QString::fromLatin1(c.button), c.deduction),
            QString::fromUtf8(c.status))
            << c.button;
}

TEST(FrontEndStatusTexts, ShortFileNames)
{
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\Bilder\\IMG_12_wr(2).jpg", "IMG_12_wr.jpg"},
        {"/home/u/Haus(3)_ok.xml", "Haus_ok.xml"},
        {"a_WR_wr_ok(1)(2).png", "a_wr_ok.png"}, // other case goes, exact case is noted once
        {"only_WR.jpg", "only.jpg"},
        {"x)y(z.jpg", "x)y(z.jpg"}, // a ")" first ends the removal
        {"a(b)c)d(e.tif", "ac)d(e.tif"},
        {"plain", "plain"},
    };
    for (const auto &[file, shown] : cases)
        EXPECT_EQ(CaptionFileName(QString::fromLatin1(file)), QString::fromLatin1(shown)) << file;
    EXPECT_EQ(caption(QStringLiteral("App"), QStringLiteral("Haus(3)_ok.xml"), true, 150.2),
        QStringLiteral("App / Haus_ok.xml / Zoom 150%"));
    EXPECT_EQ(caption(QStringLiteral("App"), QString(), false, 100), QStringLiteral("App"));
}

TEST(FrontEndStatusTexts, AssistantTextsAndLayout)
{
    for (int step = 0; step <= 5; ++step) {
        const auto [command, tip] = assistantTexts(step, true, true);
        EXPECT_FALSE(command.isEmpty()) << step;
        EXPECT_FALSE(tip.isEmpty()) << step;
    }
    EXPECT_TRUE(
        assistantTexts(0, false, false).first.startsWith(QStringLiteral("Klicken Sie auf die Schaltfläche")));
    EXPECT_TRUE(assistantTexts(0, true, false).first.startsWith(QStringLiteral("Passen Sie")));
    EXPECT_TRUE(assistantTexts(2, false, true).first.startsWith(QStringLiteral("Stellen Sie nun")));
    EXPECT_TRUE(assistantTexts(2, false, false).first.startsWith(QStringLiteral("Die Messebene")));
    EXPECT_TRUE(assistantTexts(6, true, true).first.isEmpty());
    EXPECT_TRUE(assistantTexts(-1, true, true).second.isEmpty());
    EXPECT_EQ(tippLeft(594), 190);
    EXPECT_EQ(tippLeft(297), 95);
}

TEST(FrontEndStatusTexts, RecentFilesMoveUpAndDropTheOldest)
{
    CreateSettings();
    twSettings &s = *GetSettings();
    s.IsStandaloneVersion = true;
    s.lglobalProgramSettings.RecentFilesCount = 0;
    for (const char *f : {"a", "b", "c"})
        UpdateRecentFiles(s, QString::fromLatin1(f));
    EXPECT_EQ(shownRecentFiles(s), (QStringList {"c", "b", "a"}));
    // The third entry goes to the top, the count stays.
    EXPECT_EQ(UpdateRecentFiles(s, QStringLiteral("a")), (QStringList {"a", "c", "b"}));
    EXPECT_EQ(s.lglobalProgramSettings.RecentFilesCount, 3);
    // The start picture is never recorded.
    UpdateRecentFiles(s, QStringLiteral("..\\DATA\\images\\Start.jpg"));
    EXPECT_EQ(s.lglobalProgramSettings.RecentFilesCount, 3);

    for (int i = 0; i < 27; ++i)
        UpdateRecentFiles(s, QStringLiteral("f%1").arg(i));
    EXPECT_EQ(s.lglobalProgramSettings.RecentFilesCount, 30);
    EXPECT_EQ(s.RecentFiles[29], QStringLiteral("b"));
    const QStringList shown = UpdateRecentFiles(s, QStringLiteral("new"));
    EXPECT_EQ(s.lglobalProgramSettings.RecentFilesCount, 30);
    EXPECT_EQ(s.RecentFiles[0], QStringLiteral("new"));
    EXPECT_EQ(s.RecentFiles[29], QStringLiteral("c")); // "b" dropped
    EXPECT_EQ(shown, (QStringList {"new", "f26", "f25", "f24", "f23"}));
    s.IsStandaloneVersion = false;
    EXPECT_TRUE(shownRecentFiles(s).isEmpty());
    FreeSettings();
}

TEST(FrontEndStatusTexts, SaveQuestionAnswers)
{
    auto scripted = std::make_unique<MScriptedPrompt>();
    MScriptedPrompt *p = scripted.get();
    auto previous = setPrompt(std::move(scripted));
    int saves = 0;
    auto save = [&] { ++saves; };
    EXPECT_TRUE(AskForSaveIfChanged(false, save));
    EXPECT_TRUE(p->asked.isEmpty());
    p->buttons = {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes};
    EXPECT_FALSE(AskForSaveIfChanged(true, save));
    EXPECT_TRUE(AskForSaveIfChanged(true, save));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(AskForSaveIfChanged(true, save));
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(p->asked.size(), 3);
    EXPECT_EQ(p->asked[0].text, QStringLiteral("Wollen Sie die Änderungen an Ihrem Projekt speichern?"));
    EXPECT_EQ(p->asked[0].icon, MPromptIcon::Warning);
    setPrompt(std::move(previous));
}

TEST(FrontEndStatusTexts, OneTabPerStretchAndTheStartPicture)
{
    twZoomObject zoom(MPunktXY(640, 480), MPunktXY(640, 480));
    while (zoom.StretchParamsCount() < 3)
        zoom.AddEmptyStretchParams();
    const char *sources[] = {"C:\\Bilder\\Haus_wr.jpg", "", "/bilder/.jpg"};
    for (int i = 0; i < 3; ++i) {
        MStretchParams sp = zoom.StretchParamsByIndex(i);
        sp.SourcePicture.FilePath = QString::fromLatin1(sources[i]);
        zoom.setStretchParam(i, sp);
    }
    EXPECT_EQ(pictureTabCaptions(zoom), (QStringList {"Haus_wr", "start", "kein Bild"}));

    MStretchParams sp;
    EXPECT_TRUE(IsStartPictureLoaded(sp));
    sp.Picturename.FilePath = QStringLiteral("/bilder/haus.jpg");
    EXPECT_TRUE(IsStartPictureLoaded(sp)); // no source: the start picture
    sp.SourcePicture.FilePath = QStringLiteral("/bilder/haus.jpg");
    EXPECT_FALSE(IsStartPictureLoaded(sp));
    sp.Picturename.FilePath = GetStartPicturePath().toUpper();
    EXPECT_TRUE(IsStartPictureLoaded(sp));
}

TEST(FrontEndStatusTexts, StatusTextByActionCalibrationAndSelection)
{
    using A = CommonStructs::vxAktion;
    using C = vxCalibrationAction;
    using B = MCalibrationByValue;
    struct Case
    {
        A action;
        C calibration;
        bool lens;
        B byValue;
        bool selection;
        const char *pre;
        const char *text; // null: the status stays as it is
    };
    const Case cases[] = {
        {A::actCalibrate, C::calActSetPoint1, false, B::calBy2Values, false, "", "N: 1. Punkt unten links"},
        {A::actCalibrate, C::calActSetPoint3, false, B::calBy2Values, false, "", "N: 3. Punkt oben rechts"},
        {A::actCalibrate, C::calActSetPoint4, true, B::calBy2Values, false, "",
            "Objektivkorrektur: 4. Punkt der Korrekturebene"},
        {A::actCalibrate, C::calActNone, false, B::calBy2Values, false, "", nullptr},
        {A::actConstruct0, C::calActStatus0, false, B::calByScale, false, "",
            "N: Abmessung für Skalierung eingeben"},
        {A::actConstruct0, C::calActStatus0, false, B::calBy1Value, false, "",
            "N: Punkte verschieben oder Abmessungen eingeben"},
        {A::actConstruct0, C::calActStatus0, true, B::calByScale, false, "",
            "Objektivkorrektur: Punkte verschieben oder Objektivkorrektur durchführen"},
        {A::actConstruct0, C::calActStatus1, false, B::calBy2Values, false, "", nullptr},
        // Moving the grid reads like a move during a calibration.
        {A::actSelect, C::calActMoveGrid, false, B::calByScale, false, "pre",
            "N: Messlinie für Skalierung konstruieren und Messwert eingeben"},
        {A::actSelect, C::calActNone, false, B::calBy2Values, false, "pre", "pre"},
        {A::actSelect, C::calActNone, false, B::calBy2Values, false, "", "Funktion oder Befehl auswählen"},
        {A::actSelect, C::calActStatus2, false, B::calBy2Values, false, "", nullptr},
        {A::actSelectTwo, C::calActNone, false, B::calBy2Values, true, "",
            "Wände verschneiden: Wand wählen, mit der verschnitten wird oder gewählte Wand verschneiden"},
        {A::actSelectTwo, C::calActNone, false, B::calBy2Values, false, "",
            "Wände verschneiden: Wand zum verschneiden wählen"},
        {A::actConstruct2, C::calActAddLine2, false, B::calBy2Values, false, "",
            "N: 2. Bezugsmaß zeichnen und Messwert eingeben"},
        {A::actConstruct2, C::calActAddScaleLine, false, B::calByScale, false, "",
            "N: Bezugsmaß für Skalierung zeichnen und Messwert eingeben"},
        {A::actConstruct2, C::calActNone, false, B::calBy2Values, false, "", nullptr},
        {A::actMove, C::calActStatus0, true, B::calBy2Values, false, "",
            "Objektivkorrektur: Punkte verschieben oder Objektivkorrektur durchführen"},
        {A::actMove, C::calActStatus0, false, B::calBy1Value, false, "",
            "N: Punkte verschieben oder Abmessungen eingeben"},
        {A::actMove, C::calActNone, false, B::calBy2Values, false, "",
            "Verschieben: Element auswählen und Startpunkt setzen"},
        {A::actMove, C::calActNone, false, B::calBy2Values, true, "", "Verschieben: Startpunkt setzen"},
        {A::actMirror, C::calActNone, false, B::calBy2Values, true, "",
            "Spiegeln: Startpunkt der Spiegelgerade setzen"},
        {A::actMoveCardTo, C::calActNone, false, B::calBy2Values, false, "",
            "Kartierung übertragen: Element auswählen und Element für Übertragung wählen"},
        {A::actDeleteEdge, C::calActNone, false, B::calBy2Values, false, "", "Kante löschen: Wählen"},
        // Only an action without its own rows shows the text given.
        {A::actZoom, C::calActNone, false, B::calBy2Values, false, "", "given"},
    };
    for (const Case &c : cases) {
        MStatusContext context;
        context.action = c.action;
        context.calibrationAction = c.calibration;
        context.lensCorrectionEnabled = c.lens;
        context.byValueMethod = c.byValue;
        context.selection = c.selection;
        context.stretchName = QStringLiteral("N");
        context.preConstruction = QString::fromUtf8(c.pre);
        const std::optional<QString> text = statusText(context, QStringLiteral("given"));
        if (!c.text)
            EXPECT_FALSE(text.has_value()) << int(c.action) << " " << int(c.calibration);
        else
            EXPECT_EQ(text.value_or(QStringLiteral("<unchanged>")), QString::fromUtf8(c.text))
                << int(c.action) << " " << int(c.calibration);
    }
}

TEST(FrontEndStatusTexts, ElementIconsByCommandAndClass)
{
    using I = twFrontEndClass::StatusIconType;
    using V = CommonStructs::IEVect_vx10Command;
    constexpr I none = I::StatusIconkeinIcon;
    twCircleObject circle;
    twPolygoneObject openPolygon;
    twSplineObject closedSpline; // no points: closed
    twLineDimensioning dimension;
    twConstructionLineObject helpLine;
    struct Case
    {
        twAttributObjekt *element;
        V command;
        twFrontEndClass::StatusIcons icons;
    };
    const Case cases[] = {
        {&circle, V::vx10_HFFensterKreis, {I::StatusIconLaenge, I::StatusIconFlaeche, I::StatusIconUmfang}},
        // The command alone is not enough: a circle is no polygon.
        {&circle, V::vx10_Polygon, {none, none, none}},
        {&openPolygon, V::vx10_HFWandPolygon, {I::StatusIconUmfang, none, none}},
        {&openPolygon, V::vx10_Linie, {I::StatusIconLaenge, I::StatusIconGrad, none}},
        {&closedSpline, V::vx10_Spline, {I::StatusIconUmfang, I::StatusIconFlaeche, none}},
        {&dimension, V::vx10_Linienbemassung, {I::StatusIconText, I::StatusIconGrad, none}},
        {&helpLine, V::vx10_KonstruktionslinieWaagerecht, {I::StatusIconGrad, none, none}},
        {&helpLine, V::vx10_Punkt, {I::StatusIconPunkt, I::StatusIconPunkt, none}},
        {&helpLine, V::vx10_Text, {none, none, none}},
    };
    for (const Case &c : cases) {
        c.element->setConstructionCommand(c.command);
        EXPECT_EQ(elementStatusIcons(c.element), c.icons) << int(c.command);
    }
    EXPECT_EQ(elementStatusIcons(nullptr), (twFrontEndClass::StatusIcons {none, none, none}));
}
