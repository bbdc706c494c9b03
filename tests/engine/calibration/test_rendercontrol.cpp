// The render control on a 640 × 480 picture: the mode numbers, what a mode
// change touches, visibility of construction and calibration elements, the
// colour masks of area elements with their holes and openings, and library
// textures laid onto elements with and without perspective.

#include "engine/calibration/RenderControlClass.h"

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Texture.h"
#include "engine/view/helpers/ProjectFixture.h"

#include <QTemporaryDir>

using namespace CommonStructs;
using namespace projecttest;

namespace {

class Area : public Counted<twRoomelement>
{
public:
    explicit Area(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("polygon");
    }
    bool IsAreaElement() const override { return true; }
};

class RenderFrontEnd : public FrontEnd
{
public:
    bool GetFillingOn() const override { return filling; }
    void RenderAllCalibrations() override { ++calibrationRenders; }
    void RendermodeControls() override { ++modeControls; }
    void forceRepaint() override { ++repaints; }
    bool filling = true;
    int calibrationRenders = 0;
    int modeControls = 0;
    int repaints = 0;
};

constexpr int kColourMapping = 3;
constexpr int kPlainMapping = 4;

class RenderControlTest : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        FreeFrontEnd();
        front = static_cast<RenderFrontEnd *>(InstallFrontEnd(std::make_unique<RenderFrontEnd>()));
        MKartierungEintrag colour;
        colour.TextureDisplay.TextureIDREF = -1;
        colour.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
        colour.TransparentDisplay.Alpha = 120;
        project->Kartierungsverwaltung()->SetKartierung(kColourMapping, colour);
        MKartierungEintrag plain = colour;
        plain.CommonData.DisplayMode = MKartierungEintragDisplayMode {};
        project->Kartierungsverwaltung()->SetKartierung(kPlainMapping, plain);
        render = project->RenderControl();
    }

    // An area element of the current room over world points.
    Area *area(const MPunktArray &points, MSurfaceTypeTyp typ = MSurfaceTypeTyp::FlNormal,
        int mapping = kColourMapping, const twBase *parent = nullptr)
    {
        auto made = std::make_unique<Area>();
        made->UpdateLast(points);
        made->setKartierungNr(mapping);
        MFlaechenstil style;
        style.Typ = typ;
        made->Setabzug(style);
        if (parent)
            made->SetreferencedElemGUID(parent->GUID());
        Area *raw = made.get();
        project->Add(std::move(made), false);
        return raw;
    }

    // The pixel of the element's bitmap at a world point: the point placed
    // across the box of the element's outline in picture pixels. False
    // without a bitmap or outside it.
    bool pixelAt(Area *e, MPunkt world, QColor &colour)
    {
        const imageview::TIEBitmap *bitmap = e->getBitmapEx();
        if (!bitmap)
            return false;
        MPunkt lo;
        MPunkt hi;
        MPunktArray pts = e->getPoints();
        project->ZoomObj()->global2zoom(world);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            project->ZoomObj()->global2zoom(pts[i]);
            lo = i ? MPunktXY(std::min(lo.x, pts[i].x), std::min(lo.y, pts[i].y)) : pts[i];
            hi = i ? MPunktXY(std::max(hi.x, pts[i].x), std::max(hi.y, pts[i].y)) : pts[i];
        }
        const QImage &img = bitmap->picture();
        const int x = int((world.x - lo.x) / (hi.x - lo.x) * img.width());
        const int y = int((world.y - lo.y) / (hi.y - lo.y) * img.height());
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return false;
        colour = img.pixelColor(x, y);
        return true;
    }
    // Pixel of the element's mask at a world point; -1 outside the mask.
    int maskAt(Area *e, MPunkt world)
    {
        QColor c;
        if (!pixelAt(e, world, c))
            return -1;
        return qGray(c.rgb()) > 127 ? 1 : 0;
    }

    static MPunktArray box(double x0, double y0, double x1, double y1)
    {
        return {MPunktXY(x0, y0), MPunktXY(x1, y0), MPunktXY(x1, y1), MPunktXY(x0, y1)};
    }
    static MPunktArray diamond()
    {
        return {MPunktXY(1000, 200), MPunktXY(1800, 750), MPunktXY(1000, 1300), MPunktXY(200, 750)};
    }

    RenderFrontEnd *front = nullptr;
    RenderControlClass *render = nullptr;
};

} // namespace

