#include "engine/elements/TextObject.h"

#include "../model/helpers/ElementXml.h"
#include "engine/elements/BrandObject.h"
#include "engine/elements/LineDimensioning.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/TextObjektInputForm.h"
#include "engine/model/ElementRegistry.h"
#include "helpers/Golden.h"
#include "helpers/TextFixture.h"
#include "support/TestShots.h"

#include <QComboBox>

#include <gtest/gtest.h>

using CommonStructs::MElementTyp;
using CommonStructs::MStatus;
using CommonStructs::vxAktion;

namespace {

class TextKind : public twText
{
public:
    using twText::Elems;
    using twText::LPoints;
    using twText::twText;
};

class TextElementTest : public ::testing::Test
{
protected:
    TextElementTest()
    {
        // Box sizes in plain pixels; the normalised surface has its own test.
        view.surface.LFontSizeNormalized = false;
        text.setKartierungNr(63);
        text.setText(QStringLiteral("Küche"));
    }

    TextSurface view;
    TextKind text {&view.facade};
};

TEST_F(TextElementTest, EightPointsRoundTheBoxAndFiveEdges)
{
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 200)});
    ASSERT_EQ(text.PointCount(), 8);
    ASSERT_EQ(text.Elems.size(), 5u);
    const twhasTextObject::Box &box = text.TextBox();
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_TRUE(MPunktEquals(text.LPoints[std::size_t(2 * corner)].Punkt, box[std::size_t(corner)]));
    EXPECT_TRUE(MPunktEquals(text.LPoints[1].Punkt, MiddleOf(box[0], box[1])));
    EXPECT_TRUE(MPunktEquals(text.LPoints[7].Punkt, MiddleOf(box[3], box[0])));
    EXPECT_TRUE(MPunktEquals(text.Anchor(), MPunktXY(300, 200)));
    const std::vector<std::int32_t> sides[4] = {{0, 2}, {2, 4}, {4, 6}, {6, 0}};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(text.Elems[std::size_t(e)].Typ, MElementTyp::elemLinie);
        EXPECT_EQ(text.Elems[std::size_t(e)].index, sides[e]);
        EXPECT_EQ(text.Elems[std::size_t(e)].State, MStatus::MSTinvisible);
    }
    EXPECT_EQ(text.Elems[4].Typ, MElementTyp::elemText);
    EXPECT_EQ(text.Elems[4].index, (std::vector<std::int32_t> {1, 5}));
    EXPECT_EQ(text.getRaumelementeTyp(), CommonStructs::MRaumElemente::reText);
    EXPECT_EQ(text.getGroupCard(), 63);
}

TEST_F(TextElementTest, BoxSidesAreNeverDrawnOnlyTheText)
{
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 250)});
    for (MStatus state : {MStatus::MSTnone, MStatus::MSTactive}) {
        CommonStructs::MStatusInfo info;
        info.Status = state;
        text.SetState(info);
        text.UpdateDrawObject(true);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(text.Elems[std::size_t(e)].DrawIndex, -1) << "side " << e;
            EXPECT_EQ(text.Elems[std::size_t(e)].State, MStatus::MSTinvisible);
        }
        EXPECT_NE(text.Elems[4].DrawIndex, -1);
    }
    EXPECT_TRUE(text.cornerCircles().empty() || text.cornerCircles()[0] == -1) << "no corner circles";
}

TEST_F(TextElementTest, ChangedTextKeepsTheCentre)
{
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 300)});
    const MPunkt before = text.Anchor();
    const double shortSide = twMathObject::GetDistance(text.LPoints[0].Punkt, text.LPoints[2].Punkt);
    text.setText(QStringLiteral("Küche und Esszimmer"));
    text.UpdateDrawObject(false);
    EXPECT_NEAR(text.Anchor().x, before.x, 1e-9);
    EXPECT_NEAR(text.Anchor().y, before.y, 1e-9);
    EXPECT_NEAR(twMathObject::GetDistance(text.LPoints[0].Punkt, text.LPoints[2].Punkt),
        std::round(TestFontWidth(QStringLiteral("Küche und Esszimmer"))), 1e-6);
    EXPECT_GT(twMathObject::GetDistance(text.LPoints[0].Punkt, text.LPoints[2].Punkt), shortSide);
    EXPECT_NEAR(text.RotationAngle(), 45, 1e-9);

    // A second line: twice as high, the same centre.
    text.setText2(QStringLiteral("2. OG"));
    text.UpdateDrawObject(false);
    EXPECT_NEAR(twMathObject::GetDistance(text.LPoints[2].Punkt, text.LPoints[4].Punkt), 24, 1e-6);
    EXPECT_NEAR(text.Anchor().x, before.x, 1e-9);
}

