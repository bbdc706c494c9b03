// What cells give the exports (text export, spreadsheet cells), how they
// compare, and when a mandatory value is missing.

#include "cells/XmlTexts.h"
#include "common/records/Records.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/BoxControls.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/XMLExportHelper.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using stXMLarchive::MXmlArchive;

namespace {
MCellExportSettings settings(bool strings)
{
    MCellExportSettings s;
    s.ExcelExportDataStrings = strings;
    s.ExportDataSeparator = QStringLiteral(";");
    return s;
}
} // namespace

TEST(CellExportText, KindsGiveTheirTextsWithBothSettings)
{
    twCellElementEdit edit;
    edit.setEditText(QStringLiteral("12,5 m"));

    twCellElementCombobox combo;
    combo.setMustHave(true);
    combo.setItemNames({QStringLiteral("Parkett"), QStringLiteral("Fliesen")});
    twCellElementCombobox comboNone;
    comboNone.setMustHave(true);
    comboNone.setItemNames({QStringLiteral("Parkett")}); // index 0: "Keine Auswahl"
    combo.setSelected(2);

    twCellElementCheckboxFlow checks;
    checks.setCheckBoxNames({QStringLiteral("Riss"), QStringLiteral("Feuchte"), QStringLiteral("Sonst")});
    checks.setCheckBoxModes({true, false, true});
    checks.setHasEdit(true);
    checks.setEditText(QStringLiteral("Schimmel"));
    twCellElementCheckboxFlow onlyFree;
    onlyFree.setCheckBoxNames({QStringLiteral("a")});
    onlyFree.setHasEdit(true);
    onlyFree.setEditText(QStringLiteral("frei"));

    twCellElementRadiobuttonFlow radios;
    radios.setRadioButtonNames({QStringLiteral("gut"), QStringLiteral("schlecht")});
    radios.setSelected(1);
    twCellElementRadiobuttonFlow radiosNone;
    radiosNone.setMustHave(true);
    radiosNone.setHasEdit(true);
    radiosNone.setRadioButtonNames({QStringLiteral("gut")});
    radiosNone.setEditText(QStringLiteral("anders"));

    twCellElementHeadline headline;
    headline.setName(QStringLiteral("Kopf"));

    const struct
    {
        const char *what;
        const twCellElement *cell;
        QString asIndex;
        QString asStrings;
    } cases[] = {
        {"edit", &edit, QStringLiteral("12,5 m"), QStringLiteral("12,5 m")},
        {"combo", &combo, QStringLiteral("2"), QStringLiteral("Fliesen")},
        {"combo nothing chosen", &comboNone, QString(), QString()},
        {"check-box flow", &checks, QStringLiteral("-1;0;-1;Schimmel"),
            QStringLiteral("Riss;Sonst;Schimmel")},
        {"free text only", &onlyFree, QStringLiteral("0;frei"), QStringLiteral("frei")},
        {"radio flow", &radios, QStringLiteral("1"), QStringLiteral("schlecht")},
        {"radio nothing chosen", &radiosNone, QStringLiteral("anders"), QStringLiteral("anders")},
        {"headline", &headline, QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.cell->ExportToString(settings(false)), c.asIndex) << c.what;
        EXPECT_EQ(c.cell->ExportToString(settings(true)), c.asStrings) << c.what;
    }
}

TEST(CellCompare, EqComparesKindCaptionAndDesignValues)
{
    twCellElementEdit a, b;
    a.setName(QStringLiteral("A"));
    b.setName(QStringLiteral("A"));
    b.setEditText(QStringLiteral("value does not count"));
    EXPECT_TRUE(a.eq(b));
    b.setLineCount(2);
    EXPECT_FALSE(a.eq(b));

    twCellElementHeadline h;
    h.setName(QStringLiteral("A"));
    EXPECT_FALSE(a.eq(h));
    EXPECT_FALSE(h.eq(a));

    twCellElementCombobox c1, c2;
    c1.setItemNames({QStringLiteral("x")});
    c2.setItemNames({QStringLiteral("y")});
    EXPECT_FALSE(c1.eq(c2));
    c2.setItemNames({QStringLiteral("x")});
    EXPECT_TRUE(c1.eq(c2));

    twCellElementMultimedia m1, m2;
    m2.setMultimediaType(MMultimediaType::MT_Video);
    EXPECT_FALSE(m1.eq(m2));
    twCellElementEmptyLine e1, e2;
    e2.setHeight(30);
    EXPECT_FALSE(e1.eq(e2));
}

