// The spreadsheet link: sending values of selected room elements into the
// link's workbook, read back from the written file, and selecting the
// element that a saved workbook's active cell refers to.

#include "helpers/ProjectFileFixture.h"

#include "common/system/Runner.h"
#include "common/system/Utilities.h"
#include "engine/files/ExcelClass.h"
#include "engine/files/Konstanten.h"
#include "engine/model/ActiveList.h"
#include "engine/view/ItemGroup.h"
#include "platform/spreadsheet/Workbook.h"
#include "support/RecordingRunner.h"

#include <QDir>
#include <QFileInfo>

using namespace projectfiletest;
using spreadsheet::MWorkbookContents;
using spreadsheet::ReadWorkbook;

namespace {

// The front end's spreadsheet controls as the link sets them.
class RecordingExcelFrontEnd : public twFrontEndClass
{
public:
    void Controller_ExcelOnline_OFF() override { calls.append(QStringLiteral("off")); }
    void Controller_ExcelOnline_FirstCaption(const QStringList &c) override { firstCaptions = c; }
    void Controller_ExcelOnline_FirstState(const QList<bool> &s) override { firstStates = s; }
    void Controller_ExcelOnline_Caption(const QStringList &c) override { captions.append(c); }
    void Controller_ExcelOnline_State(const QList<bool> &s) override { states.append(s); }
    QStringList calls;
    QStringList firstCaptions;
    QList<bool> firstStates;
    QList<QStringList> captions;
    QList<QList<bool>> states;
};

class ExcelLinkTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        auto recording = std::make_unique<MRecordingRunner>();
        opened = recording.get();
        previousRunner = setRunner(std::move(recording));
        getLoadSaveClass()->DefaultProjectFolder = path(QStringLiteral("projects"));
        link = CreateExcelClass();
        calibratedViews(1);
        for (int i = 0; i < 3; ++i) {
            const double w = 100 + 50 * i;
            walls.append(add(MRaumElemente::reViereck,
                {MPunktXY(100, 100 + 80 * i), MPunktXY(100 + w, 100 + 80 * i),
                    MPunktXY(100 + w, 160 + 80 * i), MPunktXY(100, 160 + 80 * i)},
                105, CommonStructs::IEVect_vx10Command::vx10_HFWandRechteck3P));
            walls.back()->Setname(QStringLiteral("Wand %1").arg(i + 1));
        }
    }
    void TearDown() override
    {
        FreeExcelClass();
        setRunner(std::move(previousRunner));
        ProjectFileTest::TearDown();
    }
    twActiveList &selection() { return *project().ActiveList(); }
    void selectWalls()
    {
        selection().Clear();
        for (twAttributObjekt *wall : walls)
            selection().Add(wall);
    }
    // What the element writes into a cell: value and comment.
    std::pair<QVariant, QString> expectedWidth(twAttributObjekt *wall)
    {
        spreadsheet::MRecordingSpreadsheet cell;
        dynamic_cast<twExcelExportElement *>(wall)->Breite2Excel(&cell, true);
        return {cell.Value, cell.Comment};
    }
    QString workbook(int n) const { return path(QStringLiteral("projects/Mappe%1.xlsx").arg(n)); }

    twvxExcelClass *link = nullptr;
    QList<twAttributObjekt *> walls;
    MRecordingRunner *opened = nullptr;
    std::unique_ptr<MRunner> previousRunner;
};

} // namespace

