// The picture preview window's own logic on the recording engine: start-up
// order, value mappings, the engine's hooks, tools and options, navigation,
// the memo and information page, closing and what accepting writes.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/PreviewPictureF.h"
#include "app/acquisition/PreviewPictureFMappings.h"
#include "engine/control/startup/EngineFacade.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace AcquisitionTest;

namespace {

class PreviewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto &[name, width, height] :
            {std::tuple {"a.jpg", 120, 90}, std::tuple {"b.jpg", 160, 100}, std::tuple {"c.jpg", 90, 120}})
            files.append(make(QString::fromLatin1(name), width, height));
    }

    QString make(const QString &name, int width, int height, int orientation = 0)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(MakePicture(path, width, height, orientation));
        return path;
    }

    template <typename T>
    T *child(const QString &name)
    {
        T *found = window.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QToolButton *button(const QString &name) { return child<QToolButton>(name); }
    QTabWidget *pc() { return child<QTabWidget>(QStringLiteral("PC")); }
    QString pc2Page() { return child<QTabWidget>(QStringLiteral("PC2"))->currentWidget()->objectName(); }
    bool panelShown(int nr) { return !child<QWidget>(QStringLiteral("P%1").arg(nr))->isHidden(); }
    void toDrawingPage() { pc()->setCurrentIndex(2); }

    // Runs the window; during acts while it is up.
    bool run(const QStringList &full, const QStringList &mid, const QStringList &thumbs, bool isDB,
        const QStringList &sketches, int first, const std::function<void()> &during = {},
        int result = QDialog::Accepted)
    {
        prompts->dialogResults = {result};
        prompts->onDialog = [&](QDialog &) {
            if (during)
                during();
        };
        return window.Execute(full, mid, thumbs, isDB, updated, sketches, first);
    }

    QTemporaryDir dir;
    QStringList files;
    RecordingPreviewFacade engine;
    ScriptedPromptGuard prompts;
    TPreviewPictureF window;
    bool updated = false;
};

} // namespace

TEST_F(PreviewWindowTest, StartRegistersTheHooksStartsTheEngineThenSetsTheDefaults)
{
    window.initialize();
    const QStringList expected = {
        QStringLiteral("init hooked"),
        QStringLiteral("DefaultBorderColor 000000"),
        QStringLiteral("BorderColor 000000"),
        QStringLiteral("DefaultBorderWidth 1"),
        QStringLiteral("BorderWidth 1"),
        QStringLiteral("DefaultLineStyle 0"),
        QStringLiteral("LineStyle 0"),
        QStringLiteral("DefaultFontSize 16 0"),
        QStringLiteral("FontSize 16"),
        QStringLiteral("DefaultFillColor ff0000"),
        QStringLiteral("FillColor ff0000"),
        QStringLiteral("DefaultAlpha 127.5"),
        QStringLiteral("Alpha 127.5"),
        QStringLiteral("DefaultAlpha 127.5"),
        QStringLiteral("DefaultBorderOn 1"),
        QStringLiteral("BorderOn 1"),
        QStringLiteral("RenderPresentation"),
    };
    EXPECT_EQ(engine.since(), expected);
    EXPECT_EQ(engine.surface, window.paintbox());
    const MEngineHostHooks &hooks = engineHostHooks();
    for (const auto *hook : {&hooks.OnFontArial, &hooks.OnFontVerdana, &hooks.OnFontTimesNewRoman,
             &hooks.OnTextSizeKlein, &hooks.OnTextSizeMittel, &hooks.OnTextSizeGross, &hooks.OnActionChanged,
             &hooks.OnElementSelected, &hooks.OnAllElementsDeselected})
        EXPECT_TRUE(bool(*hook));
    EXPECT_TRUE(child<QAbstractButton>(QStringLiteral("LineColourSB0"))->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(QStringLiteral("FillColourSB2"))->isChecked());
    EXPECT_EQ(child<QSlider>(QStringLiteral("TransparenzTB"))->value(), 10);
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("RandCB"))->isChecked());

    // A second start does nothing; a stop stops once.
    window.initialize();
    EXPECT_TRUE(engine.since().isEmpty());
    window.deinitialize();
    window.deinitialize();
    EXPECT_EQ(engine.since(), QStringList {QStringLiteral("deinit")});
}

