// The project's own undo packages: what each save form records, when
// nothing is recorded, applying packages as undo and redo, and the history
// store's step arithmetic.

#include "engine/calibration/RenderControlClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/HistoryObject.h"
#include "engine/view/ItemGroup.h"
#include "helpers/GroupFixture.h"

using namespace CommonStructs;
using namespace projecttest;

namespace {

template <typename T>
T at(const std::vector<MHistoryParameter> &p, std::size_t i)
{
    EXPECT_LT(i, p.size());
    if (i >= p.size() || !std::holds_alternative<T>(p[i]))
        return T {};
    return std::get<T>(p[i]);
}

// Reports the stretch view's name as changed by whatever a package does.
class StretchChangingProject : public twProjectManagementClass
{
public:
    void DoOperation(const MHistoryPaket &package, bool Invers) override
    {
        MStretchParams sp = ZoomObj()->StretchParams();
        sp.KalibName = QStringLiteral("changed by the step");
        ZoomObj()->setStretchParams(sp);
        twProjectManagementClass::DoOperation(package, Invers);
    }
};

class ProjectUndoRedoTest : public GroupFixture
{
protected:
    Polygon *polygon(const QString &name)
    {
        Polygon *p = add<Polygon>(MRaumElemente::reNeck, name);
        p->UpdateLast({MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10)});
        return p;
    }
    twHistoryObject &history() { return project->ProjectUndoRedoVars.History; }
    twStructure *room() { return project->CurrentWorkspace(); }
};

} // namespace