TEST(CellMustHave, ChecksFollowTheKindsRules)
{
    twCellElementEdit edit;
    EXPECT_TRUE(edit.CheckMustHave());
    edit.setMustHave(true);
    EXPECT_FALSE(edit.CheckMustHave());
    edit.setEditText(QStringLiteral("x"));
    EXPECT_TRUE(edit.CheckMustHave());

    twCellElementCombobox combo;
    combo.setMustHave(true);
    combo.setItemNames({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_FALSE(combo.CheckMustHave()); // index 0, "Keine Auswahl"
    combo.setSelected(1);
    EXPECT_TRUE(combo.CheckMustHave());

    twCellElementCheckboxFlow checks;
    checks.setMustHave(true);
    checks.setHasEdit(true);
    checks.setCheckBoxNames({QStringLiteral("a"), QStringLiteral("Sonstiges")});
    EXPECT_FALSE(checks.CheckMustHave());
    checks.setCheckBoxMode(1, true); // the free-text entry without text
    EXPECT_FALSE(checks.CheckMustHave());
    checks.setEditText(QStringLiteral("t"));
    EXPECT_TRUE(checks.CheckMustHave());
    checks.setCheckBoxModes({true, false});
    EXPECT_TRUE(checks.CheckMustHave());

    twCellElementRadiobuttonFlow radios;
    radios.setMustHave(true);
    radios.setHasEdit(true);
    radios.setRadioButtonNames({QStringLiteral("a"), QStringLiteral("Sonstiges")}); // + "Keine Auswahl"
    EXPECT_FALSE(radios.CheckMustHave());
    radios.setSelected(1);
    EXPECT_TRUE(radios.CheckMustHave());
    radios.setSelected(2);
    EXPECT_FALSE(radios.CheckMustHave());
    radios.setEditText(QStringLiteral("t"));
    EXPECT_TRUE(radios.CheckMustHave());

    twCellElementMultimedia media;
    media.setMustHave(true);
    EXPECT_FALSE(media.CheckMustHave());
    media.setFilename({QStringLiteral("Ton"), QStringLiteral("/tmp/a.wav"), false});
    EXPECT_TRUE(media.CheckMustHave());

    EXPECT_TRUE(twCellElementHeadline().CheckMustHave());
    EXPECT_TRUE(twCellElementEmptyLine().CheckMustHave());
}

TEST(CellXml, RadioFlowWritesItsRowAsGroupAndOffsetsOfItsControls)
{
    twCellElementRadiobuttonFlow radios;
    radios.setY(4);
    radios.setMergedCols(12);
    radios.setRadioButtonNames({QStringLiteral("gut"), QStringLiteral("schlecht"), QStringLiteral("mittel")});
    radios.setSelected(1);
    radios.setName(QStringLiteral("Zustand"));
    radios.updateLayout(996);
    MXmlArchive xml = MXmlArchive::OpenForSave(u"CellData");
    radios.toXML(xml);
    EXPECT_EQ(xmlTexts(xml, "//MRadiobuttonValue/GroupID"), QStringList(3, QStringLiteral("4")));
    EXPECT_EQ(xmlTexts(xml, "//MRadiobuttonValue/Checked"),
        QStringList({QStringLiteral("false"), QStringLiteral("true"), QStringLiteral("false")}));
    EXPECT_EQ(xmlTexts(xml, "//Labels/MLabelItem/Text"), QStringList({QStringLiteral("Zustand")}));
    // Offsets are the boxes' places plus the inner panel's, right of the label.
    const QStringList xs = xmlTexts(xml, "//MRadiobuttonValue/OffsetX");
    ASSERT_EQ(xs.size(), 3);
    EXPECT_GT(xs.at(0).toInt(), radios.layout().label.right());
    EXPECT_LT(xs.at(0).toInt(), xs.at(1).toInt());
    EXPECT_EQ(xmlTexts(xml, "/CellData/*[1]"), QStringList({QStringLiteral("1")})); // MergedRows first
}

TEST(CellXml, FlowWithoutCaptionWritesEmptyLabels)
{
    twCellElementCheckboxFlow flow;
    flow.setCheckBoxNames({QStringLiteral("a")});
    flow.setHasEdit(true);
    flow.setEditText(QStringLiteral("frei"));
    flow.updateLayout(500);
    MXmlArchive xml = MXmlArchive::OpenForSave(u"CellData");
    flow.toXML(xml);
    MXmlArchive::NodeList labels;
    xml.getNodeList(QStringLiteral("/CellData/Labels"), labels);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(labels.front().first_child().empty());
    EXPECT_EQ(xmlTexts(xml, "//Edits/MEditItem/Text"), QStringList({QStringLiteral("frei")}));
    EXPECT_EQ(xmlTexts(xml, "//MCheckboxValue/Checked"), QStringList({QStringLiteral("false")}));
}

TEST(CellXml, HeadlineAndEditWriteTheirValues)
{
    twCellElementHeadline headline;
    headline.setName(QStringLiteral("Raumdaten"));
    headline.updateLayout(1000);
    MXmlArchive h = MXmlArchive::OpenForSave(u"CellData");
    headline.toXML(h);
    EXPECT_EQ(xmlTexts(h, "/CellData/Value/Text"), QStringList({QStringLiteral("Raumdaten")}));
    EXPECT_EQ(xmlTexts(h, "/CellData/Value/FontRef"), QStringList({QStringLiteral("1")}));
    EXPECT_EQ(xmlTexts(h, "/CellData/Background"), QStringList({QString::number(0xF0CAA6)}));

    twCellElementEdit edit;
    edit.setName(QStringLiteral("Länge"));
    edit.setEditText(QStringLiteral("3,2"));
    edit.updateLayout(500);
    MXmlArchive e = MXmlArchive::OpenForSave(u"CellData");
    edit.toXML(e);
    EXPECT_EQ(xmlTexts(e, "//Edits/MEditItem/Text"), QStringList({QStringLiteral("3,2")}));
    EXPECT_EQ(xmlTexts(e, "//Edits/MEditItem/Width"), QStringList({QStringLiteral("496")}));
    // The field stands below the label.
    EXPECT_GT(xmlTexts(e, "//Edits/MEditItem/OffsetY").value(0).toInt(),
        xmlTexts(e, "//Labels/MLabelItem/OffsetY").value(0).toInt());
}

TEST(XMLExportHelper, TextCellsEmptyCellsFontsAndDates)
{
    MXmlArchive xml = MXmlArchive::OpenForSave(u"Cells");
    MXMLExportHelper::addTextCell(
        QStringLiteral("HREF:C:\\Export\\bild.jpg|Ansicht Nord"), 0, 0xFFFFFF, 1, 3, xml);
    MXMLExportHelper::addTextCell(QStringLiteral("Wand"), 1, 0xF0CAA6, 1, 12, xml);
    MXMLExportHelper::addEmptyCell(xml);
    MXMLExportHelper::addFont(QStringLiteral("Verdana"), 10, 0x800000, true, false, true, xml);
    EXPECT_EQ(xmlTexts(xml, "/Cells/CellData/Value/ValueType"),
        QStringList({QStringLiteral("HREF"), QStringLiteral("Text")}));
    EXPECT_EQ(xmlTexts(xml, "/Cells/CellData/Value/Text"),
        QStringList({QStringLiteral("Ansicht Nord"), QStringLiteral("Wand")}));
    EXPECT_EQ(xmlTexts(xml, "/Cells/CellData/Value/Formula"),
        QStringList({QStringLiteral("C:\\Export\\bild.jpg"), QString()}));
    EXPECT_EQ(xmlTexts(xml, "/Cells/CellData/Value/FontRef"),
        QStringList({QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(xmlTexts(xml, "/Cells/CellData/MergedCols"),
        QStringList({QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("1")}));
    EXPECT_EQ(xmlTexts(xml, "/Cells/CellData[3]/Background"), QStringList({QStringLiteral("16777215")}));
    // The empty cell writes its lists first.
    MXmlArchive::NodeList first;
    xml.getNodeList(QStringLiteral("/Cells/CellData[3]/*[1]"), first);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_STREQ(first.front().name(), "Comboboxes");
    EXPECT_EQ(xmlTexts(xml, "/Cells/MFont/*"),
        QStringList({QStringLiteral("Verdana"), QStringLiteral("10"), QString::number(0x800000),
            QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("true")}));

    EXPECT_EQ(MXMLExportHelper::formatDateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2))),
        QStringLiteral("07.03.2026 09:05:02"));
    EXPECT_EQ(MXMLExportHelper::formatDateTime(QDateTime(QDate(2026, 3, 7), QTime(0, 0))),
        QStringLiteral("07.03.2026"));
}

TEST(BoxControls, ProgramChangesReportNoClickButUserClicksDo)
{
    mCheckBox box;
    box.setCBCaption(QStringLiteral("Riss"));
    int clicks = 0;
    QObject::connect(&box, &mBoxControl::clicked, [&clicks](mBoxControl *) { ++clicks; });
    box.setChecked(true);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 0);
    box.box()->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box.Checked());
    // Resizing follows the label: the panel is the box plus the label.
    MQFFont font;
    font.Size = 12;
    box.setBoxFont(font);
    EXPECT_EQ(box.height(), 24);
    EXPECT_EQ(box.width(), box.BorderLeft() + 18 + box.label()->width());
}