TEST_F(RenderControlTest, RequestedModesAreStoredAsLineColourOrPresentation)
{
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}};
    for (auto [requested, stored] : cases) {
        render->SetRenderMode(requested);
        EXPECT_EQ(render->GetRenderMode(), stored) << requested;
        EXPECT_EQ(GetSettings()->RenderMode, stored) << requested;
        EXPECT_EQ(render->isTexturRenderMode(), stored != 0) << requested;
    }
    render->SetRenderMode(4);
    render->calibrationFinished();
    EXPECT_EQ(render->GetRenderMode(), 0);
    // The mode buttons ask for 3 as colour mode, and repaint.
    render->lastRenderMode = 4;
    render->RenderMode_View(3);
    EXPECT_EQ(render->GetRenderMode(), 2);
    EXPECT_EQ(render->lastRenderMode, -1);
    EXPECT_EQ(front->repaints, 1);
}

TEST_F(RenderControlTest, SameModeOnlyReappliesTheFillState)
{
    render->SetRenderMode(2);
    const int renders = front->calibrationRenders;
    const int controls = front->modeControls;
    // Someone narrows the visible set; the same mode must leave it alone.
    twvxDynamicSettingsClass *dyn = project->DynamicSettings();
    IEVect_vx10CommandSet narrowed = dyn->visibleElements();
    narrowed.remove(IEVect_vx10Command::vx10_Punkt);
    dyn->SetvisibleElements(narrowed);
    front->filling = false;
    render->SetRenderMode(3);
    EXPECT_EQ(front->calibrationRenders, renders);
    EXPECT_EQ(front->modeControls, controls + 1);
    EXPECT_FALSE(dyn->visibleElements().contains(IEVect_vx10Command::vx10_Punkt));
    vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung();
    for (int nr : {0, kColourMapping, 50, 124})
        EXPECT_FALSE(mappings->GetKartierung(nr).GDIDisplay.FuellungAn) << nr;
    front->filling = true;
    render->SetRenderMode(2);
    EXPECT_TRUE(mappings->GetKartierung(kColourMapping).GDIDisplay.FuellungAn);
    // A new mode renders every calibrated picture.
    render->SetRenderMode(0);
    EXPECT_EQ(front->calibrationRenders, renders + 1);
}

TEST_F(RenderControlTest, PresentationHidesConstructionAndCalibrationElements)
{
    const IEVect_vx10Command hidden[] = {IEVect_vx10Command::vx10_Kalibrierung,
        IEVect_vx10Command::vx10_Kalibrierung_X, IEVect_vx10Command::vx10_Kalibrierung_Helpline,
        IEVect_vx10Command::vx10_Linienbemassung, IEVect_vx10Command::vx10_Konstruktionslinie};
    twvxDynamicSettingsClass *dyn = project->DynamicSettings();
    render->SetRenderMode(4);
    for (IEVect_vx10Command cc : hidden)
        EXPECT_FALSE(dyn->visibleElements().contains(cc)) << int(cc);
    EXPECT_TRUE(dyn->visibleElements().contains(IEVect_vx10Command::vx10_Polygon));
    render->SetRenderMode(2);
    for (IEVect_vx10Command cc : hidden)
        EXPECT_TRUE(dyn->visibleElements().contains(cc)) << int(cc);
}

TEST_F(RenderControlTest, ColourModeMasksAreasWithTheirHolesCutOut)
{
    Area *wall = area(diamond());
    Area *window
        = area(box(800, 600, 1200, 900), MSurfaceTypeTyp::FlAbzug_derselbenFarbe, kColourMapping, wall);
    Area *plain = area(box(100, 100, 400, 400), MSurfaceTypeTyp::FlNormal, kPlainMapping);
    render->SetRenderMode(2);
    render->RenderMode_View(nullptr, true);

    ASSERT_NE(wall->getBitmapEx(), nullptr);
    EXPECT_EQ(wall->getBitmapExPixelformat(), TPixelFormat::pf1bit);
    EXPECT_EQ(wall->getBitmapExAlpha(), 120);
    EXPECT_EQ(maskAt(wall, MPunktXY(1000, 1000)), 1); // area
    EXPECT_EQ(maskAt(wall, MPunktXY(1000, 350)), 1);
    EXPECT_EQ(maskAt(wall, MPunktXY(1000, 750)), 0); // the window
    EXPECT_EQ(maskAt(wall, MPunktXY(300, 300)), 0); // outside the diamond
    EXPECT_EQ(maskAt(wall, MPunktXY(1700, 1250)), 0);
    // Openings and non-colour mappings get no area bitmap.
    EXPECT_EQ(window->getBitmapEx(), nullptr);
    EXPECT_EQ(plain->getBitmapEx(), nullptr);

    // Line mode drops the bitmap again.
    render->SetRenderMode(0);
    wall->freeCachedBitmaps();
    render->RenderMode_View(wall, true);
    EXPECT_EQ(wall->getBitmapEx(), nullptr);
}