TEST(PreviewMappingTest, ControlsToEngineValuesAndBack)
{
    using namespace PreviewMapping;
    // index -> engine value, engine value -> index
    const struct
    {
        const char *what;
        int (*to)(int);
        int (*back)(int);
        std::vector<std::pair<int, int>> forth, backward;
    } tables[] = {
        {"width", LineWidthToEngine, LineWidthFromEngine, {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {-1, 1}},
            {{1, 0}, {2, 1}, {3, 2}, {0, 0}, {4, 0}}},
        {"style", LineStyleToEngine, LineStyleFromEngine, {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 0}},
            {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {3, 0}, {4, 0}}},
        {"font", FontSizeToEngine, FontSizeFromEngine, {{0, 16}, {1, 32}, {2, 64}, {3, 8}, {-1, 8}},
            {{8, 0}, {31, 0}, {32, 1}, {63, 1}, {64, 2}, {200, 2}}},
        {"step", MoveStep, nullptr, {{0, 1}, {1, 5}, {2, 10}, {-1, 1}}, {}},
    };
    for (const auto &table : tables) {
        for (const auto &[in, out] : table.forth)
            EXPECT_EQ(table.to(in), out) << table.what << " " << in;
        for (const auto &[in, out] : table.backward)
            EXPECT_EQ(table.back(in), out) << table.what << " back " << in;
    }
    EXPECT_DOUBLE_EQ(AlphaFromSlider(10), 127.5);
    EXPECT_DOUBLE_EQ(AlphaFromSlider(20), 255);
    for (const auto &[alpha, position] :
        std::vector<std::pair<double, int>> {{0, 0}, {127.5, 10}, {140, 11}, {255, 20}, {400, 20}, {-9, 0}})
        EXPECT_EQ(SliderFromAlpha(alpha), position) << alpha;

    // Colour buttons black .. grey are the engine's palette indexes 0 .. 6.
    const CommonStructs::TColor colours[] = {0, 0x0000FF, 0xFF0000, 0x008000, 0x00FFFF, 0xFFFFFF, 0x808080};
    for (int i = 0; i < ColourButtons; ++i) {
        EXPECT_EQ(MappingColorIndexToColor(i), colours[i]);
        EXPECT_EQ(MappingColorToColorIndex(colours[i]), i);
    }
    EXPECT_EQ(MappingColorToColorIndex(0x123456), 0); // no button: black
}

TEST_F(PreviewWindowTest, HooksSwitchButtonsPagesAndSnapping)
{
    window.initialize();
    toDrawingPage();
    QToolButton *line = button(QStringLiteral("LinieSB"));
    line->click();
    ASSERT_TRUE(line->isChecked());
    engine.since();

    // Only the select action lets the tools go up.
    engine.action = 3;
    engineHostHooks().OnActionChanged();
    EXPECT_TRUE(line->isChecked());
    EXPECT_EQ(engine.since(), QStringList {QStringLiteral("GetAction")});
    engine.action = 5;
    engineHostHooks().OnActionChanged();
    EXPECT_FALSE(line->isChecked());
    EXPECT_EQ(engine.since(), (QStringList {QStringLiteral("GetAction"), QStringLiteral("SnapOn 6")}));

    const QStringList selectionButtons
        = {QStringLiteral("LoeschenSB"), QStringLiteral("DeselektierenSB"), QStringLiteral("CursorUpSB"),
            QStringLiteral("CursorDownSB"), QStringLiteral("CursorLeftSB"), QStringLiteral("CursorRightSB")};
    for (const QString &name : selectionButtons)
        EXPECT_FALSE(button(name)->isEnabled()) << name.toStdString();
    engine.className = QStringLiteral("twLinie");
    engineHostHooks().OnElementSelected();
    EXPECT_EQ(pc2Page(), QStringLiteral("PC2Aendern"));
    for (const QString &name : selectionButtons)
        EXPECT_TRUE(button(name)->isEnabled()) << name.toStdString();
    EXPECT_EQ(engine.since().last(), QStringLiteral("SnapOn 6"));

    engineHostHooks().OnAllElementsDeselected();
    EXPECT_EQ(pc2Page(), QStringLiteral("PC2Zeichnen"));
    for (const QString &name : selectionButtons)
        EXPECT_FALSE(button(name)->isEnabled()) << name.toStdString();
    EXPECT_EQ(engine.since(), QStringList {QStringLiteral("SnapOn 6")});
    button(QStringLiteral("TextSB"))->click();
    engine.since();
    engineHostHooks().OnAllElementsDeselected();
    EXPECT_EQ(engine.since(), QStringList {QStringLiteral("SnapOff")});

    // The text dialog's size and font buttons.
    auto *size = child<QComboBox>(QStringLiteral("TextgroesseCB"));
    engineHostHooks().OnTextSizeGross();
    EXPECT_EQ(size->currentIndex(), 2);
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("DefaultFontSize 64 2"), QStringLiteral("FontSize 64")}));
    engineHostHooks().OnTextSizeKlein();
    EXPECT_EQ(size->currentIndex(), 0);
    engineHostHooks().OnTextSizeMittel();
    EXPECT_EQ(size->currentIndex(), 1);
    engine.since();
    engineHostHooks().OnFontArial();
    engineHostHooks().OnFontVerdana();
    engineHostHooks().OnFontTimesNewRoman();
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("DefaultFontName Arial"), QStringLiteral("DefaultFontName Verdana"),
            QStringLiteral("DefaultFontName Times New Roman")}));
}

