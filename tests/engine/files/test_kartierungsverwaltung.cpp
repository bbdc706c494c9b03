#include "engine/files/Kartierungsverwaltung.h"

#include "engine/files/Settings.h"
#include "engine/files/Texture.h"
#include "engine/view/ProjectManagement.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MappingManager, SpecialNumbers)
{
    vx09Kartierungsverwaltung manager;
    EXPECT_EQ(manager.getUniqueMappingNr(), 125);
    manager.SonderKartLoaded(130);
    EXPECT_EQ(manager.getUniqueMappingNr(), 131);
    EXPECT_EQ(manager.AnzahlKartierungen(), 128);
    EXPECT_TRUE(manager.isSonderKartierungNr(130));
    EXPECT_FALSE(manager.isSonderKartierungNr(124));

    // The later of two equal numbers goes; a freed number is not reused
    // while a larger one is in use.
    manager.SonderKartLoaded(125);
    manager.deleteSonderKartNr(125);
    EXPECT_EQ(manager.specialMappingNrs(), (std::vector<int> {125, 130, 131}));
    manager.deleteSonderKartNr(130);
    manager.deleteSonderKartNr(999);
    EXPECT_EQ(manager.getUniqueMappingNr(), 132);
    manager.resetCards();
    EXPECT_EQ(manager.getUniqueMappingNr(), 125);
}

TEST(MappingManager, TableEntriesWithTheirFixedAppearances)
{
    vx09Kartierungsverwaltung manager;
    MKartierungEintrag wall;
    wall.GDIDisplay.Fuellfarbe = 0x00FF00;
    wall.GDIDisplay.Fuellmuster = Qt::CrossPattern;
    wall.TransparentDisplay.Alpha = 90;
    wall.TransparentDisplay.Brightness = 128;
    manager.SetKartierung(105, wall);
    MKartierungEintrag shutter;
    shutter.CommonData.Nr = 114;
    shutter.CommonData.Randfarbe = 0x0000FF;
    shutter.GDIDisplay.Fuellfarbe = 0xFF0000;
    manager.SetKartierung(114, shutter);
    const MKartierungEintrag shown = manager.GetKartierung(114);
    EXPECT_EQ(shown.GDIDisplay, wall.GDIDisplay);
    EXPECT_EQ(shown.TransparentDisplay, wall.TransparentDisplay);
    EXPECT_EQ(shown.CommonData, shutter.CommonData);

    MKartierungEintrag window;
    window.GDIDisplay.Fuellmuster = Qt::SolidPattern;
    window.TextureDisplay.TextureIDREF = 4;
    manager.SetKartierung(106, window);
    EXPECT_EQ(manager.GetKartierung(106).TextureDisplay.TextureIDREF, -1);
    EXPECT_EQ(manager.GetKartierung(106).GDIDisplay.Fuellmuster, Qt::NoBrush);

    EXPECT_EQ(manager.GetKartierung(200).CommonData.Nr, 200);
    manager.SetKartierung(-1, window);
    manager.SetKartierung(125, window);
}

TEST(MappingManager, EmptySpecialMapping)
{
    const MKartierungEintrag k = vx09Kartierungsverwaltung::emptySpecialMapping();
    EXPECT_EQ(k.CommonData.Nr, -1);
    EXPECT_TRUE(k.CommonData.iswriteable);
    EXPECT_TRUE(k.CommonData.RandAn);
    EXPECT_TRUE(k.GDIDisplay.FuellungAn);
    EXPECT_EQ(k.GDIDisplay.Fuellfarbe, 0xFFFFFF);
    EXPECT_EQ(k.TransparentDisplay.Brightness, 128);
    EXPECT_EQ(k.TransparentDisplay.Alpha, 255);
}

#include "engine/control/frontend/FrontEndClass.h"
#include "engine/view/ProjectManagement.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;

TEST(MappingManager, NumbersThatNoElementCarriesAnswerAnEmptySpecialMapping)
{
    vx09Kartierungsverwaltung manager;
    for (int nr : {-5, 125, 200}) {
        MKartierungEintrag expected = vx09Kartierungsverwaltung::emptySpecialMapping();
        expected.CommonData.Nr = nr;
        EXPECT_EQ(manager.GetKartierung(nr), expected) << nr;
    }
}

