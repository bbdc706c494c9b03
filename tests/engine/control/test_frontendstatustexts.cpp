// The front end's status texts, short file names, assistant, recent files
// and save question.

#include "engine/control/FrontEndStatusTexts.h"

#include "common/enginehelpers/EngineFiles.h"
#include "engine/calibration/StretchParams.h"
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
