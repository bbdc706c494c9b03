// The render control on a 640 × 480 picture: the mode numbers, what a mode
// change touches, visibility of construction and calibration elements, and
// the colour masks of area elements with their holes and openings.

#include "engine/calibration/RenderControlClass.h"

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/view/helpers/ProjectFixture.h"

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

    // Pixel of the element's mask at a world point; -1 outside the mask.
    int maskAt(Area *e, MPunkt world)
    {
        const imageview::TIEBitmap *bitmap = e->getBitmapEx();
        if (!bitmap)
            return -1;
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
            return -1;
        return qGray(img.pixel(x, y)) > 127 ? 1 : 0;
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