TEST(CellSpeech, ClicksSpeakCaptionAndValueAsTheSettingsSay)
{
    auto &p = CellSpeechParameters();
    const CommonStructs::SpeechEngineParametersP saved = p;
    p.enabled = true;
    p.NameOfSelectedInputControl = true;
    p.ValueOfCurrentEditControl = true;

    twCellElementEdit edit;
    edit.setName(QStringLiteral("Länge"));
    edit.setEditText(QStringLiteral("4"));
    twCellElementHeadline headline;
    headline.setName(QStringLiteral("Kopf"));
    headline.setIsSelected(true);
    twCellElementEmptyLine empty;
    twCellElementCheckboxFlow checks;
    checks.setName(QStringLiteral("Mängel"));
    checks.setHasEdit(true);
    checks.setCheckBoxNames({QStringLiteral("Riss"), QStringLiteral("Sonst")});
    twCellElementCheckboxFlow checked;
    checked.setHasEdit(true);
    checked.setCheckBoxNames({QStringLiteral("Riss"), QStringLiteral("Sonst")});
    checked.setCheckBoxModes({true, true});
    checked.setEditText(QStringLiteral("Moos"));
    twCellElementRadiobuttonFlow radios;
    radios.setName(QStringLiteral("Zustand"));
    radios.setHasEdit(true);
    radios.setRadioButtonNames({QStringLiteral("gut"), QStringLiteral("anders")});
    radios.setSelected(1);
    radios.setEditText(QStringLiteral("rissig"));
    twCellElementCombobox combo;
    combo.setItemNames({QStringLiteral("Parkett")});
    combo.setName(QStringLiteral("Boden"));

    const auto nothing = QStringLiteral("Noch keine Auswahl getroffen");
    EXPECT_EQ(edit.clickSpeech(), QStringList({QStringLiteral("Länge"), QStringLiteral("4")}));
    EXPECT_EQ(headline.clickSpeech(), QStringList({QStringLiteral("Kopf")})); // selected, still spoken
    EXPECT_EQ(empty.clickSpeech(), QStringList({QStringLiteral("Leerzeile")}));
    EXPECT_EQ(checks.clickSpeech(), QStringList({QStringLiteral("Mängel"), nothing}));
    EXPECT_EQ(checked.clickSpeech(), QStringList({QStringLiteral("Riss"), QStringLiteral("Moos")}));
    EXPECT_EQ(radios.clickSpeech(), QStringList({QStringLiteral("Zustand"), QStringLiteral("rissig")}));
    EXPECT_EQ(combo.clickSpeech(), QStringList({QStringLiteral("Boden"), QStringLiteral("Parkett")}));
    edit.setIsSelected(true);
    EXPECT_TRUE(edit.clickSpeech().isEmpty());
    p.enabled = false;
    EXPECT_TRUE(headline.clickSpeech().isEmpty());
    EXPECT_TRUE(empty.clickSpeech().isEmpty());
    p = saved;
}