TEST(MappingManager, StandardNames)
{
    const std::pair<int, const char *> cases[] = {{-1, "Standard"}, {19, "Standard"},
        {0, "Kalibrierung (Hilfslinien)"}, {17, "Messebene über Raster"}, {30, "Darstellung 1"},
        {38, "Darstellung 9"}, {40, "Sonnenkollektor"}, {41, "Konstruktionsgruppe 2"},
        {48, "Konstruktionsgruppe 9"}, {86, "Tür (Abbruch)"}, {110, "Dach / Solar"}, {114, "Rolladenkasten"},
        {115, "individuelle Darstellung"}, {500, "individuelle Darstellung"}};
    for (const auto &[nr, name] : cases)
        EXPECT_EQ(vx09Kartierungsverwaltung::GetStdNameOfKartierung(nr), QString::fromUtf8(name)) << nr;
    EXPECT_EQ(vx09Kartierungsverwaltung::GetObjectNameOfKartierung(QStringLiteral("Wand")), QString());
    EXPECT_EQ(vx09Kartierungsverwaltung::GetObjectNameOfKartierung(QStringLiteral("Küche")),
        QStringLiteral("Küche"));
}

TEST(MappingManager, KindsByNumber)
{
    EXPECT_TRUE(vx09Kartierungsverwaltung::isFlaechenKart(30));
    EXPECT_FALSE(vx09Kartierungsverwaltung::isFlaechenKart(39));
    EXPECT_TRUE(vx09Kartierungsverwaltung::isLineKart(48));
    EXPECT_TRUE(vx09Kartierungsverwaltung::isSolarKart(3));
    EXPECT_FALSE(vx09Kartierungsverwaltung::isSolarKart(114));
    EXPECT_TRUE(vx09Kartierungsverwaltung::isFassadenKart(115));
    EXPECT_FALSE(vx09Kartierungsverwaltung::isFassadenKart(108));
    EXPECT_TRUE(vx09Kartierungsverwaltung::is3DKart(95));
}

namespace {

class ButtonFrontEnd : public twFrontEndClass
{
public:
    int getAreaMappingNr() const override { return 33; }
    int getLineMappingNr() const override { return 44; }
    int getSolarDachNr() const override { return 109; }
    int getSolarModulNr() const override { return 112; }
    const QObject *GetActiveSender() const override { return active; }
    bool isFassadenCommand(const QObject *o) const override { return o == &facade; }
    bool isSolarCommand(const QObject *o) const override { return o == &solar; }
    bool isAssistentCommand(const QObject *o) const override { return o == &assistant; }
    bool isObjectiveCorrectorCommand(const QObject *o) const override { return o == &corrector; }
    IEVect_vx10Command getCommand(const QObject *) const override { return command; }

    QObject facade, solar, assistant, corrector, other;
    const QObject *active = nullptr;
    IEVect_vx10Command command = IEVect_vx10Command::vx10_unbekannt;
};

struct FrontEndGuard
{
    FrontEndGuard()
    {
        frontEnd = static_cast<ButtonFrontEnd *>(InstallFrontEnd(std::make_unique<ButtonFrontEnd>()));
    }
    ~FrontEndGuard() { FreeFrontEnd(); }
    ButtonFrontEnd *frontEnd;
};

} // namespace

TEST(MappingManager, CurrentMappingOfANewElement)
{
    FrontEndGuard guard;
    ButtonFrontEnd &fe = *guard.frontEnd;
    vx09Kartierungsverwaltung manager;
    EXPECT_EQ(
        manager.GetCurrentMapping(MRaumElemente::reCalibration, MElementKategorie::KatProgrammSteuerung), 2);
    EXPECT_EQ(manager.GetCurrentMapping(MRaumElemente::reLinie, MElementKategorie::KatKonstruktion), 44);
    EXPECT_EQ(manager.GetCurrentMapping(MRaumElemente::reViereck, MElementKategorie::KatFlaechensucher), 33);
    EXPECT_EQ(manager.GetCurrentMapping(MRaumElemente::reViereck, MElementKategorie::KatFassade), -1);

    using C = IEVect_vx10Command;
    struct Case
    {
        const QObject *button;
        C command;
        int mapping;
    } cases[] = {
        {&fe.facade, C::vx10_HFWandPolygon, 105},
        {&fe.facade, C::vx10_HFFensterhalbKreis, 106},
        {&fe.facade, C::vx10_HFTuerPolygon, 107},
        {&fe.facade, C::vx10_HFDachRechteck, 109},
        {&fe.facade, C::vx10_HFRolladenkasten, 114},
        {&fe.facade, C::vx10_HFFensterfasche, -1},
        {&fe.solar, C::vx10_SoDachPolygon, 109},
        {&fe.solar, C::vx10_SoModuleOcclusion, 112},
        {&fe.assistant, C::vx10_KonstruktionslinieObjektivkorrektur, 65},
        {&fe.corrector, C::vx10_KonstruktionslinieObjektivkorrektur, 67},
        {&fe.other, C::vx10_HFWandPolygon, -1},
    };
    for (const Case &c : cases) {
        fe.active = c.button;
        fe.command = c.command;
        EXPECT_EQ(
            manager.GetCurrentMapping(MRaumElemente::reViereck, MElementKategorie::KatFassade), c.mapping)
            << int(c.command);
    }
    EXPECT_EQ(manager.getFassadenBauteileCommandCard(C::vx10_HFFensterfasche), 115);
}

