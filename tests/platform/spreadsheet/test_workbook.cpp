// The link's workbook: written whole and atomically, and read back as a
// spreadsheet program saves it.

#include "platform/spreadsheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace spreadsheet;

TEST(Workbook, CellNamesBothWays)
{
    struct Case
    {
        int row;
        int column;
        const char *name;
    };
    const Case cases[] = {
        {0, 0, "A1"}, {11, 27, "AB12"}, {0, 25, "Z1"}, {99, 26, "AA100"}, {4, 701, "ZZ5"}, {0, 702, "AAA1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellName(c.row, c.column), QString::fromLatin1(c.name));
        int row = -1;
        int column = -1;
        ASSERT_TRUE(ParseCellName(QString::fromLatin1(c.name), row, column));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
    int row = 0;
    int column = 0;
    EXPECT_TRUE(ParseCellName(QStringLiteral("$b$3"), row, column));
    EXPECT_EQ(row, 2);
    for (const char *bad : {"", "12", "A", "A0", "1A", "A-1"})
        EXPECT_FALSE(ParseCellName(QString::fromLatin1(bad), row, column)) << bad;
}

TEST(Workbook, WrittenValuesCommentsAndActiveCellReadBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Mappe1.xlsx"));
    MWorkbookSpreadsheet book(file);
    ASSERT_TRUE(book.SetActiveCellValue(12.75));
    ASSERT_TRUE(book.AddActiveCellComment(QStringLiteral("Quiro ({X})\nBreite: 12,75\nÄußeres")));
    EXPECT_FALSE(book.AddActiveCellComment(QStringLiteral("second"))); // one comment per cell
    book.HideActiveCellComment();
    book.ActivateCellBelow();
    ASSERT_TRUE(book.SetActiveCellValue(QStringLiteral("Wand <1> & \"2\"")));
    ASSERT_TRUE(book.AddActiveCellComment(QStringLiteral("shown")));
    book.ActivateCellBelow();
    QString comment;
    EXPECT_FALSE(book.ActiveCellComment(comment));
    ASSERT_TRUE(book.Save());

    const MWorkbookContents read = ReadWorkbook(file);
    ASSERT_TRUE(read.Ok);
    EXPECT_EQ(read.ActiveRow, 2);
    EXPECT_EQ(read.ActiveColumn, 0);
    EXPECT_EQ(read.activeCell(), nullptr);
    const MCell &first = read.Cells.at({0, 0});
    EXPECT_EQ(first.Value.typeId(), QMetaType::Double);
    EXPECT_EQ(first.Value.toDouble(), 12.75);
    EXPECT_EQ(first.Comment, QStringLiteral("Quiro ({X})\nBreite: 12,75\nÄußeres"));
    EXPECT_FALSE(first.CommentVisible);
    const MCell &second = read.Cells.at({1, 0});
    EXPECT_EQ(second.Value.toString(), QStringLiteral("Wand <1> & \"2\""));
    EXPECT_TRUE(second.CommentVisible);
    // Nothing is left beside the workbook.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Mappe1.xlsx")});
}

TEST(Workbook, AFailedWriteLeavesThePreviousFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The target is a folder with content: the rename fails.
    const QString target = dir.filePath(QStringLiteral("sub"));
    QFile keep(dir.filePath(QStringLiteral("sub/keep.txt")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    MWorkbookSpreadsheet book(target);
    book.SetActiveCellValue(1.0);
    QString error;
    EXPECT_FALSE(book.Save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sub/keep.txt"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(Workbook, ASpreadsheetProgramsFileIsReadFromItsActiveSheet)
{
    const MWorkbookContents read = ReadWorkbook(
        QStringLiteral(QD_TEST_DATA_DIR "/platform/spreadsheet/saved_by_a_spreadsheet_program.xlsx"));
    ASSERT_TRUE(read.Ok);
    // The second sheet is active, its view's active cell AB12.
    EXPECT_EQ(read.ActiveRow, 11);
    EXPECT_EQ(read.ActiveColumn, 27);
    const MCell *active = read.activeCell();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Value.toString(), QStringLiteral("Wand Nord")); // a shared string in runs
    ASSERT_TRUE(active->HasComment);
    EXPECT_EQ(
        active->Comment, QStringLiteral("Quiro ({8C2D5E1F-0A3B-4C5D-9E6F-7A8B9C0D1E2F})\nWerttyp: Breite"));
    EXPECT_FALSE(active->CommentVisible);
    EXPECT_TRUE(read.Cells.at({10, 27}).CommentVisible);
    EXPECT_EQ(read.Cells.at({10, 27}).Value.toDouble(), 2.5);
    EXPECT_EQ(read.Cells.at({11, 28}).Value.toString(), QStringLiteral("inline"));
    EXPECT_EQ(read.Cells.at({11, 29}).Value.toString(), QStringLiteral("formula text"));
    EXPECT_EQ(read.Cells.count({0, 0}), 0u); // the first sheet's cell
}

TEST(Workbook, WhatIsNoWorkbookReadsAsNotOk)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("a.xlsx"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no zip at all");
    f.close();
    for (const QString &name : {text, dir.filePath(QStringLiteral("missing.xlsx"))})
        EXPECT_FALSE(ReadWorkbook(name).Ok) << name.toStdString();
}
