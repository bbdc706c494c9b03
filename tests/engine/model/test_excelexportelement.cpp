#include "engine/model/ExcelExportElement.h"

#include "common/system/Utilities.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "helpers/ElementKinds.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;
using spreadsheet::MRecordingSpreadsheet;

namespace {

class ExcelTest : public ::testing::Test
{
protected:
    ExcelTest()
    {
        twSettings *settings = CreateSettings();
        for (KZahlenTyp t : {KZahlenTyp::ztAuswertungLaenge, KZahlenTyp::ztAuswertungFlaeche}) {
            settings->SetCurrUnit(t, MEinheit::m);
            settings->SetCurrRounding(t, MRundung::rd001);
        }
        CreateElementClassifying();
        element.Setname(QStringLiteral("Wand 3"));
    }
    ~ExcelTest() override
    {
        FreeElementClassifying();
        FreeSettings();
    }
    QString comment(const QString &desc, const QString &unit) const
    {
        QString text = QStringLiteral("Quiro (") + GUIDToString(element.GUID()) + QStringLiteral(")\nTyp: ")
            + getElementClassifying()->Category_Element_2Name(element.getRaumelementeTyp(),
                element.ElementCategory(), element.getConstructionCommand(), false,
                CommonStructs::twRElementFormen::ShapeRechteck)
            + QStringLiteral("\nWerttyp: ") + desc + QStringLiteral("\nName: Wand 3");
        if (!unit.isNull())
            text += QStringLiteral("\nEinheit: ") + unit;
        return text;
    }

    TestKind<twExcelExportElement> element;
    MRecordingSpreadsheet excel;
};

} // namespace

TEST_F(ExcelTest, NumberFormWithoutAndWithTheSpreadsheet)
{
    EXPECT_EQ(element.getExcelString(nullptr, 1234.5, KZahlenTyp::ztAuswertungLaenge, QStringLiteral("Breite"),
                  false, true),
        QStringLiteral("12.35 [m]"));
    EXPECT_FALSE(excel.Value.isValid());

    EXPECT_EQ(element.getExcelString(&excel, 1234.5, KZahlenTyp::ztAuswertungLaenge, QStringLiteral("Breite"),
                  true, true),
        QStringLiteral("12.35"));
    EXPECT_EQ(excel.Value.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(excel.Value.toDouble(), 12.35);
    EXPECT_EQ(excel.Comment, comment(QStringLiteral("Breite"), QStringLiteral("m")));

    // A second value on the same cell: the old comment is cleared first;
    // a cell that refuses numbers gets the text.
    excel.RefuseNumbers = true;
    element.getExcelString(&excel, 50, KZahlenTyp::ztAuswertungLaenge, QStringLiteral("Länge"), true, true);
    EXPECT_EQ(excel.Value, QVariant(QStringLiteral("0.50")));
    EXPECT_EQ(excel.ClearedComments, 1);
    EXPECT_EQ(excel.Comment, comment(QStringLiteral("Länge"), QStringLiteral("m")));

    element.getExcelString(&excel, 50, KZahlenTyp::ztAuswertungLaenge, QStringLiteral("Länge"), true, false);
    EXPECT_EQ(excel.Value.typeId(), QMetaType::QString);
}

TEST_F(ExcelTest, PairAndNameForms)
{
    // Values closer than 0.0001 are one value.
    EXPECT_EQ(element.getExcelString(nullptr, 100, 100.00005, KZahlenTyp::ztAuswertungLaenge,
                  KZahlenTyp::ztAuswertungFlaeche, QStringLiteral("d"), false, true),
        element.getExcelString(nullptr, 100, KZahlenTyp::ztAuswertungLaenge, QStringLiteral("d"), false, true));

    const QString pair = element.getExcelString(nullptr, 100, 20000, KZahlenTyp::ztAuswertungLaenge,
        KZahlenTyp::ztAuswertungFlaeche, QStringLiteral("d"), false, true);
    EXPECT_TRUE(pair.startsWith(QStringLiteral("(1.00;2.00) [m] ; ["))) << pair.toStdString();

    EXPECT_EQ(element.getExcelString(&excel, 100, 20000, KZahlenTyp::ztAuswertungLaenge,
                  KZahlenTyp::ztAuswertungFlaeche, QStringLiteral("d"), true, true),
        QStringLiteral("(1.00;2.00)"));
    EXPECT_EQ(excel.Value, QVariant(QStringLiteral("(1.00;2.00)")));
    EXPECT_TRUE(excel.Comment.contains(QStringLiteral("\nEinheit: m ; "))) << excel.Comment.toStdString();

    EXPECT_EQ(element.getExcelString(&excel, QStringLiteral("42"), QStringLiteral("Bezeichner"), true, true),
        QStringLiteral("42"));
    EXPECT_EQ(excel.Value.typeId(), QMetaType::Double);
    EXPECT_EQ(excel.Comment, comment(QStringLiteral("Bezeichner"), QString()));
    element.getExcelString(&excel, QStringLiteral("Wand"), QStringLiteral("Bezeichner"), true, true);
    EXPECT_EQ(excel.Value, QVariant(QStringLiteral("Wand")));
}

TEST_F(ExcelTest, TheBaseQuantitiesAndTheirTexts)
{
    EXPECT_EQ(element.Breite2Excel(nullptr, false), QStringLiteral("0.00 [m]"));
    EXPECT_EQ(element.Bezeichnung2Excel(&excel, true), QStringLiteral("Wand 3"));
    EXPECT_EQ(excel.Value, QVariant(QStringLiteral("Wand 3")));
    EXPECT_EQ(excel.Comment, comment(QStringLiteral("Bezeichner"), QString()));
    element.Volumen2Excel(&excel, true);
    EXPECT_EQ(excel.Comment, comment(QStringLiteral("nicht auswertbar"), QStringLiteral("m")));

    EXPECT_EQ(element.ElementInfo(), QStringLiteral("Bezeichnung : Wand 3\n"));
    EXPECT_TRUE(element.GetElementInformation()->isEmpty());
    QStringList lines;
    element.ElementInfoList(lines);
    EXPECT_EQ(lines, QStringList {QStringLiteral("Name: Wand 3")});
    EXPECT_EQ(element.getGrundflaeche2ExcelCaption(), QStringLiteral("Fläche"));
}