TEST_F(PreviewWindowTest, TheSelectedElementShowsItsOwnOptions)
{
    window.initialize();
    toDrawingPage();
    const struct
    {
        const char *className;
        std::vector<int> shown;
    } kinds[] = {
        {"TWTEXT", {1, 2, 14}},
        {"twConstructionLineObject", {1, 2, 3, 4}},
        {"twPolygon", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
    };
    engine.borderColour = 0x008000; // green, button 3
    engine.fillColour = 0x00FFFF; // yellow, button 4
    engine.borderWidth = 3;
    engine.lineStyle = 5;
    engine.alpha = 140;
    engine.borderOn = false;
    engine.fontSize = 40;
    engine.text = QStringLiteral("Giebel");
    for (const auto &kind : kinds) {
        engine.className = QString::fromLatin1(kind.className);
        engine.since();
        engineHostHooks().OnElementSelected();
        for (int nr = 1; nr <= 14; ++nr) {
            const bool expected = std::find(kind.shown.begin(), kind.shown.end(), nr) != kind.shown.end();
            EXPECT_EQ(panelShown(nr), expected) << kind.className << " P" << nr;
        }
        // The border colour's button goes down and is the default; nothing
        // else goes back to the engine.
        EXPECT_TRUE(child<QAbstractButton>(QStringLiteral("LineColourSB3"))->isChecked());
        EXPECT_EQ(engine.since(),
            (QStringList {QStringLiteral("DefaultBorderColor 008000"), QStringLiteral("SnapOn 6")}))
            << kind.className;
    }
    EXPECT_EQ(child<QComboBox>(QStringLiteral("TextgroesseCB"))->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("TextE"))->text(), QStringLiteral("Giebel"));
    EXPECT_EQ(child<QComboBox>(QStringLiteral("LinienstaerkeCB"))->currentIndex(), 2);
    // The combo has no entry for the clear pen: it shows none.
    EXPECT_EQ(child<QComboBox>(QStringLiteral("LinienartCB"))->currentIndex(), -1);
    EXPECT_TRUE(child<QAbstractButton>(QStringLiteral("FillColourSB4"))->isChecked());
    EXPECT_EQ(child<QSlider>(QStringLiteral("TransparenzTB"))->value(), 11);
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("RandCB"))->isChecked());

    // Back on the drawing page every option shows again.
    engineHostHooks().OnAllElementsDeselected();
    for (int nr = 1; nr <= 14; ++nr)
        EXPECT_TRUE(panelShown(nr)) << nr;
}

TEST_F(PreviewWindowTest, ToolButtonsChooseTheCommandAndReleaseCancelsIt)
{
    window.initialize();
    toDrawingPage();
    const std::pair<const char *, const char *> tools[]
        = {{"LinieSB", "Line"}, {"PolygonSB", "Polygon"}, {"KreisSB", "Circle"}, {"BogenSB", "Arc"},
            {"Rechteck2PSB", "Rectangle2P"}, {"MaszLinieSB", "DimensionLine"}};
    for (const auto &[name, command] : tools) {
        engine.since();
        button(QString::fromLatin1(name))->click();
        EXPECT_EQ(engine.since(),
            (QStringList {
                QStringLiteral("Ortho 0"), QStringLiteral("SnapOn 6"), QString::fromLatin1(command)}))
            << name;
    }
    // The text tool: orthogonal on, no snapping; the previous tool goes up
    // without cancelling anything.
    QToolButton *text = button(QStringLiteral("TextSB"));
    text->click();
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("Ortho 1"), QStringLiteral("SnapOff"), QStringLiteral("Text")}));
    int down = 0;
    for (const char *name :
        {"LinieSB", "PolygonSB", "KreisSB", "BogenSB", "Rechteck2PSB", "MaszLinieSB", "TextSB"})
        down += button(QString::fromLatin1(name))->isChecked();
    EXPECT_EQ(down, 1);
    text->click();
    EXPECT_FALSE(text->isChecked());
    EXPECT_EQ(engine.since(), QStringList {QStringLiteral("ResetOrtho")});
}