TEST_F(TextElementTest, NormalisingSurfaceScalesTheBox)
{
    view.surface.LFontSizeNormalized = true;
    // 800 pixels wide: 800 / 2000 * 1.5.
    ASSERT_DOUBLE_EQ(view.surface.getNormalizedFontSize(), 0.6);
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 200)});
    EXPECT_NEAR(twMathObject::GetDistance(text.LPoints[0].Punkt, text.LPoints[2].Punkt),
        std::round(std::round(TestFontWidth(QStringLiteral("Küche"))) * 0.6), 1e-9);
    EXPECT_NEAR(twMathObject::GetDistance(text.LPoints[2].Punkt, text.LPoints[4].Punkt), 7, 1e-9);

    // A surface without a picture yet measures in plain pixels.
    vxZeichenObjekt_InteractionClass hidden;
    TextKind unplaced(&hidden);
    unplaced.setKartierungNr(63);
    unplaced.setText(QStringLiteral("Küche"));
    unplaced.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 200)});
    EXPECT_NEAR(twMathObject::GetDistance(unplaced.LPoints[2].Punkt, unplaced.LPoints[4].Punkt), 12, 1e-9);
}

TEST_F(TextElementTest, TextRecordOfTheTextEdge)
{
    view.engine.mapping(63).CommonData.RandStaerke = 2;
    text.setText2(QStringLiteral("Zeile 2"));
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(200, 200)});
    CommonStructs::MParams para;
    para.Farbe = 0x123456;
    CommonStructs::MSteuerParam steu;
    steu.Layer = 4;
    CommonStructs::MText record;
    ASSERT_TRUE(text.UpdateDrawObject_Text(4, para, {}, steu, record));
    EXPECT_TRUE(MPunktEquals(record.P, text.Anchor()));
    EXPECT_TRUE(MPunktEquals(record.p2, text.LPoints[2].Punkt));
    EXPECT_EQ(record.Schrift.Ausrichtung, CommonStructs::MAlignment::Center);
    EXPECT_EQ(record.Farbe, 0x123456u);
    EXPECT_EQ(record.Schrift.name, TestFontFamily());
    EXPECT_EQ(record.Schrift.Groesse, 16) << "12 pt in pixels at 96 pixels per inch";
    EXPECT_NEAR(record.Winkel, 0, 1e-9) << "placed leftwards, still reads left to right";
    EXPECT_FALSE(record.withBox);
    EXPECT_EQ(record.PenWidth, 2);
    EXPECT_EQ(record.Text[0], QStringLiteral("Küche"));
    EXPECT_EQ(record.Text[1], QStringLiteral("Zeile 2"));
    EXPECT_EQ(record.Steuerung.Owner, &text);
    EXPECT_EQ(record.Steuerung.Layer, 4);
    EXPECT_TRUE(MPunktEquals(record.Box[1], text.LPoints[2].Punkt));
    EXPECT_TRUE(MPunktEquals(record.Box[3], text.LPoints[6].Punkt));
}

TEST_F(TextElementTest, RotatingByHalfATurnStillReadsLeftToRight)
{
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 200)});
    text.Rotate(MPunktXY(300, 200), M_PI, true);
    EXPECT_NEAR(text.RotationAngle(), 0, 1e-6);
    EXPECT_NEAR(text.Anchor().x, 300, 1e-6);
    EXPECT_NEAR(text.Anchor().y, 200, 1e-6);
    text.Move(MPunktXY(50, 10), true, MPunktNull, 0);
    EXPECT_NEAR(text.Anchor().x, 350, 1e-6);
    EXPECT_NEAR(text.Anchor().y, 210, 1e-6);
    const twhasTextObject::Box &box = text.TextBox();
    EXPECT_NEAR((box[0].x + box[2].x) / 2, 350, 1e-6) << "the box stays on the points";
}

TEST_F(TextElementTest, UtilizeReportsTextWidthAndSize)
{
    text.Setname(QStringLiteral("T1"));
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 200)});
    QList<CommonStructs::MAusgabeobjekt> list;
    text.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    const CommonStructs::MAusgabeobjekt &r = list[0];
    EXPECT_EQ(r.Typ, CommonStructs::MRaumElemente::reText);
    EXPECT_EQ(r.name, QStringLiteral("T1"));
    EXPECT_EQ(r.Text, QStringLiteral("Küche"));
    EXPECT_EQ(r.Laenge, text.FontRect().width());
    EXPECT_EQ(r.Breite, 12);
    EXPECT_EQ(r.Kartierung, 63);
    EXPECT_TRUE(r.LaengeUmfang);
    EXPECT_EQ(r.Flaeche, 0);
    EXPECT_EQ(r.Umfang, 0);
    EXPECT_EQ(r.TextureIDREF, -1);
}

