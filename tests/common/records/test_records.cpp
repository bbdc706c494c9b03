#include "common/records/Records.h"
#include "common/xml/XmlArchive.h"

#include <gtest/gtest.h>

using namespace CommonStructs;
using stXMLarchive::MXmlArchive;

TEST(Records, EnumerationOrdinals)
{
    // Files store these as numbers.
    EXPECT_EQ(int(MRaumElemente::reAll), 47);
    EXPECT_EQ(int(MRaumElemente::reRoom), 31);
    EXPECT_EQ(int(MRaumElemente::reMarkierungsObjekt), 46);
    EXPECT_EQ(int(MRundung::rd0005), 14);
    EXPECT_EQ(int(MRundung::rdNone), 7);
    EXPECT_EQ(int(MOperation::opSetPosXYDimXY), 22);
    EXPECT_EQ(int(MPrioritaet::prioStandard_Helpline), 12);
    EXPECT_EQ(int(MElementCategoryType::cgtStitcherOcclusion), 13);
    EXPECT_EQ(int(MElementKategorie::noneKat2007), 10);
    EXPECT_EQ(int(KZahlenTyp::ztLaser), 10);
    EXPECT_EQ(int(MEinheit::imperial), 10);
    EXPECT_EQ(int(MWichtung::wichtM100), 9);
    EXPECT_EQ(int(MStatus::MSThidden), 7);
    EXPECT_EQ(int(MFangTyp::catVirtualExtension), 6);
    EXPECT_EQ(int(MMeasureOrigin::moNotDefined), 5);
    EXPECT_EQ(int(twRElementFormen::nRelevant), 6);
    EXPECT_EQ(int(MWerteStatus::mwsUndefiniert), 3);
    EXPECT_EQ(int(MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe), 5);
    EXPECT_EQ(int(IEVect_vx10Command::vx10_Polygon), 12);
    EXPECT_EQ(int(IEVect_vx10Command::vx10_HFFensterhalbKreis), 63);
    EXPECT_EQ(int(IEVect_vx10Command::vx10_Falzausgleich), 78);
    static_assert(sizeof(MRaumElemente) == 1 && sizeof(MOperation) == 1);
}

TEST(Records, EnumSets)
{
    MFangTypen snaps{MFangTyp::catEnd, MFangTyp::catGrid};
    EXPECT_TRUE(snaps.contains(MFangTyp::catGrid));
    EXPECT_FALSE(snaps.contains(MFangTyp::catNone));
    snaps.remove(MFangTyp::catGrid);
    snaps.insert(MFangTyp::catContour);
    EXPECT_EQ(snaps, (MFangTypen{MFangTyp::catEnd, MFangTyp::catContour}));
    IEVect_vx10CommandSet commands{IEVect_vx10Command::vx10_Falzausgleich};
    EXPECT_TRUE(commands.contains(IEVect_vx10Command::vx10_Falzausgleich));
    EXPECT_EQ(commands.count(), 1u);
    EXPECT_TRUE(MFileTypes().isEmpty());
    EXPECT_TRUE(commands.bits().test(78));
    EXPECT_EQ(commands.bits().count(), 1u);
    // Stored as one bit per member, like the files store them.
    static_assert(sizeof(MFangTypen) == 1 && sizeof(MFlaechenstilHoleReferenceCheckSet) == 1);
    static_assert(sizeof(IEVect_vx10CommandSet) == 10);
}

TEST(Records, FileTypeNames)
{
    struct Case {
        const char16_t *name;
        MFileType type;
    } cases[] = {
        {u"fileTypeUnknown", MFileType::fileTypeUnknown},
        {u"fileTypeImage", MFileType::fileTypeImage},
        {u"fileTypeProject", MFileType::fileTypeProject},
        {u"fileTypeProjectAdditional", MFileType::fileTypeProjectAdditional},
        {u"fileTypeReport", MFileType::fileTypeReport},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileTypeFromString(c.name), c.type);
        EXPECT_EQ(FileTypeToString(c.type), QString::fromUtf16(c.name));
    }
    for (const char16_t *other : {u"FileTypeImage", u"fileTypeimage", u"", u"fileTypeImage "})
        EXPECT_EQ(FileTypeFromString(other), MFileType::fileTypeUnknown);
    EXPECT_EQ(FileTypeToString(static_cast<MFileType>(9)), QStringLiteral("fileTypeUnknown"));
}

TEST(Records, TreeNodeData)
{
    const auto byId = NewNodeDataByID(42);
    EXPECT_EQ(byId->kind, 0);
    EXPECT_EQ(byId->ID, 42);
    EXPECT_TRUE(byId->GUID.isNull());
    const QUuid guid = QUuid::createUuid();
    const auto byGuid = NewNodeDataByGUID(guid);
    EXPECT_EQ(byGuid->kind, 1);
    EXPECT_EQ(byGuid->ID, 0);
    EXPECT_EQ(byGuid->GUID, guid);
}