TEST_F(PreviewWindowTest, OptionsSetDefaultsAndSelectionOnTheDrawingPageAndOnlyTheSelectionOnChange)
{
    window.initialize();
    toDrawingPage();
    engine.since();
    button(QStringLiteral("LineColourSB1"))->click();
    button(QStringLiteral("FillColourSB6"))->click();
    child<QComboBox>(QStringLiteral("LinienstaerkeCB"))->setCurrentIndex(2);
    child<QComboBox>(QStringLiteral("LinienartCB"))->setCurrentIndex(1);
    child<QComboBox>(QStringLiteral("TextgroesseCB"))->setCurrentIndex(2);
    child<QCheckBox>(QStringLiteral("RandCB"))->setChecked(false);
    auto *textEdit = child<QLineEdit>(QStringLiteral("TextE"));
    textEdit->setFocus();
    textEdit->clear();
    emit textEdit->textEdited(QStringLiteral("Süd"));
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("DefaultBorderColor 0000ff"), QStringLiteral("BorderColor 0000ff"),
            QStringLiteral("DefaultFillColor 808080"), QStringLiteral("FillColor 808080"),
            QStringLiteral("DefaultBorderWidth 3"), QStringLiteral("BorderWidth 3"),
            QStringLiteral("DefaultLineStyle 1"), QStringLiteral("LineStyle 1"),
            QStringLiteral("DefaultFontSize 64 2"), QStringLiteral("FontSize 64"),
            QStringLiteral("DefaultBorderOn 0"), QStringLiteral("BorderOn 0"), QStringLiteral("Text Süd")}));

    engine.className = QStringLiteral("twPolygon");
    engineHostHooks().OnElementSelected();
    engine.since();
    button(QStringLiteral("LineColourSB2"))->click();
    button(QStringLiteral("FillColourSB4"))->click();
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("BorderColor ff0000"), QStringLiteral("FillColor 00ffff")}));
}

TEST_F(PreviewWindowTest, TheSliderFromSixteenOnForcesAndLocksTheBorder)
{
    window.initialize();
    toDrawingPage();
    auto *slider = child<QSlider>(QStringLiteral("TransparenzTB"));
    auto *border = child<QCheckBox>(QStringLiteral("RandCB"));
    border->setChecked(false);
    engine.since();
    slider->setValue(16);
    EXPECT_TRUE(border->isChecked());
    EXPECT_FALSE(border->isEnabled());
    EXPECT_EQ(slider->toolTip(), QStringLiteral("80%"));
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("DefaultBorderOn 1"), QStringLiteral("BorderOn 1"),
            QStringLiteral("DefaultAlpha 204"), QStringLiteral("Alpha 204")}));
    slider->setValue(20);
    EXPECT_FALSE(border->isEnabled());
    slider->setValue(15);
    EXPECT_TRUE(border->isEnabled());
    EXPECT_TRUE(border->isChecked());
    engine.since();
    // Releasing sets the alpha again and renders the selection.
    emit slider->sliderReleased();
    EXPECT_EQ(engine.since(), (QStringList {QStringLiteral("Alpha 191.25"), QStringLiteral("RenderActive")}));
}

TEST_F(PreviewWindowTest, CursorButtonsMoveByTheStepAndZoomAndRenderButtonsCallTheEngine)
{
    window.initialize();
    toDrawingPage();
    engine.className = QStringLiteral("twLinie");
    engineHostHooks().OnElementSelected();
    engine.since();
    for (const auto &[step, n] :
        {std::pair {"SchrittKleinRB", 1}, {"SchrittMittelRB", 5}, {"SchrittGrossRB", 10}}) {
        child<QRadioButton>(QString::fromLatin1(step))->click();
        for (const char *cursor : {"CursorUpSB", "CursorDownSB", "CursorLeftSB", "CursorRightSB"})
            button(QString::fromLatin1(cursor))->click();
        EXPECT_EQ(engine.since(),
            (QStringList {QStringLiteral("MoveDistance %1").arg(n), QStringLiteral("MoveUp %1").arg(n),
                QStringLiteral("MoveDown %1").arg(n), QStringLiteral("MoveLeft %1").arg(n),
                QStringLiteral("MoveRight %1").arg(n)}));
    }
    button(QStringLiteral("LoeschenSB"))->click();
    button(QStringLiteral("DeselektierenSB"))->click();
    EXPECT_EQ(engine.since(), (QStringList {QStringLiteral("Delete"), QStringLiteral("ESC")}));

    for (const char *name :
        {"ZoomPlus2SB", "ZoomMinus2SB", "Zoom100SB", "RenderLineSB", "RenderColorSB", "RenderPresentationSB"})
        button(QString::fromLatin1(name))->click();
    EXPECT_EQ(engine.since(),
        (QStringList {QStringLiteral("ZoomIn"), QStringLiteral("ZoomOut"), QStringLiteral("ZoomFit"),
            QStringLiteral("RenderLine"), QStringLiteral("RenderColor"),
            QStringLiteral("RenderPresentation")}));
}

