#include "engine/model/Base.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/LoadSaveClass.h"
#include "helpers/ElementXml.h"
#include "support/QtTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using vxstXMLarchive::MXmlArchive;

namespace {

// The least element kind: a box from (1, 2) to (4, 6) with a perimeter.
class Box : public twBase
{
public:
    Box() { LDescription = QStringLiteral("box"); }
    void setzeStatus(const MStatusInfo &NewState) override { SetState(NewState); }
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override
    {
        MinPoint = MPunktXY(1, 2);
        MaxPoint = MPunktXY(4, 6);
    }
    double GetBaseCircumference() override { return 14; }
    double GetBaseArea() override { return 12; }
    std::unique_ptr<twBase> Duplicate() const override
    {
        auto copy = std::make_unique<Box>();
        copy->Assign(this);
        return copy;
    }
    void UpdateDrawObject(bool forceUpdate) override
    {
        ++redraws;
        twBase::UpdateDrawObject(forceUpdate);
    }
    int redraws = 0;
};

class NotAnElement : public temporaryInformationClass
{
};

QString saved(twBase &element)
{
    return SavedElement(element, QStringLiteral("box"));
}

void load(twBase &element, const QString &xml)
{
    EXPECT_TRUE(LoadElement(element, xml, QStringLiteral("box")));
}

const QString kGuid = QStringLiteral("{0C2E4F6A-1B3D-4E5F-8A9B-0C1D2E3F4A5B}");

} // namespace

TEST(ElementBase, NewElementDefaults)
{
    Box box;
    EXPECT_EQ(box.ID(), -1);
    EXPECT_EQ(box.ObsoleteGroupID(), -1);
    EXPECT_EQ(box.referencedElemID(), -1);
    EXPECT_FALSE(box.GUID().isNull());
    EXPECT_TRUE(box.GetreferencedElemGUID().isNull());
    EXPECT_TRUE(box.AppearanceChanged());
    EXPECT_TRUE(box.ReportToHistory());
    EXPECT_FALSE(box.constructed);
    EXPECT_EQ(box.getRaumelementeTyp(), CommonStructs::MRaumElemente::reAll);
    EXPECT_EQ(box.GetItemByGUID(box.GUID()), &box);
    EXPECT_EQ(box.GetItemByGUID(QUuid::createUuid()), nullptr);
    EXPECT_EQ(box.GetItemByID(-1), &box);
    EXPECT_EQ(box.GetItemByID(3), nullptr);
    EXPECT_NE(Box().GUID(), box.GUID());
    // Random GUIDs by the standard's layout, none twice.
    EXPECT_EQ(box.GUID().version(), QUuid::Random);
    EXPECT_EQ(box.GUID().variant(), QUuid::DCE);
    QSet<QUuid> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(Box().GUID());
    EXPECT_EQ(seen.size(), 1000);
}