TEST(MappingManager, AlphaChangeReachesOnlyTransparentMappings)
{
    vx09Kartierungsverwaltung manager;
    manager.Mapping[30].CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
    manager.Mapping[31].CommonData.DisplayMode = MKartierungEintragDisplayMode::TextureView;
    manager.Mapping[31].TransparentDisplay.Alpha = 12;
    manager.Mapping[106].TextureDisplay.TextureIDREF = 3;
    manager.MappingsAlphaChanged(80);
    EXPECT_EQ(manager.Mapping[30].TransparentDisplay.Alpha, 80);
    EXPECT_EQ(manager.Mapping[31].TransparentDisplay.Alpha, 255);
    EXPECT_EQ(manager.Mapping[0].TransparentDisplay.Alpha, 255);
    EXPECT_EQ(manager.Mapping[106].TextureDisplay.TextureIDREF, -1) << "stored as GetKartierung shows it";
}

TEST(MappingManager, ReferenceTableAndShutterBox)
{
    vx09Kartierungsverwaltung manager;
    manager.Mapping[105].CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
    manager.Mapping[105].GDIDisplay.Fuellfarbe = 0x123456;
    manager.loadMappings_postAction();
    EXPECT_EQ(manager.Mapping[114].CommonData.DisplayMode, MKartierungEintragDisplayMode::transparentView);
    EXPECT_EQ(manager.Mapping[114].GDIDisplay.Fuellfarbe, 0x123456);
    manager.setOrigMappings();
    EXPECT_FALSE(manager.Mappingdiffers(5));
    manager.Mapping[5].CommonData.RandStaerke = 3;
    manager.Mapping[6].CommonData.FontSize = 40; // not compared
    EXPECT_TRUE(manager.Mappingdiffers(5));
    EXPECT_FALSE(manager.Mappingdiffers(6));
    manager.restoreOrigMappings();
    EXPECT_FALSE(manager.Mappingdiffers(5));
}

namespace {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

MKartierungEintrag redArea()
{
    MKartierungEintrag k;
    k.CommonData.Nr = 30;
    k.CommonData.Randfarbe = 0x000000;
    k.GDIDisplay.Fuellfarbe = 0x0000FF; // red
    k.GDIDisplay.Fuellmuster = Qt::SolidPattern;
    return k;
}

} // namespace