namespace {

const QString kDefaultsXml = QStringLiteral(
    "<SpeechEngineParameters>"
    "<speechengineparametersenabled><![CDATA[0]]></speechengineparametersenabled>"
    "<speechengineparameterslasermeasurement><![CDATA[0]]></speechengineparameterslasermeasurement>"
    "<speechengineparameterscalculationresult><![CDATA[0]]></speechengineparameterscalculationresult>"
    "<speechengineparametersnameofselectedinputcontrol><![CDATA[0]]></speechengineparametersnameofselectedinputcontrol>"
    "<speechengineparametersvalueofcurrenteditcontrol><![CDATA[0]]></speechengineparametersvalueofcurrenteditcontrol>"
    "<speechengineparametersvaluewhenleavingeditcontrol><![CDATA[0]]></speechengineparametersvaluewhenleavingeditcontrol>"
    "<speechengineparametersspeaker><![CDATA[]]></speechengineparametersspeaker>"
    "<speechengineparametersvolume><![CDATA[10]]></speechengineparametersvolume>"
    "<speechengineparameterspitch><![CDATA[10]]></speechengineparameterspitch>"
    "<speechengineparametersspeed><![CDATA[10]]></speechengineparametersspeed>"
    "</SpeechEngineParameters>");

MXmlArchive parsed(const QString &xml)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(xml));
    return archive;
}

} // namespace

TEST(SpeechParameters, DefaultsSaveAndLoad)
{
    SpeechEngineParametersP defaults;
    SpeechParametersDefault(defaults);
    MXmlArchive archive = MXmlArchive::OpenForSave(u"Settings");
    SpeechParametersSave(defaults, archive);
    EXPECT_EQ(archive.Get_xml(), QStringLiteral("<Settings>") + kDefaultsXml + QStringLiteral("</Settings>"));

    SpeechEngineParametersP loaded;
    loaded.enabled = true;
    loaded.Speaker = QStringLiteral("someone");
    MXmlArchive reader = parsed(archive.Get_xml());
    SpeechParametersLoad(loaded, reader);
    EXPECT_EQ(loaded, defaults);
}

TEST(SpeechParameters, ValuesRoundTrip)
{
    SpeechEngineParametersP p;
    p.enabled = true;
    p.CalculationResult = true;
    p.ValueWhenLeavingEditControl = true;
    p.Speaker = QStringLiteral("Anna <de>");
    p.Volume = 80;
    p.Pitch = -3;
    p.Speed = 0;
    MXmlArchive archive = MXmlArchive::OpenForSave(u"StartParams");
    archive.writeElemOpen(u"Other");
    SpeechParametersSave(p, archive); // nested: found at any depth
    archive.writeElemClose();
    SpeechEngineParametersP loaded;
    MXmlArchive reader = parsed(archive.Get_xml());
    SpeechParametersLoad(loaded, reader);
    EXPECT_EQ(loaded, p);
}

TEST(SpeechParameters, TwoElementsLeaveTheRecordUnchanged)
{
    SpeechEngineParametersP record;
    record.Volume = 3;
    MXmlArchive reader = parsed(QStringLiteral("<r>") + kDefaultsXml + kDefaultsXml + QStringLiteral("</r>"));
    SpeechParametersLoad(record, reader);
    EXPECT_EQ(record.Volume, 3);
    MXmlArchive none = parsed(QStringLiteral("<r/>"));
    SpeechParametersLoad(record, none);
    EXPECT_EQ(record.Volume, 3);
}

TEST(SpeechParameters, MissingOrBadChildrenKeepTheirValuesAndTheCursorStays)
{
    MXmlArchive reader = parsed(QStringLiteral(
        "<r><first/><SpeechEngineParameters>"
        "<speechengineparametersenabled><![CDATA[True]]></speechengineparametersenabled>"
        "<speechengineparametersvolume><![CDATA[loud]]></speechengineparametersvolume>"
        "<speechengineparameterspitch><![CDATA[4]]></speechengineparameterspitch>"
        "</SpeechEngineParameters><last/></r>"));
    ASSERT_TRUE(reader.readElemOpen(u"r"));
    ASSERT_TRUE(reader.skipNextElem()); // position on SpeechEngineParameters
    const pugi::xml_node node = reader.GetCurrNode();
    const pugi::xml_node position = reader.GetCurrChildNode();

    SpeechEngineParametersP record;
    SpeechParametersDefault(record);
    record.Speaker = QStringLiteral("kept");
    SpeechParametersLoad(record, reader);
    EXPECT_TRUE(record.enabled);
    EXPECT_EQ(record.Speaker, QStringLiteral("kept"));
    EXPECT_EQ(record.Volume, 10);
    EXPECT_EQ(record.Pitch, 4);
    EXPECT_EQ(record.Speed, 10);
    EXPECT_EQ(reader.GetCurrNode(), node);
    EXPECT_EQ(reader.GetCurrChildNode(), position);
    EXPECT_TRUE(reader.readElemOpen(u"SpeechEngineParameters"));
}