TEST_F(RenderControlTest, AnOpeningRerendersItsParentWithTheOpeningCut)
{
    Area *wall = area(diamond());
    render->SetRenderMode(2);
    render->RenderMode_View(wall, true);
    EXPECT_EQ(maskAt(wall, MPunktXY(1000, 750)), 1);
    Area *window
        = area(box(800, 600, 1200, 900), MSurfaceTypeTyp::FlAbzug_derselbenFarbe, kColourMapping, wall);
    render->RenderMode_View(window, true);
    EXPECT_EQ(maskAt(wall, MPunktXY(1000, 750)), 0);
    EXPECT_EQ(maskAt(wall, MPunktXY(1000, 1000)), 1);
}

TEST_F(RenderControlTest, ARunIsNotReentrantAndDegenerateOutlinesGetNoBitmap)
{
    Area *wall = area(diamond());
    Area *line = area({MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(900, 100)});
    render->SetRenderMode(2);
    int nested = 0;
    wall->onDraw = [&] {
        EXPECT_TRUE(render->isRendering());
        ++nested;
        render->RenderMode_View(nullptr, true); // skipped
    };
    render->RenderMode_View(wall, true);
    EXPECT_GE(nested, 1);
    EXPECT_FALSE(render->isRendering());
    EXPECT_NE(wall->getBitmapEx(), nullptr);
    wall->onDraw = nullptr;

    render->RenderMode_View(line, true);
    EXPECT_EQ(line->getBitmapEx(), nullptr);
}

namespace {

enum class Tint { Red, Blue, Green, Magenta, Other, None };

// Library textures: a picture red in its left half and blue in its right
// half, stretched over the element's box.
class LibraryTextureTest : public RenderControlTest
{
protected:
    void SetUp() override
    {
        RenderControlTest::SetUp();
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 40; ++y)
            for (int x = 20; x < 40; ++x)
                picture.setPixelColor(x, y, Qt::blue);
        const QString file = dir.filePath(QStringLiteral("halves.png"));
        ASSERT_TRUE(picture.save(file));
        auto made = std::make_unique<vmTextureClass>(kTexture, QStringLiteral("Hälften"), file);
        made->bStretched = true;
        texture = made.get();
        project->Textures().Add(std::move(made));
        render->SetRenderMode(2);
    }

    Area *textured(const MPunktArray &points)
    {
        Area *e = area(points);
        e->setTextureIDREF(kTexture);
        return e;
    }
    void rerender(Area *e)
    {
        e->freeCachedBitmaps();
        render->RenderMode_View(e, true);
    }

    // The colour of the element's bitmap at a world point.
    Tint at(Area *e, MPunkt world)
    {
        QColor c;
        if (!e->getBitmapEx())
            return Tint::None;
        if (!pixelAt(e, world, c))
            return Tint::Other;
        if (c.red() > 200 && c.blue() > 200 && c.green() < 50)
            return Tint::Magenta;
        if (c.red() > 200 && c.green() < 50 && c.blue() < 50)
            return Tint::Red;
        if (c.blue() > 200 && c.red() < 50 && c.green() < 50)
            return Tint::Blue;
        if (c.green() > 200 && c.red() < 50 && c.blue() < 50)
            return Tint::Green;
        return Tint::Other;
    }
    // Where a world point lies across the element's box in picture pixels,
    // 0 at its left edge and 1 at its right.
    double across(Area *e, MPunkt world)
    {
        MPunktArray pts = e->getPoints();
        double lo = 1e9;
        double hi = -1e9;
        for (MPunkt &p : pts) {
            project->ZoomObj()->global2zoom(p);
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        project->ZoomObj()->global2zoom(world);
        return (world.x - lo) / (hi - lo);
    }
    // A quadrangle seen in perspective: its right side far away.
    void calibrate(MCalibrationByValue method)
    {
        project->ZoomObj()->ApplyStretch(MPunktXY(40, 40), MPunktXY(600, 140), MPunktXY(600, 340),
            MPunktXY(40, 440), 1000, 800, QStringLiteral("Fassade"),
            MCalibrationMethod::CalibrationMethodByRectangle, method);
        ASSERT_TRUE(project->ZoomObj()->IsStretchApplied());
    }
    // The world box of the calibrated plane, shrunk by a tenth each side.
    MPunktArray plane() const
    {
        const MPunkt o = project->ZoomObj()->StretchParams().Offset;
        return box(o.x + 100, o.y + 80, o.x + 900, o.y + 720);
    }
    MPunkt planePoint(double fx, double fy) const
    {
        const MPunkt o = project->ZoomObj()->StretchParams().Offset;
        return MPunktXY(o.x + 100 + 800 * fx, o.y + 80 + 640 * fy);
    }

    static constexpr int kTexture = 7;
    QTemporaryDir dir;
    vmTextureClass *texture = nullptr;
};

} // namespace