TEST_F(PreviewWindowTest, ZoomOnThePicturePageWaitsForTheFitTimer)
{
    run(files, files, files, false, {}, 0, [&] {
        window.show();
        TImageEnVect *surface = window.paintbox();
        surface->resize(400, 300);
        window.FitTick();
        ASSERT_FALSE(window.fitTimerActive());
        const double fit = surface->Zoom();
        button(QStringLiteral("ZoomPlusSB"))->click();
        EXPECT_NEAR(surface->Zoom(), fit * 1.1, 1e-9);
        button(QStringLiteral("ZoomMinusSB"))->click();
        button(QStringLiteral("ZoomMinusSB"))->click();
        EXPECT_NEAR(surface->Zoom(), fit / 1.1, 1e-9);
        button(QStringLiteral("ZoomOriginalSB"))->click();
        EXPECT_NEAR(surface->Zoom(), surface->FitZoom(), 1e-9);
        // While the timer runs the buttons are ignored; its tick fits.
        window.resize(900, 700);
        ASSERT_TRUE(window.fitTimerActive());
        surface->setZoom(33);
        button(QStringLiteral("ZoomPlusSB"))->click();
        EXPECT_EQ(surface->Zoom(), 33);
        window.FitTick();
        EXPECT_FALSE(window.fitTimerActive());
        EXPECT_NEAR(surface->Zoom(), surface->FitZoom(), 1e-9);
        EXPECT_EQ(button(QStringLiteral("ZoomPlusSB"))->text(), QStringLiteral("Zoom +"));
        EXPECT_EQ(button(QStringLiteral("ZoomOriginalSB"))->text(), QStringLiteral("Zoom 100%"));
        EXPECT_EQ(button(QStringLiteral("ZoomMinusSB"))->text(), QStringLiteral("Zoom -"));
    });
}

TEST_F(PreviewWindowTest, PictureChoiceMemoAndNavigation)
{
    const QString thumbA = make(QStringLiteral("a_thumb.jpg"), 64, 48);
    const QString thumbB = make(QStringLiteral("b_thumb.jpg"), 64, 40);
    // Lists of equal length: the full-size picture, with its project file.
    QStringList sketches = {dir.filePath(QStringLiteral("a.xml")), dir.filePath(QStringLiteral("b.xml")),
        dir.filePath(QStringLiteral("c.xml"))};
    QStringList seen;
    EXPECT_TRUE(run(files, files, files, false, sketches, -1, [&] {
        EXPECT_EQ(window.pictureNr(), 0);
        seen.append(engine.all.filter(QStringLiteral("loadPicture")).join(u';'));
        const QStringList memo = window.memoText().split(u'\n');
        ASSERT_EQ(memo.size(), 3);
        EXPECT_EQ(memo.at(0), QStringLiteral("1/3 - a.jpg"));
        EXPECT_TRUE(memo.at(1).startsWith(QStringLiteral("120 x 90 Pixel - "))) << memo.at(1).toStdString();
        EXPECT_TRUE(memo.at(1).endsWith(QStringLiteral("KB")) || memo.at(1).endsWith(QStringLiteral("Byte")));
        EXPECT_EQ(memo.at(2), QStringLiteral(" , "));
        auto *memoBox = child<QPlainTextEdit>(QStringLiteral("TagpeekMemo"));
        EXPECT_TRUE(memoBox->isReadOnly());
        EXPECT_FALSE(memoBox->isEnabled());
        EXPECT_TRUE(button(QStringLiteral("PageNextSB"))->isEnabled());
        // Next steps down and wraps to the last; previous steps up.
        const std::pair<const char *, int> steps[]
            = {{"PageNextSB", 2}, {"PageNextSB", 1}, {"PagePrevSB", 2}, {"PagePrevSB", 0}, {"PagePrevSB", 1}};
        for (const auto &[name, nr] : steps) {
            button(QString::fromLatin1(name))->click();
            EXPECT_EQ(window.pictureNr(), nr) << name;
        }
        EXPECT_TRUE(window.memoText().startsWith(QStringLiteral("2/3 - b.jpg")));
    }));
    EXPECT_EQ(engine.all.filter(QStringLiteral("loadPicture")),
        (QStringList {QStringLiteral("loadPicture a.jpg | a.xml"),
            QStringLiteral("loadPicture c.jpg | c.xml"), QStringLiteral("loadPicture b.jpg | b.xml"),
            QStringLiteral("loadPicture c.jpg | c.xml"), QStringLiteral("loadPicture a.jpg | a.xml"),
            QStringLiteral("loadPicture b.jpg | b.xml")}));

    // More thumbnails than full-size pictures: the thumbnail, without a
    // project file; the start index is kept.
    engine.clear();
    EXPECT_FALSE(run(files.mid(0, 1), {}, {thumbA, thumbB}, false, sketches, 1, {}, QDialog::Rejected));
    EXPECT_EQ(engine.all.filter(QStringLiteral("loadPicture")),
        QStringList {QStringLiteral("loadPicture b_thumb.jpg | ")});

    // One picture: both page buttons off.
    run(files.mid(0, 1), {}, files.mid(0, 1), false, {}, -1, [&] {
        EXPECT_FALSE(button(QStringLiteral("PageNextSB"))->isEnabled());
        EXPECT_FALSE(button(QStringLiteral("PagePrevSB"))->isEnabled());
        button(QStringLiteral("PagePrevSB"))->click();
        EXPECT_EQ(window.pictureNr(), 0);
    });

    // No thumbnails: nothing is shown and the answer is false.
    engine.clear();
    prompts->asked.clear();
    EXPECT_FALSE(run(files, files, {}, false, {}, 0));
    EXPECT_TRUE(engine.all.filter(QStringLiteral("loadPicture")).isEmpty());
    EXPECT_TRUE(prompts->asked.isEmpty());
    EXPECT_EQ(engine.calls, (QStringList {QStringLiteral("init"), QStringLiteral("deinit")}));
}