TEST_F(ProjectUndoRedoTest, EverySaveFormBuildsItsPackage)
{
    Polygon *a = polygon(QStringLiteral("A"));
    Polygon *b = polygon(QStringLiteral("B"));
    const QString xmlA = a->getXMLRepresentation();
    history().LAktStep = 4;

    MHistoryPaket *add = project->saveAddDeleteObjectforUndo(a, vxAktion::actAdd, 2, 3);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->Operation, vxAktion::actAdd);
    EXPECT_EQ(add->InversOperation, vxAktion::actDelete);
    EXPECT_EQ(at<QString>(add->Parameter, 0), xmlA);
    EXPECT_EQ(at<QString>(add->Parameter, 1), QStringLiteral("A"));
    EXPECT_EQ(at<QUuid>(add->InversParameter, 0), a->GUID());
    EXPECT_EQ(add->NumberOfNextRecords, 3);
    EXPECT_EQ(add->NumberOfNextRecordsInvers, 2);
    EXPECT_EQ(add->SchrittID, 4);
    EXPECT_TRUE(add->ObjectGUID.isNull());
    EXPECT_EQ(add->ObjectName, QStringLiteral(" A"));

    // Any other first action swaps forward and inverse.
    MHistoryPaket *del = project->saveAddDeleteObjectforUndo(a, vxAktion::actDelete, 0, 0);
    ASSERT_TRUE(del);
    EXPECT_EQ(del->Operation, vxAktion::actDelete);
    EXPECT_EQ(at<QUuid>(del->Parameter, 0), a->GUID());
    EXPECT_EQ(del->InversOperation, vxAktion::actAdd);
    EXPECT_EQ(at<QString>(del->InversParameter, 0), xmlA);

    MHistoryPaket *edit = project->saveEditObjectforUndo(
        a, QStringLiteral("pre"), QStringLiteral("past"), QStringLiteral("Name"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->Operation, vxAktion::actEditElement);
    EXPECT_EQ(at<QString>(edit->Parameter, 0), QStringLiteral("past"));
    EXPECT_EQ(at<QUuid>(edit->Parameter, 1), a->GUID());
    EXPECT_EQ(at<QString>(edit->InversParameter, 0), QStringLiteral("pre"));
    EXPECT_EQ(edit->Description, QStringLiteral("Name"));
    EXPECT_EQ(edit->ObjectName, QStringLiteral(" A"));

    MHistoryPaket *editList
        = project->saveEditObjectforUndo({a, b}, {QStringLiteral("a0"), QStringLiteral("b0")},
            {QStringLiteral("a0"), QStringLiteral("b1")}, QStringLiteral("D"));
    ASSERT_TRUE(editList);
    EXPECT_EQ(editList->Operation, vxAktion::actEditElementList);
    ASSERT_EQ(editList->Parameter.size(), 4U);
    EXPECT_EQ(at<QUuid>(editList->Parameter, 2), b->GUID());
    EXPECT_EQ(at<QString>(editList->Parameter, 3), QStringLiteral("b1"));
    EXPECT_EQ(at<QString>(editList->InversParameter, 3), QStringLiteral("b0"));
    EXPECT_EQ(editList->ObjectName, QStringLiteral(" A"));

    MHistoryPaket *geometry = project->saveChangeGeometry(a, QStringLiteral("pre"), QStringLiteral("past"));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->Operation, vxAktion::actChangeGeometry);
    EXPECT_EQ(geometry->InversOperation, vxAktion::actChangeGeometry);
    EXPECT_EQ(geometry->ObjectName, QStringLiteral("A")); // no leading blank here
    EXPECT_EQ(at<QString>(geometry->InversParameter, 0), QStringLiteral("pre"));

    MHistoryPaket *changed
        = project->saveChanged(b, QStringLiteral("pre"), QStringLiteral("past"), vxAktion::actInsertPoint);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Operation, vxAktion::actInsertPoint);
    EXPECT_EQ(changed->InversOperation, vxAktion::actInsertPoint);
    EXPECT_EQ(at<QUuid>(changed->Parameter, 1), b->GUID());

    MHistoryPaket *curvature
        = project->saveCurvatureforUndo(QStringLiteral("orig.jpg"), QStringLiteral("new.jpg"), 1, 2);
    ASSERT_TRUE(curvature);
    EXPECT_EQ(curvature->Operation, vxAktion::actCalcCurvature);
    EXPECT_EQ(at<QString>(curvature->Parameter, 0), QStringLiteral("new.jpg"));
    EXPECT_EQ(curvature->InversOperation, vxAktion::actUnCalcCurvature);
    EXPECT_EQ(at<QString>(curvature->InversParameter, 0), QStringLiteral("orig.jpg"));
    EXPECT_EQ(curvature->ObjectName, QStringLiteral(" orig.jpg"));
    EXPECT_EQ(curvature->NumberOfNextRecords, 2);

    for (vxAktion first : {vxAktion::actCutWall, vxAktion::actUnCutWall}) {
        MHistoryPaket *cut = project->saveWallCutforUndo(
            a, b, QStringLiteral("xa"), QStringLiteral("xb"), MPunktXY(1, 2), first, 0, 1, 7);
        ASSERT_TRUE(cut);
        const bool swapped = first != vxAktion::actCutWall;
        const auto &cutList = swapped ? cut->InversParameter : cut->Parameter;
        const auto &uncutList = swapped ? cut->Parameter : cut->InversParameter;
        EXPECT_EQ(swapped ? cut->InversOperation : cut->Operation, vxAktion::actCutWall);
        EXPECT_EQ(at<QUuid>(cutList, 1), b->GUID());
        EXPECT_EQ(at<MPunkt>(cutList, 2).y, 2.0);
        EXPECT_EQ(at<int>(cutList, 3), 7);
        EXPECT_EQ(at<QString>(uncutList, 1), QStringLiteral("xb"));
        EXPECT_EQ(at<QUuid>(uncutList, 2), a->GUID());
        EXPECT_EQ(cut->ObjectName, QStringLiteral(" A&B"));
    }
}

