// Copy, cut and paste of elements through the system clipboard: holes go
// with their surfaces, copies get new names and GUIDs, one undo step.

#include "helpers/ControlFixture.h"

#include "engine/files/XMLObject.h"
#include "engine/model/UndoRedoObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

using namespace controltest;

namespace {

// A kind whose reading always throws, as a damaged element would.
class Broken : public Polygon
{
public:
    using Polygon::Polygon;
    static QString tag() { return QStringLiteral("box_broken"); }
    bool Load(vxstXMLarchive::MXmlArchive &) override { throw std::runtime_error("damaged"); }
};

class ControlClipboard : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        twElementRegistry::instance().registerKind<Broken>(Broken::tag(), {MRaumElemente::reBoden});
    }
    void TearDown() override
    {
        twElementRegistry::instance().unregisterKind(Broken::tag());
        ControlFixture::TearDown();
    }
    // Surfaces and holes are polygons, which write their points.
    Polygon *surface(double x, double y, double size) { return make<Polygon>(square(x, y, size)); }
    Polygon *holeIn(Polygon *floor, double x, double y, double size)
    {
        Polygon *hole = make<Polygon>(square(x, y, size));
        CommonStructs::MFlaechenstil style;
        style.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
        hole->Setabzug(style);
        hole->SetreferencedElemGUID(floor->GUID());
        return hole;
    }
    QList<twAttributObjekt *> all() const
    {
        QList<twAttributObjekt *> list;
        const twStructure *room = project->CurrentWorkspace();
        for (int i = 0; i < room->Count(); ++i)
            list.append(room->GetItem(i));
        return list;
    }
    twAttributObjekt *named(const QString &name) const
    {
        for (twAttributObjekt *e : all())
            if (e->getName() == name)
                return e;
        return nullptr;
    }
    void selectOnly(twAttributObjekt *e)
    {
        control->SetAllInactive();
        control->SetActive(static_cast<twBase *>(e));
    }
    // World shift: the pasted copies lie beside the originals.
    void pasteBy(double dx, double dy) { control->PasteClp(MPunktXYZ(dx, dy, 0), false, true, true); }
    int undoCount() const { return project->GetCurrentUndoRedo()->getUndoCount(); }
    static bool distinctGUIDs(const QList<twAttributObjekt *> &list)
    {
        QSet<QUuid> seen;
        for (const twAttributObjekt *e : list)
            seen.insert(e->GUID());
        return seen.size() == list.size();
    }
};

TEST_F(ControlClipboard, ASurfaceCarriesItsHolesAndOneUndoRemovesThePaste)
{
    Polygon *floor = surface(0, 0, 100);
    floor->Setname("Boden");
    Polygon *hole = holeIn(floor, 20, 20, 10);
    hole->Setname("Loch");
    selectOnly(floor);
    control->CopyClp();

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(twControlObjectX::ClipboardFormat()));
    EXPECT_EQ(QString::fromUtf8(data->data(twControlObjectX::ClipboardFormat())), data->text());
    EXPECT_TRUE(data->text().startsWith("<project")) << data->text().left(80).toStdString();

    pasteBy(300, 0);
    ASSERT_EQ(elementCount(), 4);
    auto *floorCopy = named("Kopie von Boden (1)");
    auto *holeCopy = named("Kopie von Loch (1)");
    ASSERT_TRUE(floorCopy && holeCopy);
    EXPECT_EQ(holeCopy->GetreferencedElemGUID(), floorCopy->GUID()) << "the hole lies in the pasted surface";
    EXPECT_EQ(hole->GetreferencedElemGUID(), floor->GUID());
    MPunkt lo, hi;
    holeCopy->GetConstraints(lo, hi);
    EXPECT_DOUBLE_EQ(lo.x, 320);
    EXPECT_DOUBLE_EQ(lo.y, 20);
    EXPECT_TRUE(distinctGUIDs(all()));
    EXPECT_EQ(selection().Count(), 2);
    EXPECT_TRUE(selection().isActive(floorCopy) && selection().isActive(holeCopy));
    EXPECT_TRUE(project->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed);
    EXPECT_TRUE(floorCopy->ReportToHistory() && holeCopy->ReportToHistory());

    ASSERT_TRUE(project->Undo());
    EXPECT_EQ(elementCount(), 2) << "one step takes the whole paste";
    EXPECT_TRUE(exists(floor) && exists(hole));
}