TEST_F(TextElementTest, PreviewOfBothPlacementSteps)
{
    MPlaceFormInformation info;
    info.CurrentAction = vxAktion::actPlaceText1;
    twhasTextObject::Polylines paint;
    text.getPreview(MPunktXY(100, 100), nullptr, paint, info);
    ASSERT_EQ(paint.size(), 3u) << "the X and the outline";
    EXPECT_NEAR(text.RotationAngle(), 0, 1e-9);
    EXPECT_TRUE(MPunktEquals(text.Preview_getPreviousPoint(MPunktXY(1, 2), info), MPunktXY(1, 2)));

    info.CurrentAction = vxAktion::actPlaceText2;
    info.p1 = MPunktXY(100, 100);
    paint.clear();
    text.getPreview(MPunktXY(100, 200), nullptr, paint, info);
    EXPECT_EQ(paint.size(), 3u);
    EXPECT_NEAR(text.RotationAngle(), 90, 1e-9);
    EXPECT_TRUE(MPunktEquals(text.Preview_getPreviousPoint(MPunktXY(1, 2), info), info.p1));
}

TEST_F(TextElementTest, TextsComeFromTheInputForm)
{
    TvxTextObjektInputForm *form = CreateTextObjektInputForm();
    form->findChild<QComboBox *>(QStringLiteral("TextCB"))->setEditText(QStringLiteral("Flur"));
    form->findChild<QComboBox *>(QStringLiteral("Text2CB"))->setEditText(QStringLiteral("EG"));
    twText fresh(&view.facade);
    EXPECT_EQ(fresh.Text(), QStringLiteral("Flur"));
    EXPECT_EQ(fresh.Text2(), QStringLiteral("EG"));
    EXPECT_EQ(fresh.StoredFontSize(), -1);
    FreeTextObjektInputForm();
    EXPECT_TRUE(twText(&view.facade).Text().isEmpty());
    EXPECT_FALSE(twText::Execute(true)) << "no form";
}

TEST_F(TextElementTest, RoundTripMatchesTheGoldenFile)
{
    text.SetGUID(QUuid(QStringLiteral("{5A1C03D2-7F1E-4C56-9B1A-3D6A1E0F2B11}")));
    text.setText2(QStringLiteral("Raum 1"));
    text.setFontName(QStringLiteral("Arial"));
    text.setFontSize(14);
    CommonStructs::MFontStyles styles;
    styles.insert(CommonStructs::MFontStyle::Bold);
    styles.insert(CommonStructs::MFontStyle::Underline);
    text.setFontStyle(styles);
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 200)});
    const QString saved = SavedElement(text, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("text.xml")) << saved.toStdString();

    TextKind loaded(&view.facade);
    loaded.setKartierungNr(63);
    ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element")));
    EXPECT_EQ(loaded.Text(), QStringLiteral("Küche"));
    EXPECT_EQ(loaded.Text2(), QStringLiteral("Raum 1"));
    EXPECT_EQ(loaded.StoredFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(loaded.StoredFontSize(), 14);
    EXPECT_EQ(loaded.StoredFontStyles(), styles);
    ASSERT_EQ(loaded.PointCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(MPunktEquals(loaded.LPoints[std::size_t(i)].Punkt, text.LPoints[std::size_t(i)].Punkt))
            << i;
    EXPECT_EQ(loaded.Elems.size(), 5u);
    EXPECT_EQ(SavedElement(loaded, QStringLiteral("element")).trimmed(), golden("text.xml"));

    // A rotation angle that is no number reads as 0; no styles without the
    // attribute.
    TextKind odd(&view.facade);
    ASSERT_TRUE(
        LoadElement(odd, QStringLiteral("<element p1=\"0;0;0;0\" text=\"x\" rotationangle=\"schief\"/>"),
            QStringLiteral("element")));
    EXPECT_EQ(odd.RotationAngle(), 0);
    EXPECT_TRUE(odd.StoredFontStyles().isEmpty());
}

TEST(TextKinds, DuplicatesKeepTextsFontAndBox)
{
    TextSurface view;
    view.surface.LFontSizeNormalized = false;
    twText text(&view.facade);
    text.setText(QStringLiteral("Bad"));
    text.setText2(QStringLiteral("EG"));
    text.UpdateLast({MPunktXY(300, 200), MPunktXY(400, 300)});
    twLineDimensioning dim(&view.facade);
    dim.UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0)});
    dim.UpdateDrawObject(false);
    twBrandObject marker(&view.facade);
    marker.setText(QStringLiteral("Riss"));
    marker.UpdateLast({MPunktXY(10, 10), MPunktXY(300, 200), MPunktXY(300, 300)});
    for (twhasTextObject *original : std::initializer_list<twhasTextObject *> {&text, &dim, &marker}) {
        original->setKartierungNr(63);
        original->setFontName(QStringLiteral("Verdana"));
        original->setFontSize(20);
        const std::unique_ptr<twBase> copy = original->Duplicate();
        auto *c = dynamic_cast<twhasTextObject *>(copy.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->KindTag(), original->KindTag());
        if (original != &dim) { // its text is its length, of points the copy does not hold
            EXPECT_EQ(c->Text(), original->Text());
        }
        EXPECT_EQ(c->Text2(), original->Text2());
        EXPECT_EQ(c->StoredFontName(), QStringLiteral("Verdana"));
        EXPECT_EQ(c->StoredFontSize(), 20);
        EXPECT_EQ(c->RotationAngle(), original->RotationAngle());
        EXPECT_EQ(c->FontRect(), original->FontRect());
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(MPunktEquals(c->TextBox()[i], original->TextBox()[i]));
    }
}