TEST_F(ProjectUndoRedoTest, ListSavesRecordEachGroupFirstThenTheElements)
{
    Polygon *a = polygon(QStringLiteral("A"));
    Polygon *b = polygon(QStringLiteral("B"));
    Polygon *c = polygon(QStringLiteral("C"));
    twItemGroup *g = group({a, b});
    history().LAktStep = 5;
    for (bool addList : {true, false}) {
        MHistoryPaket *p
            = addList ? project->saveAddListForUndo({a, b, c}) : project->saveDeleteListForUndo({a, b, c});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Operation, addList ? vxAktion::actAddElementList : vxAktion::actDeleteElementList);
        EXPECT_EQ(p->InversOperation, addList ? vxAktion::actDeleteElementList : vxAktion::actAddElementList);
        EXPECT_EQ(p->SchrittID, 0); // the list saves leave the step at 0
        EXPECT_EQ(p->ObjectName, QString());
        ASSERT_EQ(p->Parameter.size(), 12U); // one group and three elements
        EXPECT_EQ(at<QUuid>(p->Parameter, 0), g->GUID());
        EXPECT_EQ(at<QString>(p->Parameter, 1), g->getXMLRepresentation());
        EXPECT_TRUE(at<QUuid>(p->Parameter, 2).isNull());
        EXPECT_EQ(at<QUuid>(p->Parameter, 3), a->GUID());
        EXPECT_EQ(at<QUuid>(p->Parameter, 5), g->GUID());
        EXPECT_EQ(at<QUuid>(p->Parameter, 9), c->GUID());
        EXPECT_TRUE(at<QUuid>(p->Parameter, 11).isNull());
        ASSERT_EQ(p->InversParameter.size(), p->Parameter.size());
        for (std::size_t i = 0; i < p->Parameter.size(); i += 3) {
            EXPECT_EQ(at<QUuid>(p->InversParameter, i), at<QUuid>(p->Parameter, i));
            EXPECT_EQ(at<QString>(p->InversParameter, i + 1), at<QString>(p->Parameter, i + 1));
        }
    }
    EXPECT_EQ(project->saveAddListForUndo({}), nullptr);
}

TEST_F(ProjectUndoRedoTest, NothingIsSavedWhenRecordingIsOff)
{
    Polygon *a = polygon(QStringLiteral("A"));
    const int before = history().Count();
    auto saves = [&]() {
        int saved = 0;
        saved += project->saveAddDeleteObjectforUndo(a, vxAktion::actAdd, 0, 0) != nullptr;
        saved += project->saveEditObjectforUndo(a, QStringLiteral("x"), QStringLiteral("y"), QString())
            != nullptr;
        saved += project->saveAddListForUndo({a}) != nullptr;
        saved += project->saveChangeGeometry(a, QStringLiteral("x"), QStringLiteral("y")) != nullptr;
        saved += project->saveCurvatureforUndo(QStringLiteral("x"), QStringLiteral("y"), 0, 0) != nullptr;
        return saved;
    };
    // The history is not initialised.
    history().LInitialized = false;
    EXPECT_EQ(saves(), 0);
    history().LInitialized = true;
    // No undo object of a current room.
    twUndoRedoObject *undoRedo = project->GetCurrentUndoRedo();
    project->setCurrentUndoRedo(nullptr);
    EXPECT_EQ(saves(), 0);
    project->setCurrentUndoRedo(undoRedo);
    EXPECT_EQ(history().Count(), before);
    // Equal before and after texts.
    EXPECT_EQ(project->saveEditObjectforUndo(a, QStringLiteral("same"), QStringLiteral("same"), QString()),
        nullptr);
    EXPECT_EQ(project->saveEditObjectforUndo(QList<twAttributObjekt *> {a}, QStringList {QStringLiteral("s")},
                  QStringList {QStringLiteral("s")}, QString()),
        nullptr);
    EXPECT_EQ(project->saveChangeGeometry(a, QStringLiteral("same"), QStringLiteral("same")), nullptr);
    EXPECT_EQ(project->saveChanged(a, QStringLiteral("same"), QStringLiteral("same"), vxAktion::actInsertPoint),
        nullptr);
    EXPECT_EQ(project->saveCurvatureforUndo(QStringLiteral("same.jpg"), QStringLiteral("same.jpg"), 0, 0), nullptr);
    EXPECT_EQ(project->saveCurvatureforUndo(QStringLiteral("orig.jpg"), QString(), 0, 0), nullptr);
    // Help lines being merged: no add or delete package.
    project->ProjectUndoRedoVars.globalUndoRedoAllowed = false;
    EXPECT_EQ(project->saveAddDeleteObjectforUndo(a, vxAktion::actDelete, 0, 0), nullptr);
    project->ProjectUndoRedoVars.globalUndoRedoAllowed = true;
    EXPECT_EQ(history().Count(), before);
    EXPECT_EQ(saves(), 5);
}