TEST_F(ControlClipboard, CopiesAreNumberedAndSolarModulesKeepTheirNames)
{
    Polygon *floor = surface(0, 0, 50);
    floor->Setname("X");
    selectOnly(floor);
    control->CopyClp();
    pasteBy(100, 0);
    pasteBy(200, 0);
    EXPECT_TRUE(named("Kopie von X (1)"));
    EXPECT_TRUE(named("Kopie von X (2)"));

    struct Case
    {
        const char *name, *expected;
    };
    for (const Case &c : {Case {"Y", "Kopie von Y (1)"}, Case {"X", "Kopie von X (3)"},
             Case {"Kopie von X (2)", "Kopie von X (3)"}, Case {"Kopie von X (7)", "Kopie von X (8)"},
             Case {"Kopie von Z", "Kopie von Z (1)"}})
        EXPECT_EQ(control->PasteClpName(c.name), c.expected) << c.name;

    Polygon *module
        = make<Polygon>(square(0, 200, 20), CommonStructs::IEVect_vx10Command::vx10_SoModuleSingle);
    module->SetElementCategory(CommonStructs::MElementKategorie::KatSolar);
    module->Setname("Modul");
    selectOnly(module);
    control->CopyClp();
    const int before = elementCount();
    pasteBy(50, 0);
    ASSERT_EQ(elementCount(), before + 1);
    EXPECT_EQ(selection().Count(), 1);
    auto *copy = dynamic_cast<twAttributObjekt *>(selection().getFirstElement());
    ASSERT_TRUE(copy && copy != module);
    EXPECT_EQ(copy->getName(), "Modul");
}

TEST_F(ControlClipboard, AHoleInNoSurfaceIsDeletedWithTheMessage)
{
    Polygon *floor = surface(0, 0, 100);
    Polygon *hole = holeIn(floor, 20, 20, 10);
    selectOnly(hole);
    control->CopyClp();
    pasteBy(1000, 1000);
    EXPECT_EQ(elementCount(), 2);
    EXPECT_EQ(scripted->messages(),
        QStringList {"Eine Öffnung kann nur von einer anderen Fläche abgezogen werden!"});
    EXPECT_EQ(undoCount(), 0) << "an empty paste records nothing";
    EXPECT_TRUE(project->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed);

    // Pasted a little aside, the hole still lies in the original surface.
    scripted->asked.clear();
    pasteBy(5, 5);
    ASSERT_EQ(elementCount(), 3);
    auto *copy = dynamic_cast<twAttributObjekt *>(selection().getFirstElement());
    ASSERT_TRUE(copy && copy != hole);
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_TRUE(control->flashRunning()) << "the found surface is shown";
}

TEST_F(ControlClipboard, TextThatIsNoElementXmlPastesNothing)
{
    surface(0, 0, 100);
    for (const QString &text : {QStringLiteral("just text"),
             QStringLiteral("<other><item><box_%1/></item></other>").arg(int(MRaumElemente::reBoden)),
             QStringLiteral("<project><item>"), QString()}) {
        QGuiApplication::clipboard()->setText(text);
        pasteBy(10, 10);
        EXPECT_EQ(elementCount(), 1) << text.toStdString();
    }
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(ControlClipboard, ABrokenElementAmongGoodOnesLeavesNoGUIDTwice)
{
    Polygon *a = surface(0, 0, 50);
    Polygon *b = surface(100, 0, 50);
    const QString text = twXMLObject::CopyClp({a, b}, "clipboard");
    ASSERT_FALSE(text.isEmpty());
    // A damaged element between the two good ones.
    QString damaged = text;
    const QString tag = a->Description();
    const qsizetype second = damaged.indexOf("<" + tag, damaged.indexOf("<" + tag) + 1);
    ASSERT_GT(second, 0);
    damaged.insert(second, "<" + Broken::tag() + " guid=\"" + a->GUID().toString() + "\"/>");
    QGuiApplication::clipboard()->setText(damaged);

    pasteBy(0, 200);
    EXPECT_EQ(elementCount(), 4) << "the two good ones are pasted";
    EXPECT_EQ(selection().Count(), 2);
    EXPECT_TRUE(distinctGUIDs(all()));
    ASSERT_TRUE(project->Undo());
    EXPECT_EQ(elementCount(), 2);
}

TEST_F(ControlClipboard, CutRemovesTheSelectionAndPasteBringsItBack)
{
    Polygon *floor = surface(0, 0, 100);
    holeIn(floor, 20, 20, 10);
    selectOnly(floor);
    control->CutClp();
    EXPECT_EQ(elementCount(), 0) << "the hole goes with its surface";
    control->PasteClp();
    EXPECT_EQ(elementCount(), 2);
    EXPECT_EQ(selection().Count(), 2);
}

} // namespace