TEST_F(PreviewWindowTest, TheInformationPageShowsTheExifFieldsAndHidesCheckOutDetailsForTheDatabase)
{
    const QString tagged = make(QStringLiteral("tagged.jpg"), 200, 150, 1);
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    run({tagged, missing}, {}, {tagged, missing}, false, {}, 0, [&] {
        EXPECT_EQ(window.infoValue(QStringLiteral("cameramodel")), QStringLiteral("Testkamera"));
        EXPECT_EQ(window.infoValue(QStringLiteral("width")), QStringLiteral("200 Pixel"));
        EXPECT_EQ(window.infoValue(QStringLiteral("height")), QStringLiteral("150 Pixel"));
        EXPECT_EQ(window.infoValue(QStringLiteral("dimensions")), QStringLiteral("150 x 200"));
        EXPECT_EQ(window.infoValue(QStringLiteral("name")), QStringLiteral("tagged.jpg"));
        EXPECT_EQ(window.infoValue(QStringLiteral("folder")), QFileInfo(tagged).absolutePath());
        EXPECT_FALSE(window.infoValue(QStringLiteral("changed")).isEmpty());
        const qint64 size = QFileInfo(tagged).size();
        EXPECT_TRUE(window.infoValue(QStringLiteral("size"))
                        .startsWith(QLocale().toString(size) + QStringLiteral(" Byte ( ")));
        // Fields the picture lacks stay empty.
        for (const char *key : {"title", "fnumber", "exposuretime", "focallength", "artist"})
            EXPECT_TRUE(window.infoValue(QString::fromLatin1(key)).isEmpty()) << key;
        EXPECT_TRUE(window.memoText().endsWith(QStringLiteral("Testkamera , ")));
        // A picture that is not there: the engine is still asked, the memo
        // stays empty.
        button(QStringLiteral("PageNextSB"))->click();
        EXPECT_EQ(engine.all.filter(QStringLiteral("loadPicture")).last(),
            QStringLiteral("loadPicture gone.jpg | "));
        EXPECT_TRUE(window.memoText().isEmpty());
        EXPECT_TRUE(window.infoValue(QStringLiteral("name")).isEmpty());
    });
    run({tagged}, {}, {tagged}, true, {}, 0, [&] {
        EXPECT_EQ(window.infoValue(QStringLiteral("name")), QStringLiteral("tagged.jpg"));
        for (const char *key : {"folder", "created", "changed"})
            EXPECT_TRUE(window.infoValue(QString::fromLatin1(key)).isEmpty()) << key;
    });
}