TEST_F(ProjectUndoRedoTest, ADeletedElementComesBackWithItsGUID)
{
    Polygon *a = polygon(QStringLiteral("A"));
    const QUuid guid = a->GUID();
    ASSERT_TRUE(project->saveAddDeleteObjectforUndo(a, vxAktion::actDelete, 0, 0));
    project->DeleteElement(a);
    ASSERT_EQ(project->GetItemByGUID(guid), nullptr);

    EXPECT_TRUE(project->Undo());
    twAttributObjekt *back = project->GetItemByGUID(guid);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getName(), QStringLiteral("A"));
    EXPECT_EQ(room()->Count(), 1);
    EXPECT_TRUE(project->HasRedo());

    EXPECT_TRUE(project->Redo());
    EXPECT_EQ(project->GetItemByGUID(guid), nullptr);
    EXPECT_FALSE(project->Redo()); // nothing left
}

TEST_F(ProjectUndoRedoTest, AnEditedElementReturnsToItsOldXMLAndBack)
{
    Polygon *a = polygon(QStringLiteral("Old"));
    const QUuid guid = a->GUID();
    const QString pre = a->preEdit();
    a->Setname(QStringLiteral("New"));
    const QString past = a->pastEdit();
    ASSERT_TRUE(project->saveEditObjectforUndo(a, pre, past, QStringLiteral("Name")));

    ASSERT_TRUE(project->Undo());
    ASSERT_TRUE(project->GetItemByGUID(guid));
    EXPECT_EQ(project->GetItemByGUID(guid)->getName(), QStringLiteral("Old"));
    EXPECT_EQ(project->GetItemByGUID(guid)->getXMLRepresentation(), pre);
    EXPECT_EQ(room()->Count(), 1);

    ASSERT_TRUE(project->Redo());
    EXPECT_EQ(project->GetItemByGUID(guid)->getName(), QStringLiteral("New"));
    EXPECT_EQ(room()->Count(), 1);
}

TEST_F(ProjectUndoRedoTest, UndoingAListDeleteRecreatesTheGroupFirst)
{
    Polygon *a = polygon(QStringLiteral("A"));
    Polygon *b = polygon(QStringLiteral("B"));
    const QUuid ga = a->GUID(), gb = b->GUID();
    const QUuid groupGUID = group({a, b})->GUID();
    MHistoryPaket *p = project->saveDeleteListForUndo({a, b});
    ASSERT_TRUE(p);
    // The delete runs as a redo would: the members go, then the empty group.
    project->DoOperation(*p, false);
    EXPECT_EQ(project->GetItemByGUID(ga), nullptr);
    EXPECT_EQ(project->GetItemByGUID(groupGUID), nullptr);
    EXPECT_EQ(room()->Count(), 0);

    project->DoOperation(*p, true);
    auto *g = dynamic_cast<twItemGroup *>(project->GetItemByGUID(groupGUID));
    ASSERT_TRUE(g);
    EXPECT_EQ(room()->IndexOf(g), 0); // made before its members
    ASSERT_EQ(g->GetCount(), 2);
    EXPECT_EQ(g->Item(0), project->GetItemByGUID(ga));
    EXPECT_EQ(g->Item(1), project->GetItemByGUID(gb));
    EXPECT_EQ(room()->Count(), 3);
    // An element that exists already is not pasted twice.
    project->DoOperation(*p, true);
    EXPECT_EQ(room()->Count(), 3);
}