TEST(MappingSamples, SelectedAreaSampleHasADottedFrame)
{
    QImage image = blank(29, 29);
    {
        QPainter p(&image);
        vx09Kartierungsverwaltung::DrawKartierung2Canvas(
            p, 29, 29, 3, 3, 23, 23, redArea(), true, true, false, 0xFFFFFF);
    }
    // Black on every second pixel of the outer border, white between.
    for (int x = 0; x < 29; ++x) {
        EXPECT_EQ(image.pixel(x, 0), x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x;
        EXPECT_EQ(image.pixel(0, x), x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x;
    }
    // The sample grew by 2: its outline inset by 1 at (2, 2), red inside.
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(14, 14), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 14), qRgb(255, 255, 255)) << "the sample's own background";

    // Not selected: the whole field in the background colour, no frame.
    QImage plain = blank(29, 29);
    {
        QPainter p(&plain);
        vx09Kartierungsverwaltung::DrawKartierung2Canvas(
            p, 29, 29, 3, 3, 23, 23, redArea(), false, true, false, 0xCDE3FF);
    }
    EXPECT_EQ(plain.pixel(0, 0), qRgb(0xFF, 0xE3, 0xCD));
    EXPECT_EQ(plain.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(plain.pixel(14, 14), qRgb(255, 0, 0));
    // No filling: the pattern is clear, the sample shows its background.
    QImage empty = blank(29, 29);
    {
        QPainter p(&empty);
        vx09Kartierungsverwaltung::DrawKartierung2Canvas(
            p, 29, 29, 3, 3, 23, 23, redArea(), false, false, false, 0xFFFFFF);
    }
    EXPECT_EQ(empty.pixel(14, 14), qRgb(255, 255, 255));
}

TEST(MappingSamples, LineSampleAndComboBoxItem)
{
    MKartierungEintrag line;
    line.CommonData.Randfarbe = 0x00FF00;
    QImage image = blank(29, 29);
    {
        QPainter p(&image);
        vx09Kartierungsverwaltung::DrawLineKartierung2Canvas(p, 29, 29, line, false, 0xD5E4F2);
    }
    EXPECT_EQ(image.pixel(1, 1), qRgb(0xF2, 0xE4, 0xD5));
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(26, 26), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(27, 27), qRgb(0xF2, 0xE4, 0xD5));

    QImage item = blank(200, 16);
    {
        QPainter p(&item);
        vx09Kartierungsverwaltung::DrawKartierungComboboxControl(
            p, QRect(0, 0, 200, 16), false, redArea(), true, false);
    }
    EXPECT_EQ(item.pixel(0, 0), qRgb(0, 0, 0)) << "1-pixel frame in the border colour";
    EXPECT_EQ(item.pixel(8, 8), qRgb(255, 0, 0));
    // The text "Darstellung 1 [30]" 2 pixels right of the sample.
    QImage expected = blank(200, 16);
    {
        QPainter p(&expected);
        p.setPen(QApplication::palette().color(QPalette::WindowText));
        p.drawText(
            QRect(18, 0, 182, 16), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Darstellung 1 [30]"));
    }
    EXPECT_EQ(item.copy(16, 0, 184, 16), expected.copy(16, 0, 184, 16));
    EXPECT_NE(expected.copy(16, 0, 184, 16), blank(184, 16));
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(item.pixel(16, y), qRgb(255, 255, 255));
        EXPECT_EQ(item.pixel(17, y), qRgb(255, 255, 255));
    }
}

TEST(MappingSamples, ToolFormButtons)
{
    // The samples at the size of the tool form's mapping pictures.
    vx09Kartierungsverwaltung manager;
    ASSERT_TRUE(
        manager.Load_Mappings_xml(QStringLiteral(QD_TEST_DATA_DIR "/../../data/mappings.xml"), nullptr));
    QWidget form;
    auto *layout = new QHBoxLayout(&form);
    auto add = [&](const QImage &image) {
        auto *label = new QLabel(&form);
        label->setPixmap(QPixmap::fromImage(image.scaled(58, 58)));
        layout->addWidget(label);
    };
    for (int n = 1; n <= 9; ++n)
        add(manager.MappingAreaImage(n, 30));
    for (int n = 1; n <= 9; ++n)
        add(manager.MappingLineImage(n, 40));
    for (int nr = 108; nr <= 113; ++nr)
        add(manager.MappingSolarImage(nr, 108));
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("mapping_tool_buttons")));
    const QImage first = manager.MappingAreaImage(1, 30);
    EXPECT_EQ(first.pixel(0, 0), qRgb(0, 0, 0)) << "the current area mapping is selected";
    EXPECT_EQ(manager.MappingAreaImage(2, 30).pixel(0, 0), qRgb(255, 255, 255));
}

#include "engine/model/ActiveList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/ZoomObject.h"

namespace {

class MappedElement : public twRoomelement
{
public:
    explicit MappedElement(int mapping) { setKartierungNr(mapping); }
    void referTo(const QUuid &guid) { SetreferencedElemGUID(guid); }
};

struct ProjectFixture
{
    ProjectFixture()
    {
        project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
        EXPECT_TRUE(project->initialize());
        room = project->CurrentWorkspace();
    }
    ~ProjectFixture() { FreeProjectManagement(); }
    MappedElement *add(int mapping)
    {
        auto element = std::make_unique<MappedElement>(mapping);
        MappedElement *raw = element.get();
        room->Add(std::move(element));
        return raw;
    }
    twProjectManagementClass *project = nullptr;
    twStructure *room = nullptr;
};

} // namespace