TEST(ElementBase, SavesOnlyWhatIsSet)
{
    Box box;
    box.SetGUID(TextToGUID(kGuid));
    EXPECT_EQ(saved(box), QStringLiteral("<box guid=\"%1\"/>").arg(kGuid));

    box.addTemporaryInformation(QStringLiteral("cutsElems"));
    box.SetreferencedElemGUID(TextToGUID(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
    box.XCMID = QStringLiteral("x7");
    box.XData = QStringLiteral("free text");
    box.setID(42); // the numeric ID is not written
    const QString xml = saved(box);
    EXPECT_EQ(xml,
        QStringLiteral("<box guid=\"%1\" referencedGUID=\"{11111111-2222-3333-4444-555555555555}\" "
                       "xcmid=\"x7\" xdata=\"free text\" tInf_0=\"cutsElems\"/>")
            .arg(kGuid));

    Box read;
    load(read, xml);
    EXPECT_EQ(read.GUID(), box.GUID());
    EXPECT_EQ(read.GetreferencedElemGUID(), box.GetreferencedElemGUID());
    EXPECT_EQ(read.XCMID, box.XCMID);
    EXPECT_EQ(read.XData, box.XData);
    EXPECT_TRUE(read.isTemporaryInformation(QStringLiteral("cutsElems")));
    EXPECT_EQ(read.ID(), -1);
    EXPECT_TRUE(read.AppearanceChanged());
}

TEST(ElementBase, LoadReadsTheIdAndOldGroupsByVersion)
{
    struct Case
    {
        const char *version; // null: no load/save object
        bool readsGroup;
    } cases[] = {
        {"2.0", true},
        {"2012", true},
        {"3", true},
        {"2013", false},
        {"2014", false},
        {"", false},
        {"abc", false},
        {nullptr, false},
    };
    for (const Case &c : cases) {
        if (c.version)
            CreateLoadSaveClass()->LoadVersion = QString::fromLatin1(c.version);
        Box box;
        load(box, QStringLiteral("<box id=\"5\" gid=\"9\" guid=\"%1\" referencedID=\"3\"/>").arg(kGuid));
        EXPECT_EQ(box.ObsoleteGroupID(), c.readsGroup ? 9 : -1) << (c.version ? c.version : "none");
        EXPECT_EQ(box.ID(), 5);
        EXPECT_TRUE(box.GetreferencedElemGUID().isNull());
        FreeLoadSaveClass();
    }
}

TEST(ElementBase, LoadAnswersTheLoadResult)
{
    Box box;
    MXmlArchive archive;
    ASSERT_TRUE(archive.Set_xml(QStringLiteral("<box/>")));
    ASSERT_TRUE(archive.readElemOpen(u"box"));
    box.LoadResult = false;
    const QUuid before = box.GUID();
    EXPECT_FALSE(box.Load(archive));
    EXPECT_EQ(box.GUID(), before); // a file without "guid" keeps the element's
}

TEST(ElementBase, AssignCopiesAllButTheSelection)
{
    Box source;
    source.setID(7);
    source.XData = QStringLiteral("d");
    source.ExtraInfo = QStringList {QStringLiteral("e")};
    source.addTemporaryInformation(QStringLiteral("k=v"));
    source.setReportToHistory(false);
    MStatusInfo selected;
    selected.Status = MStatus::MSTactive;
    selected.ZeichenID = 4;
    source.setzeStatus(selected);

    Box copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.GUID(), source.GUID());
    EXPECT_EQ(copy.ID(), 7);
    EXPECT_EQ(copy.XData, QStringLiteral("d"));
    EXPECT_EQ(copy.ExtraInfo, source.ExtraInfo);
    EXPECT_FALSE(copy.ReportToHistory());
    EXPECT_EQ(copy.temporaryInformation(), source.temporaryInformation());
    EXPECT_EQ(copy.State().Status, MStatus::MSTnone);
    EXPECT_EQ(copy.State().ZeichenID, 4);

    NotAnElement other;
    other.addTemporaryInformation(QStringLiteral("x"));
    Box untouched;
    const QUuid guid = untouched.GUID();
    untouched.Assign(&other);
    EXPECT_EQ(untouched.GUID(), guid);
    EXPECT_EQ(untouched.temporaryInformationCount(), 0);
}

TEST(ElementBase, StateChangesRedraw)
{
    Box box;
    box.SetAppearanceChanged(false);
    MStatusInfo state = box.State();
    state.ZeichenID = 2;
    box.SetState(state);
    EXPECT_FALSE(box.AppearanceChanged()); // same status
    EXPECT_EQ(box.redraws, 1);
    state.Status = MStatus::MSTmeasure;
    box.SetState(state);
    EXPECT_TRUE(box.AppearanceChanged());
    EXPECT_EQ(box.redraws, 2);
    EXPECT_EQ(box.State().Status, MStatus::MSTmeasure);
}

TEST(ElementBase, LengthsAndReport)
{
    Box box;
    double length = 0, width = 0, height = 1, circumference = 0;
    EXPECT_TRUE(box.GetLengths(length, width, height, circumference));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(circumference, 14);

    QString group = QStringLiteral("x"), type;
    std::vector<double> values;
    std::vector<int> types;
    EXPECT_TRUE(box.Report(group, type, values, types));
    EXPECT_TRUE(group.isEmpty());
    EXPECT_EQ(type, QStringLiteral("box"));
    EXPECT_EQ(values, (std::vector<double> {12, 12, 0, 0, 3, 4, 0, 14, 0}));
    EXPECT_EQ(types, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ElementBase, OldReferencesBecomeGuids)
{
    IDMigrator migrator;
    Box target, referring, unresolved, alreadySet;
    target.setID(3);
    target.registerAtIDMigrator(migrator);

    MXmlArchive archive;
    ASSERT_TRUE(archive.Set_xml(QStringLiteral("<box referencedID=\"3\"/>")));
    ASSERT_TRUE(archive.readElemOpen(u"box"));
    referring.loadBasicObject_referencedElemID(archive);
    EXPECT_EQ(referring.referencedElemID(), 3);
    referring.ResolveOldIds(migrator);
    EXPECT_EQ(referring.GetreferencedElemGUID(), target.GUID());

    MXmlArchive none;
    ASSERT_TRUE(none.Set_xml(QStringLiteral("<box/>")));
    ASSERT_TRUE(none.readElemOpen(u"box"));
    unresolved.loadBasicObject_referencedElemID(none);
    EXPECT_EQ(unresolved.referencedElemID(), -1);
    unresolved.ResolveOldIds(migrator);
    EXPECT_TRUE(unresolved.GetreferencedElemGUID().isNull());

    const QUuid kept = QUuid::createUuid();
    alreadySet.SetreferencedElemGUID(kept);
    alreadySet.ResolveOldIds(migrator);
    EXPECT_EQ(alreadySet.GetreferencedElemGUID(), kept);
}

TEST(ElementBase, MirrorCopyIsMarked)
{
    Box box;
    box.CreateMirror();
    ASSERT_NE(box.mirrorCopy(), nullptr);
    EXPECT_TRUE(box.isTemporaryInformation(QStringLiteral("im")));
    EXPECT_TRUE(box.mirrorCopy()->isTemporaryInformation(QStringLiteral("im")));
    EXPECT_EQ(box.mirrorCopy()->GUID(), box.GUID());
    box.CreateMirror(); // replaces the old copy
    EXPECT_EQ(box.temporaryInformationCount(), 1);
}