TEST_F(ProjectUndoRedoTest, ReferencingElementsStayWhileAPackageRuns)
{
    Polygon *wall = polygon(QStringLiteral("Wall"));
    Polygon *hole = polygon(QStringLiteral("Hole"));
    hole->SetreferencedElemGUID(wall->GUID());
    const QString pre = wall->getXMLRepresentation();
    wall->Setname(QStringLiteral("Wall2"));
    ASSERT_TRUE(project->saveChangeGeometry(wall, pre, wall->getXMLRepresentation()));
    ASSERT_TRUE(project->Undo());
    EXPECT_TRUE(project->GetItemByName(QStringLiteral("Hole")));
    EXPECT_TRUE(project->GetItemByName(QStringLiteral("Wall")));
    EXPECT_TRUE(project->ProjectProjectVars.LdoDeleteReferemcedElems);
    // Outside a package deleting still takes the referencing elements along.
    project->DeleteElement(project->GetItemByName(QStringLiteral("Wall")));
    EXPECT_EQ(project->GetItemByName(QStringLiteral("Hole")), nullptr);
}

TEST_F(ProjectUndoRedoTest, HintTextsNameTheOperationAndTheElement)
{
    MHistoryPaket p;
    p.ObjectName = QStringLiteral(" A");
    p.Description = QStringLiteral("Farbe");
    struct Case
    {
        vxAktion op;
        const char *text;
    } cases[] = {
        {vxAktion::actAdd, "Element erzeugen  A"},
        {vxAktion::actDelete, "Element löschen  A"},
        {vxAktion::actAddElementList, "Elemente hinzufügen  A"},
        {vxAktion::actDeleteElementList, "Elemente löschen  A"},
        {vxAktion::actEditElement, "Element editieren  A (Farbe)"},
        {vxAktion::actEditElementList, "Elemente editieren  A (Farbe)"},
        {vxAktion::actCutWall, "Wände verschneiden  A"},
        {vxAktion::actUnCutWall, "Wandverschnitt aufheben  A"},
        {vxAktion::actCalcCurvature, "Bild entzerren  A"},
        {vxAktion::actUnCalcCurvature, "Bild verzerren  A"},
        {vxAktion::actChangeGeometry, "Geometrie ändern  A"},
        {vxAktion::actMove, "unbekannter Befehl  A"},
    };
    for (const Case &c : cases) {
        p.Operation = c.op;
        p.InversOperation = vxAktion::actNone;
        EXPECT_EQ(project->HistoryPackageDescription(p, false), QString::fromUtf8(c.text)) << int(c.op);
        std::swap(p.Operation, p.InversOperation);
        EXPECT_EQ(project->HistoryPackageDescription(p, true), QString::fromUtf8(c.text)) << int(c.op);
    }
    // The room's undo object shows the same text for the step to undo.
    Polygon *a = polygon(QStringLiteral("B"));
    project->saveAddDeleteObjectforUndo(a, vxAktion::actAdd, 0, 0);
    EXPECT_EQ(project->getUndoHints(), QStringList {QStringLiteral("Element erzeugen  B")});
}

TEST_F(ProjectUndoRedoTest, ACutIsQueuedForTheControllersRedo)
{
    Polygon *a = polygon(QStringLiteral("A"));
    Polygon *b = polygon(QStringLiteral("B"));
    MHistoryPaket *p = project->saveWallCutforUndo(a, b, a->getXMLRepresentation(), b->getXMLRepresentation(),
        MPunktXY(3, 4), vxAktion::actCutWall, 0, 0, 2);
    ASSERT_TRUE(p);
    project->DoOperation(*p, false);
    ASSERT_EQ(project->ProjectUndoRedoVars.UndoRedoActionList.size(), 1U);
    const MUndoRedoAction &queued = project->ProjectUndoRedoVars.UndoRedoActionList.front();
    EXPECT_EQ(queued.action, vxAktion::actUnCutWall);
    EXPECT_EQ(queued.Wall1, a);
    EXPECT_EQ(queued.Wall2, b);
    EXPECT_EQ(queued.ClickPoint.x, 3.0);
    EXPECT_EQ(queued.ClickPoint.y, 4.0);
    EXPECT_EQ(queued.Variante, 2);
    // The inverse puts both walls back from their XML, with their GUIDs.
    const QUuid ga = a->GUID(), gb = b->GUID();
    project->DoOperation(*p, true);
    EXPECT_EQ(room()->Count(), 2);
    ASSERT_TRUE(project->GetItemByGUID(ga));
    EXPECT_EQ(project->GetItemByGUID(ga)->getName(), QStringLiteral("A"));
    EXPECT_TRUE(project->GetItemByGUID(gb));
}