TEST(MappingManager, CardToChoiceIsOneUndoStepOverSelectionAndReferringElements)
{
    ProjectFixture f;
    vx09Kartierungsverwaltung &manager = *f.project->Kartierungsverwaltung();
    MappedElement *wall = f.add(31);
    MappedElement *special = f.add(32);
    MKartierungEintrag own = vx09Kartierungsverwaltung::emptySpecialMapping();
    own.GDIDisplay.Fuellfarbe = 0x00FF00;
    special->setzesonderKartierung(own);
    const int specialNr = special->getKartierungNr();
    ASSERT_GE(specialNr, 125);
    MappedElement *follows = f.add(31); // refers to wall, same mapping
    follows->referTo(wall->GUID());
    MappedElement *othersMapping = f.add(40); // refers to wall, another mapping
    othersMapping->referTo(wall->GUID());
    MappedElement *untouched = f.add(31);

    manager.CardToChoice(36); // nothing selected: nothing happens
    EXPECT_EQ(wall->getKartierungNr(), 31);
    EXPECT_EQ(f.project->GetCurrentUndoRedo()->getUndoCount(), 0);

    f.project->ActiveList()->Add(wall);
    f.project->ActiveList()->Add(special);
    manager.CardToChoice(36);
    for (MappedElement *changed : {wall, special, follows})
        EXPECT_EQ(changed->getKartierungNr(), 36);
    EXPECT_FALSE(special->hasSonderKartierung());
    EXPECT_FALSE(manager.isSonderKartierungNr(specialNr)) << "the special number was released";
    EXPECT_EQ(othersMapping->getKartierungNr(), 40);
    EXPECT_EQ(untouched->getKartierungNr(), 31);
    EXPECT_EQ(f.project->ActiveList()->Count(), 0) << "the selection is cleared";
    EXPECT_TRUE(f.project->DynamicSettings()->ProjectChanged());

    twUndoRedoObject *history = f.project->GetCurrentUndoRedo();
    ASSERT_EQ(history->getUndoCount(), 1);
    EXPECT_EQ(history->getUndoHint(), QStringLiteral("Eigenschaften ändern"));
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(wall->getKartierungNr(), 31);
    EXPECT_EQ(follows->getKartierungNr(), 31);
    ASSERT_TRUE(special->hasSonderKartierung());
    EXPECT_EQ(special->getKartierungNr(), specialNr);
    EXPECT_EQ(special->getsonderKartierung().GDIDisplay.Fuellfarbe, 0x00FF00);
    EXPECT_TRUE(manager.isSonderKartierungNr(specialNr));
    ASSERT_TRUE(history->Redo());
    EXPECT_EQ(special->getKartierungNr(), 36);
    EXPECT_EQ(follows->getKartierungNr(), 36);

    // A combo box's current item carries the number; none gives 19.
    QComboBox combo;
    combo.addItem(QStringLiteral("Darstellung 4"), 33);
    f.project->ActiveList()->Add(untouched);
    manager.CardByControlToChoice(&combo);
    EXPECT_EQ(untouched->getKartierungNr(), 33);
    f.project->ActiveList()->Add(untouched);
    QObject noCombo;
    manager.CardByControlToChoice(&noCombo);
    EXPECT_EQ(untouched->getKartierungNr(), 19);
}

TEST(MappingSamples, ATextureMappingShowsItsTextureInAWhiteFrame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("gruen.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    ASSERT_TRUE(picture.save(file));
    CreateSettings();
    twProjectManagementClass *project = CreateProjectManagement();
    project->Textures().Add(std::make_unique<vmTextureClass>(3, QStringLiteral("Gras"), file));

    MKartierungEintrag k = redArea();
    k.TextureDisplay.TextureIDREF = 3;
    QImage image = blank(29, 29);
    {
        QPainter p(&image);
        vx09Kartierungsverwaltung::DrawKartierung2Canvas(p, 29, 29, 3, 3, 23, 23, k, false, true, false, 0xFFFFFF);
    }
    EXPECT_EQ(image.pixel(14, 14), qRgb(0, 200, 0)) << "the texture, not the red fill";
    EXPECT_EQ(image.pixel(3, 14), qRgb(255, 255, 255)) << "its white frame";
    EXPECT_EQ(image.pixel(4, 14), qRgb(0, 0, 0)) << "the outline inset by 1";
    // A texture the project does not have: the pattern as before.
    k.TextureDisplay.TextureIDREF = 9;
    QImage other = blank(29, 29);
    {
        QPainter p(&other);
        vx09Kartierungsverwaltung::DrawKartierung2Canvas(p, 29, 29, 3, 3, 23, 23, k, false, true, false, 0xFFFFFF);
    }
    EXPECT_EQ(other.pixel(14, 14), qRgb(255, 0, 0));
    FreeProjectManagement();
    FreeSettings();
}