TEST(TextKinds, RegistryMakesEachKindByTypeName)
{
    TextEngine engine;
    RegisterMeasuredKinds();
    struct Case
    {
        const char *name;
        CommonStructs::MRaumElemente kind;
    };
    const Case cases[] = {
        {"text", CommonStructs::MRaumElemente::reText},
        {"linedimensioning", CommonStructs::MRaumElemente::reLinienBemassung},
        {"brandobject", CommonStructs::MRaumElemente::reMarkierungsObjekt},
    };
    vxZeichenObjekt_InteractionClass draw;
    for (const Case &c : cases) {
        std::unique_ptr<twBase> made
            = twElementRegistry::instance().create(QString::fromLatin1(c.name), &draw);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->getRaumelementeTyp(), c.kind);
        auto *text = dynamic_cast<twhasTextObject *>(made.get());
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->doSwitchTexts());
        EXPECT_EQ(text->Description(), QString::fromLatin1(c.name));
    }
    for (const char *name : {"line", "construction_line", "polygon", "polygone", "point", "text",
             "linedimensioning", "brandobject"})
        twElementRegistry::instance().unregisterKind(QString::fromLatin1(name));
}

} // namespace

namespace {

TEST(TextKindsShot, RotatedTextsMarkerAndDimensionLine)
{
    TextSurface view(1000, 750);
    // As at engine start: texts drawn at the normalised size they were laid out in.
    view.surface.DrawObjectText_Quiro_Style = false;
    for (int nr : {62, 63})
        view.engine.mapping(nr).CommonData.FontSize = 24;
    view.engine.mapping(62).CommonData.RandStaerke = 2;

    TextKind one(&view.facade);
    one.setKartierungNr(63);
    one.setText(QStringLiteral("Wohnzimmer"));
    one.UpdateLast({MPunktXY(250, 560), MPunktXY(250 + 87, 560 + 50)});
    TextKind two(&view.facade);
    two.setKartierungNr(63);
    two.setText(QStringLiteral("Küche"));
    two.setText2(QStringLiteral("2. OG"));
    // Placed leftwards and down: still reads left to right.
    two.UpdateLast({MPunktXY(300, 380), MPunktXY(200, 420)});
    twBrandObject marker(&view.facade);
    marker.setKartierungNr(63);
    marker.setText(QStringLiteral("Riss 0,3 mm"));
    marker.UpdateLast({MPunktXY(600, 420), MPunktXY(800, 600), MPunktXY(900, 600)});
    twLineDimensioning dim(&view.facade);
    dim.setKartierungNr(62);
    dim.UpdateLast({MPunktXY(150, 150), MPunktXY(650, 250), MPunktXY(400, 320)});
    for (twElementaryForm *e : std::initializer_list<twElementaryForm *> {&one, &two, &marker, &dim})
        e->UpdateDrawObject(true);

    EXPECT_NEAR(one.RotationAngle(), 29.9, 0.1);
    EXPECT_NEAR(std::remainder(two.RotationAngle(), 360), -21.8, 0.1);
    EXPECT_EQ(dim.Elements()[1].DrawIndex, -1) << "no text object";
    EXPECT_NE(dim.Elements()[0].DrawIndex, -1);
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(one.Elements()[std::size_t(e)].DrawIndex, -1);
    // The text and the dimension line left ink on the picture.
    const QImage shot = view.surface.renderView();
    auto inkNear = [&](const MPunkt &world, int radius) {
        const int px = int(world.x), py = 750 - 1 - int(world.y);
        for (int y = py - radius; y <= py + radius; ++y)
            for (int x = px - radius; x <= px + radius; ++x)
                if (shot.valid(x, y) && shot.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkNear(one.Anchor(), 12));
    CommonStructs::MXPunkt R, Q;
    dim.GetPoint(2, R);
    dim.GetPoint(3, Q);
    EXPECT_TRUE(inkNear(MiddleOf(R.Punkt, Q.Punkt), 1));
    EXPECT_TRUE(inkNear(marker.Anchor(), 12));
    EXPECT_TRUE(SaveTestShot(view.surface, QStringLiteral("text_kinds")));
}

} // namespace