class StretchRedoTest : public ProjectUndoRedoTest
{
protected:
    twProjectManagementClass *create() override
    {
        return MEngineSingleton<twProjectManagementClass>::install(
            std::make_unique<StretchChangingProject>());
    }
};

TEST_F(StretchRedoTest, TheStretchParametersSurviveARedo)
{
    Polygon *a = polygon(QStringLiteral("A"));
    MStretchParams sp = project->ZoomObj()->StretchParams();
    sp.KalibName = QStringLiteral("mine");
    project->ZoomObj()->setStretchParams(sp);
    ASSERT_TRUE(project->saveAddDeleteObjectforUndo(a, vxAktion::actDelete, 0, 0));
    project->DeleteElement(a);
    ASSERT_TRUE(project->Undo());
    EXPECT_EQ(project->ZoomObj()->StretchParams().KalibName, QStringLiteral("changed by the step"));
    project->ZoomObj()->setStretchParams(sp);
    ASSERT_TRUE(project->Redo());
    EXPECT_EQ(project->ZoomObj()->StretchParams().KalibName, QStringLiteral("mine"));
}

namespace {

class CountingRenderControl : public RenderControlClass
{
public:
    void RenderMode_View(twBase *element, bool flag) override
    {
        rendered.append(element);
        RenderControlClass::RenderMode_View(element, flag);
    }
    QList<twBase *> rendered;
};

class OcclusionsAction : public ActionClass
{
public:
    bool HasOcclusions() override { return true; }
};

} // namespace

TEST_F(ProjectUndoRedoTest, TexturedElementsComeBackThroughTheRenderControl)
{
    auto counting = std::make_unique<CountingRenderControl>();
    CountingRenderControl *renderControl = counting.get();
    project->setRenderControl(std::move(counting));
    auto *textured = add<Textured>(MRaumElemente::reBibElem, QStringLiteral("T"));
    ASSERT_TRUE(textured);
    textured->setTextureIDREF(3);
    Polygon *plain = polygon(QStringLiteral("P"));
    MKartierungEintrag untextured = project->Kartierungsverwaltung()->GetKartierung(plain->getKartierungNr());
    untextured.TextureDisplay.TextureIDREF = -1;
    project->Kartierungsverwaltung()->SetKartierung(plain->getKartierungNr(), untextured);
    MHistoryPaket *t = project->saveAddDeleteObjectforUndo(textured, vxAktion::actDelete, 0, 0);
    MHistoryPaket *p = project->saveAddDeleteObjectforUndo(plain, vxAktion::actDelete, 0, 0);
    ASSERT_TRUE(t && p);
    project->DoOperation(*t, false);
    project->DoOperation(*p, false);
    project->DoOperation(*t, true);
    ASSERT_EQ(renderControl->rendered.size(), 1);
    EXPECT_EQ(renderControl->rendered.first(), project->GetItemByName(QStringLiteral("T")));
    project->DoOperation(*p, true);
    EXPECT_EQ(renderControl->rendered.size(), 1); // a plain element is only redrawn
    auto *back = dynamic_cast<Polygon *>(project->GetItemByName(QStringLiteral("P")));
    ASSERT_TRUE(back);
    EXPECT_GT(back->draws, 0);

    // With occlusions in the project the whole view is rendered once at the end.
    InstallActionClass(std::make_unique<OcclusionsAction>());
    project->DoOperation(*p, false);
    ASSERT_EQ(renderControl->rendered.size(), 2);
    EXPECT_EQ(renderControl->rendered.last(), nullptr);
}