TEST_F(LibraryTextureTest, WithoutAStretchTheTextureIsLaidOutUnfitted)
{
    Area *wall = textured(diamond());
    render->RenderMode_View(wall, true);
    ASSERT_NE(wall->getBitmapEx(), nullptr);
    EXPECT_EQ(wall->getBitmapExPixelformat(), TPixelFormat::pf24bit);
    EXPECT_EQ(at(wall, MPunktXY(900, 750)), Tint::Red);
    EXPECT_EQ(at(wall, MPunktXY(1100, 750)), Tint::Blue);
    EXPECT_EQ(at(wall, MPunktXY(300, 300)), Tint::Magenta); // outside the diamond
    const QSize plain = wall->getBitmapEx()->picture().size();

    // The texture's values: full intensity tints towards its hue colour,
    // and a resolution factor of 2 doubles the bitmap.
    texture->iIntensity = 100;
    texture->pHueColor = 0x00FF00;
    texture->iResolutionFactor = 2;
    texture->iAlpha = 90;
    rerender(wall);
    EXPECT_EQ(at(wall, MPunktXY(900, 750)), Tint::Green);
    EXPECT_EQ(at(wall, MPunktXY(1100, 750)), Tint::Green);
    EXPECT_EQ(wall->getBitmapEx()->picture().size(), plain * 2);
    EXPECT_EQ(wall->getBitmapExAlpha(), 90);

    // The mapping names the texture when the element does not.
    texture->iIntensity = 0;
    texture->iResolutionFactor = 1;
    MKartierungEintrag mapped = project->Kartierungsverwaltung()->GetKartierung(kPlainMapping);
    mapped.TextureDisplay.TextureIDREF = kTexture;
    project->Kartierungsverwaltung()->SetKartierung(kPlainMapping, mapped);
    Area *roof = area(box(100, 100, 500, 500), MSurfaceTypeTyp::FlNormal, kPlainMapping);
    render->RenderMode_View(roof, true);
    EXPECT_EQ(at(roof, MPunktXY(200, 300)), Tint::Red);
    EXPECT_EQ(at(roof, MPunktXY(400, 300)), Tint::Blue);

    // An ID the library lacks leaves the element without an area bitmap.
    wall->setTextureIDREF(99);
    rerender(wall);
    EXPECT_EQ(wall->getBitmapEx(), nullptr);
}

TEST_F(LibraryTextureTest, OnACalibratedPictureTheTextureIsFittedInPerspective)
{
    calibrate(MCalibrationByValue::calBy2Values);
    Area *wall = textured(plane());
    // Just left of the plane's middle in the world lies right of the box's
    // middle in the picture, where the far side is squeezed.
    const MPunkt rightOfMiddle = planePoint(0.56, 0.5);
    const MPunkt leftOfMiddle = planePoint(0.44, 0.5);
    ASSERT_GT(across(wall, leftOfMiddle), 0.53);
    render->RenderMode_View(wall, true);
    ASSERT_NE(wall->getBitmapEx(), nullptr);
    EXPECT_EQ(at(wall, leftOfMiddle), Tint::Red);
    EXPECT_EQ(at(wall, rightOfMiddle), Tint::Blue);
    EXPECT_EQ(at(wall, planePoint(0.05, 0.5)), Tint::Red);
    EXPECT_EQ(at(wall, planePoint(0.95, 0.5)), Tint::Blue);

    // A stitched picture is already flat: laid out unfitted, so the same
    // world point shows the texture's right half.
    calibrate(MCalibrationByValue::calByStitcher);
    rerender(wall);
    ASSERT_NE(wall->getBitmapEx(), nullptr);
    EXPECT_EQ(at(wall, leftOfMiddle), Tint::Blue);
    // Solar modules are fitted whatever the calibration.
    Area *module = textured(plane());
    module->setConstructionCommand(IEVect_vx10Command::vx10_SoModuleSingle);
    rerender(module);
    EXPECT_EQ(at(module, leftOfMiddle), Tint::Red);
    EXPECT_EQ(at(module, rightOfMiddle), Tint::Blue);
    EXPECT_EQ(at(wall, planePoint(0.95, 0.5)), Tint::Blue);
}