TEST_F(PreviewWindowTest, AcceptingAProjectPictureRewritesItsCopiesBesideAndKeepsTheOriginal)
{
    const QString small = make(QStringLiteral("a_small.jpg"), 800, 600);
    const QString thumb = make(QStringLiteral("a_thumb.jpg"), 128, 96);
    const QString smallB = make(QStringLiteral("b_small.jpg"), 800, 500);
    const QString thumbB = make(QStringLiteral("b_thumb.jpg"), 128, 80);
    const QString sketch = dir.filePath(QStringLiteral("velunorPrj_a.xml"));
    const QByteArray original = ReadBytes(files.at(0));
    const QByteArray smallBefore = ReadBytes(small);
    EXPECT_TRUE(run(files.mid(0, 2), {small, smallB}, {thumb, thumbB}, true,
        {sketch, dir.filePath(QStringLiteral("b.xml"))}, 0, [&] {
            toDrawingPage();
            EXPECT_EQ(pc()->count(), 1);
            engine.since();
            button(QStringLiteral("ProjektanlegenSB"))->click();
            EXPECT_EQ(pc()->count(), 3);
            EXPECT_EQ(pc()->currentWidget()->objectName(), QStringLiteral("BildTS"));
            EXPECT_TRUE(window.saveRequested());
            EXPECT_EQ(ReadBytes(small), smallBefore); // written when the picture is left
            button(QStringLiteral("PageNextSB"))->click();
        }));
    EXPECT_TRUE(updated);
    const QStringList saves = engine.all.filter(QStringLiteral("save"));
    EXPECT_EQ(saves,
        (QStringList {QStringLiteral("saveProject"), QStringLiteral("save .a_small.renew.jpg 800x600 q100 0"),
            QStringLiteral("save .a_thumb.renew.jpg 128x96 q100 0")}));
    EXPECT_EQ(ReadImage(ReadBytes(small)).size(), QSize(800, 600));
    const auto magenta = [](const QColor &c) { return c.red() > 240 && c.green() < 16 && c.blue() > 240; };
    EXPECT_TRUE(magenta(ReadImage(ReadBytes(small)).pixelColor(400, 300)));
    EXPECT_TRUE(magenta(ReadImage(ReadBytes(thumb)).pixelColor(10, 10)));
    EXPECT_TRUE(QFileInfo::exists(sketch));
    EXPECT_EQ(ReadBytes(files.at(0)), original);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".*renew*")}, QDir::Files | QDir::Hidden).size(), 0);

    // A failed write keeps the old copy.
    engine.saveSucceeds = false;
    const QByteArray smallNow = ReadBytes(small);
    run(files.mid(0, 1), {small}, {thumb}, true, {sketch}, 0,
        [&] { button(QStringLiteral("ProjektanlegenSB"))->click(); });
    EXPECT_EQ(ReadBytes(small), smallNow);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".*renew*")}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(PreviewWindowTest, PicturesOutsideTheDatabaseAreOnlyShown)
{
    QMap<QString, QByteArray> before;
    for (const QString &file : QDir(dir.path()).entryList(QDir::Files))
        before.insert(file, ReadBytes(dir.filePath(file)));
    for (const char *where : {"drawing", "picture"}) {
        EXPECT_TRUE(run(files, files, files, false, {}, 0, [&] {
            if (QByteArray(where) == "drawing") {
                toDrawingPage();
                button(QStringLiteral("LinieSB"))->click();
                button(QStringLiteral("ProjektanlegenSB"))->click();
                button(QStringLiteral("PageNextSB"))->click();
            }
            button(QStringLiteral("ProjektanlegenSB"))->click();
        }));
        EXPECT_FALSE(updated) << where;
    }
    EXPECT_TRUE(engine.all.filter(QStringLiteral("save")).isEmpty());
    QMap<QString, QByteArray> after;
    for (const QString &file : QDir(dir.path()).entryList(QDir::Files))
        after.insert(file, ReadBytes(dir.filePath(file)));
    EXPECT_EQ(after, before);
}