// ---- the history store -----------------------------------------------------------

namespace {

std::unique_ptr<MHistoryPaket> stepPackage(int step, const QUuid &element)
{
    auto p = std::make_unique<MHistoryPaket>();
    p->SchrittID = step;
    p->ObjectGUID = element;
    p->Operation = vxAktion::actMove;
    p->InversOperation = vxAktion::actMove;
    p->Parameter = {MPunktXY(1, 0), true};
    p->InversParameter = {MPunktXY(-1, 0), true};
    return p;
}

} // namespace

TEST_F(ProjectUndoRedoTest, HistoryStepsBackAndForth)
{
    twHistoryObject h;
    EXPECT_EQ(h.MaxSteps(), 10);
    // Not initialised: no step, and the package is kept, not freed.
    h.Add(stepPackage(0, QUuid()));
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.Step(), 0);
    h.setInitialized(true);
    h.setMaxSteps(2); // stored, not applied
    const QUuid missing = QUuid::createUuid();
    for (int i = 0; i < 3; ++i)
        h.Add(stepPackage(h.Step(), missing));
    EXPECT_EQ(h.Count(), 3);
    EXPECT_EQ(h.Step(), 3);
    EXPECT_EQ(h.LLastStep, 3);
    h.globalUndoRedoAllowed = false;
    h.Add(stepPackage(h.Step(), missing));
    EXPECT_EQ(h.Count(), 3);
    h.globalUndoRedoAllowed = true;

    // Packages of elements that are gone apply to nothing, but the step moves.
    EXPECT_FALSE(h.DoStepBackwards());
    EXPECT_EQ(h.Step(), 2);
    EXPECT_FALSE(h.DoStepForwards());
    EXPECT_EQ(h.Step(), 3);
    // At step 0 nothing is left to undo: the step stays.
    h.setStep(0);
    EXPECT_FALSE(h.DoStepBackwards());
    EXPECT_EQ(h.Step(), 0);
    EXPECT_FALSE(h.Save());
    EXPECT_FALSE(h.Load());
    EXPECT_FALSE(h.EndMacro());
}

TEST_F(ProjectUndoRedoTest, HistoryAppliesTheStepsPackagesToTheirElements)
{
    Polygon *a = polygon(QStringLiteral("A"));
    twHistoryObject h;
    h.setInitialized(true);
    h.Add(stepPackage(0, a->GUID()));
    h.Add(stepPackage(1, a->GUID()));
    ASSERT_EQ(h.Step(), 2);
    // Step 2 undoes the package of step 1.
    EXPECT_TRUE(h.DoStepBackwards());
    EXPECT_EQ(h.Step(), 1);
    EXPECT_TRUE(h.DoStepBackwards());
    EXPECT_EQ(h.Step(), 0);
    EXPECT_FALSE(h.DoStepBackwards());
    // Forwards applies the packages of the current step while below the
    // highest step.
    EXPECT_TRUE(h.DoStepForwards());
    EXPECT_TRUE(h.DoStepForwards());
    EXPECT_EQ(h.Step(), 2);
    EXPECT_FALSE(h.DoStepForwards());
    EXPECT_EQ(h.Step(), 3);
}

TEST_F(ProjectUndoRedoTest, RepeatOperationAppliesTheNewestMatchingPackage)
{
    Polygon *a = polygon(QStringLiteral("A"));
    a->Setname(QStringLiteral("A"));
    MHistoryPaket *first = project->saveAddDeleteObjectforUndo(a, vxAktion::actDelete, 0, 0);
    ASSERT_TRUE(first);
    // A package of an element that is gone is skipped.
    history().Add(stepPackage(history().Step(), QUuid::createUuid()));
    history().RepeatOperation(QStringLiteral("Element löschen  A"));
    EXPECT_EQ(project->GetItemByName(QStringLiteral("A")), nullptr);
    // A text that no package has does nothing.
    polygon(QStringLiteral("C"));
    history().RepeatOperation(QStringLiteral("Nichts"));
    EXPECT_EQ(room()->Count(), 1);
}