TEST_F(ExcelLinkTest, SendingWidthsFillsCellsBelowEachOtherWithHiddenBackReferences)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("projects"))));
    writeFile(workbook(1), "taken");
    selectWalls();
    ask->buttons = {QMessageBox::Ok};
    link->SendToExcel(MExcelInfo::ExcelBreite);
    EXPECT_EQ(ask->messages(), QStringList {QStringLiteral("Neue Excelverbindung wird hergestellt")});
    // The first free name, shown once through the opener.
    ASSERT_TRUE(QFileInfo::exists(workbook(2)));
    EXPECT_EQ(bytesOf(workbook(1)), QByteArray("taken"));
    ASSERT_EQ(opened->calls.size(), 1);
    EXPECT_EQ(opened->calls[0].program, QUrl::fromLocalFile(workbook(2)).toString());

    const MWorkbookContents saved = ReadWorkbook(workbook(2));
    ASSERT_TRUE(saved.Ok);
    EXPECT_EQ(saved.ActiveRow, 3);
    EXPECT_EQ(saved.ActiveColumn, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto [value, comment] = expectedWidth(walls[i]);
        const auto cell = saved.Cells.find({i, 0});
        ASSERT_NE(cell, saved.Cells.end());
        EXPECT_EQ(cell->second.Value.toDouble(), value.toDouble());
        EXPECT_EQ(cell->second.Comment, comment);
        EXPECT_TRUE(comment.startsWith(
            QStringLiteral("Quiro (") + GUIDToString(walls[i]->GUID()) + QStringLiteral(")\n")))
            << comment.toStdString();
        EXPECT_FALSE(cell->second.CommentVisible);
    }
    // The next send goes on below, into the same workbook, without asking.
    ask->asked.clear();
    selection().Clear();
    selection().Add(walls[0]);
    link->SendToExcel(MExcelInfo::ExcelBezeichnung);
    EXPECT_TRUE(ask->asked.isEmpty());
    const MWorkbookContents more = ReadWorkbook(workbook(2));
    EXPECT_EQ(more.ActiveRow, 4);
    EXPECT_EQ(more.Cells.at({3, 0}).Value.toString(), QStringLiteral("Wand 1"));
    EXPECT_EQ(more.Cells.at({0, 0}).Value.toDouble(), expectedWidth(walls[0]).first.toDouble());
}

TEST_F(ExcelLinkTest, NothingIsSentWithoutRoomElementsOrAfterCancel)
{
    twItemGroup group;
    selection().Add(&group);
    link->SendToExcel(MExcelInfo::ExcelBreite);
    EXPECT_TRUE(ask->asked.isEmpty());
    EXPECT_EQ(link->excel(), nullptr);
    selection().Clear();

    selectWalls();
    ask->buttons = {QMessageBox::Cancel};
    link->SendToExcel(MExcelInfo::ExcelBreite);
    EXPECT_EQ(ask->messages().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(workbook(1)));
    EXPECT_TRUE(opened->calls.isEmpty());
}

TEST_F(ExcelLinkTest, AWorkbookThatCannotBeWrittenIsReported)
{
    writeFile(path(QStringLiteral("projects")), "a file, no folder");
    selectWalls();
    ask->buttons = {QMessageBox::Ok};
    link->SendToExcel(MExcelInfo::ExcelBreite);
    EXPECT_EQ(ask->messages(),
        (QStringList {QStringLiteral("Neue Excelverbindung wird hergestellt"),
            QStringLiteral("Excel konnte nicht gestartet werden.")}));
    EXPECT_TRUE(opened->calls.isEmpty());
}

TEST_F(ExcelLinkTest, AWorkbookChangedOnDiskIsNeverOverwritten)
{
    selectWalls();
    ask->buttons = {QMessageBox::Ok};
    link->SendToExcel(MExcelInfo::ExcelBreite);
    ASSERT_TRUE(QFileInfo::exists(workbook(1)));
    // A user saved it in a spreadsheet program.
    writeFile(workbook(1), "the user's own workbook");
    ask->asked.clear();
    ask->buttons = {QMessageBox::Ok};
    link->SendToExcel(MExcelInfo::ExcelBreite);
    EXPECT_EQ(ask->messages(), QStringList {QStringLiteral("Neue Excelverbindung wird hergestellt")});
    EXPECT_EQ(bytesOf(workbook(1)), QByteArray("the user's own workbook"));
    const MWorkbookContents fresh = ReadWorkbook(workbook(2));
    ASSERT_TRUE(fresh.Ok);
    EXPECT_EQ(fresh.ActiveRow, 3);
}