TEST_F(PreviewWindowTest, ClosingTheDrawingPageWithChangesAsks)
{
    const QString small = make(QStringLiteral("a_small.jpg"), 800, 600);
    const QString thumb = make(QStringLiteral("a_thumb.jpg"), 128, 96);
    const QByteArray smallBefore = ReadBytes(small);
    EXPECT_TRUE(run(files.mid(0, 1), {small}, {thumb}, true, {dir.filePath(QStringLiteral("a.xml"))}, 0, [&] {
        window.show();
        toDrawingPage();
        engine.projectChanged = true;
        prompts->buttons = {QMessageBox::Cancel};
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(prompts->asked.size(), 2);
        EXPECT_EQ(prompts->asked.last().text, QStringLiteral("Aktuelles Projekt speichern?"));
        EXPECT_EQ(prompts->asked.last().caption, QStringLiteral("Bestätigung"));
        prompts->buttons = {QMessageBox::No};
        EXPECT_TRUE(window.close());
    }));
    EXPECT_FALSE(updated);
    EXPECT_TRUE(engine.all.filter(QStringLiteral("save")).isEmpty());
    EXPECT_EQ(ReadBytes(small), smallBefore);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a.xml"))));

    // Yes accepts; without changes nothing is asked.
    prompts->asked.clear();
    run(files.mid(0, 1), {small}, {thumb}, true, {dir.filePath(QStringLiteral("a.xml"))}, 0, [&] {
        window.show();
        toDrawingPage();
        prompts->buttons = {QMessageBox::Yes};
        EXPECT_TRUE(window.close());
    });
    EXPECT_TRUE(updated);
    engine.projectChanged = false;
    prompts->asked.clear();
    run(files.mid(0, 1), {small}, {thumb}, true, {}, 0, [&] {
        window.show();
        toDrawingPage();
        EXPECT_TRUE(window.close());
    });
    EXPECT_EQ(prompts->asked.size(), 1); // the window itself
    EXPECT_FALSE(updated);
}

TEST_F(PreviewWindowTest, CancelOnTheDrawingPageReloadsThePictureAndDropsTheChanges)
{
    run(files, files, files, true, {}, 0, [&] {
        toDrawingPage();
        engine.since();
        button(QStringLiteral("PrgrEndeSB"))->click();
        EXPECT_FALSE(window.saveRequested());
        EXPECT_EQ(pc()->count(), 3);
        const QStringList after = engine.since();
        EXPECT_EQ(after.first(), QStringLiteral("ESC"));
        EXPECT_EQ(after.filter(QStringLiteral("loadPicture a.jpg")).size(), 1);
        // Off the drawing page it closes with OK, saving nothing.
        button(QStringLiteral("PrgrEndeSB"))->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    });
    EXPECT_FALSE(updated);
}

TEST_F(PreviewWindowTest, ShotsOfThePages)
{
    const QString tagged = make(QStringLiteral("tagged.jpg"), 640, 480, 1);
    run({tagged, files.at(0)}, {}, {tagged, files.at(0)}, false, {}, 0, [&] {
        window.show();
        window.FitTick();
        EXPECT_TRUE(SaveTestShot(window, QStringLiteral("preview_bild")));
        pc()->setCurrentIndex(1);
        EXPECT_TRUE(SaveTestShot(window, QStringLiteral("preview_bildinformationen")));
        toDrawingPage();
        EXPECT_TRUE(SaveTestShot(window, QStringLiteral("preview_zeichnen")));
        engine.className = QStringLiteral("twPolygon");
        engineHostHooks().OnElementSelected();
        EXPECT_TRUE(SaveTestShot(window, QStringLiteral("preview_aendern")));
    });
}

TEST_F(PreviewWindowTest, RenewedCopiesKeepThePicturesProportions)
{
    // Portrait, landscape and a long strip, each in the 800 x 600 and
    // 128 x 128 boxes as at check-in.
    const struct
    {
        QString file;
        const char *small;
        const char *thumb;
    } cases[] = {
        {files.at(2), "450x600", "96x128"},
        {files.at(1), "800x500", "128x80"},
        {make(QStringLiteral("strip.png"), 400, 100), "800x200", "128x32"},
    };
    for (const auto &c : cases) {
        const QString base = QFileInfo(c.file).completeBaseName();
        const QString small = make(base + QStringLiteral("_small.jpg"), 20, 20);
        const QString thumb = make(base + QStringLiteral("_thumb.jpg"), 20, 20);
        engine.clear();
        run({c.file}, {small}, {thumb}, true, {}, 0,
            [&] { button(QStringLiteral("ProjektanlegenSB"))->click(); });
        const QStringList saves = engine.all.filter(QStringLiteral("save ."));
        ASSERT_EQ(saves.size(), 2) << base.toStdString();
        EXPECT_TRUE(saves.at(0).contains(QString::fromLatin1(c.small))) << saves.at(0).toStdString();
        EXPECT_TRUE(saves.at(1).contains(QString::fromLatin1(c.thumb))) << saves.at(1).toStdString();
    }
}