TEST_F(ExcelLinkTest, ReadingBackSelectsTheElementOfTheActiveCellsComment)
{
    selectWalls();
    ask->buttons = {QMessageBox::Ok};
    link->SendToExcel(MExcelInfo::ExcelBreite);
    ask->asked.clear();

    // As a spreadsheet program saves it: the second cell active.
    const auto saveWith = [&](int activeRow, const QString *comment) {
        spreadsheet::MWorkbookSpreadsheet edited(workbook(1));
        edited.Cells = ReadWorkbook(workbook(1)).Cells;
        edited.ActiveRow = activeRow;
        if (comment)
            edited.Cells[{activeRow, 0}].Comment = *comment;
        ASSERT_TRUE(edited.Save());
    };
    saveWith(1, nullptr);
    link->UpdateFromExcel();
    EXPECT_TRUE(ask->asked.isEmpty());
    ASSERT_EQ(selection().Count(), 1);
    EXPECT_EQ(selection().getFirstElement(), walls[1]);

    struct Case
    {
        int row;
        QString comment;
        bool withComment;
        QString message;
    };
    const QString changed
        = QStringLiteral("Der Excel-Kommentar wurde verändert!\nRückreferenzierung nicht mehr möglich!");
    const QString missing = QStringLiteral("Excel wurde aufgrund fehlender Daten nicht gestartet!");
    const Case cases[] = {
        {0, vxKonstanten::GetApplicationName() + QStringLiteral(" ({1234-5678\nBreite"), true, changed},
        {0, vxKonstanten::GetApplicationName() + QStringLiteral(" ({not a guid})\n"), true, changed},
        {5, QString(), false, missing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.comment.toStdString());
        ask->asked.clear();
        saveWith(c.row, c.withComment ? &c.comment : nullptr);
        link->UpdateFromExcel();
        EXPECT_EQ(ask->messages(), QStringList {c.message});
    }
    // A GUID that names no element leaves nothing selected.
    ask->asked.clear();
    const QString unknown = vxKonstanten::GetApplicationName() + QStringLiteral(" (")
        + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(")\nTyp: Wand");
    saveWith(2, &unknown);
    link->UpdateFromExcel();
    EXPECT_TRUE(ask->asked.isEmpty());
    EXPECT_EQ(selection().Count(), 0);
}

TEST_F(ExcelLinkTest, ReadingBackWithoutAWorkbookOfThisRunAsksForData)
{
    link->UpdateFromExcel();
    EXPECT_EQ(ask->messages(),
        QStringList {QStringLiteral("Excel wurde aufgrund fehlender Daten nicht gestartet!")});
}

TEST_F(ExcelLinkTest, TheStatusHandsTheFrontEndCaptionsAndStates)
{
    auto *frontEnd
        = dynamic_cast<RecordingExcelFrontEnd *>(InstallFrontEnd(std::make_unique<RecordingExcelFrontEnd>()));
    ASSERT_NE(frontEnd, nullptr);
    twItemGroup group;
    selection().Add(walls[0]);
    selection().Add(&group);
    selection().Add(walls[2]);
    link->SetExcelStatus();
    EXPECT_EQ(frontEnd->calls, QStringList {QStringLiteral("off")});
    const QStringList captions {QStringLiteral("Bezeichnung"), QStringLiteral("Breite"),
        QStringLiteral("Länge"), QStringLiteral("Wandstärke"), QStringLiteral("Umfang"),
        QStringLiteral("Fläche"), QStringLiteral("Ansichtsfläche"), QStringLiteral("Volumen")};
    const auto *wall = dynamic_cast<twExcelExportElement *>(walls[0]);
    QStringList first = captions;
    first.append(QStringLiteral("Excel zu ") + vxKonstanten::GetProgramVariant());
    EXPECT_EQ(frontEnd->firstCaptions, first);
    const QList<bool> states {true, true, true, false, true, true, false, false};
    EXPECT_EQ(frontEnd->firstStates, states + QList<bool> {true});
    EXPECT_EQ(frontEnd->captions, (QList<QStringList> {captions, captions}));
    EXPECT_EQ(frontEnd->states, (QList<QList<bool>> {states, states}));
    EXPECT_TRUE(wall->getBreite2ExcelEnabled());

    // A first element that is no room element gives no first caption.
    frontEnd->firstCaptions.clear();
    selection().Clear();
    selection().Add(&group);
    link->SetExcelStatus();
    EXPECT_TRUE(frontEnd->firstCaptions.isEmpty());
    EXPECT_EQ(frontEnd->calls.size(), 2);
    selection().Clear();
}
