// File assignments, sub-files and applications in the project database, on
// both engines.

#include "helpers/DbFixture.h"

#include "common/system/Utilities.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

namespace {

using CommonStructs::MFileType;
using CommonStructs::MFileTypes;

class DbAssignments : public DbOpenProjectTest
{
protected:
    MFileHeader newFile(const QString &name, MFileType type = MFileType::fileTypeImage)
    {
        const QString path = source.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        file.close();
        QUuid guid;
        EXPECT_EQ(db().CheckInNewFile(path, QString(), QString(), QString(), QString(), type, QDateTime(),
                      QString(), QString(), false, guid),
            MDBError::errNone);
        return db().GetFilesInProject(guid).value(0);
    }
    MFileHeader reread(const MFileHeader &file) { return db().GetFilesInProject(file.Guid).value(0); }
};

TEST_P(DbAssignments, EveryKindIsWrittenWithItsReferenceAndReadBackInOrder)
{
    // A stored node, a main file and an application to refer to.
    auto root = std::make_unique<MStructure>(QStringLiteral("Projekt"), QString(), nullptr, nullptr);
    root->Guid = QUuid::createUuid();
    ASSERT_EQ(db().SetProjectData(root.get()), MDBError::errNone);
    const MFileHeader main = newFile(QStringLiteral("main.jpg"));
    MFileHeader file = newFile(QStringLiteral("file.jpg"));
    const QUuid stamp = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    AddFileAssignment(file, root->Guid, MFileAssignmentType::assNode);
    AddFileAssignment(file, stamp, MFileAssignmentType::assTimeStamp);
    AddFileAssignment(file, other, MFileAssignmentType::assUnknown);
    AddFileAssignment(file, main.Guid, MFileAssignmentType::assFileAttachment);
    file.assignments[1].Comment = QStringLiteral("Notiz");
    SetFileApplication(file, SketchToolAppEntry(QStringLiteral("5")), false);
    // An assignment whose GUID is there already, of whatever kind, is none.
    AddFileAssignment(file, stamp, MFileAssignmentType::assNode);
    ASSERT_EQ(db().CheckInFile(file, false, MFileResolutions(), QString()), MDBError::errNone);
    ASSERT_EQ(file.applications.size(), 1);
    const int appId = file.applications.first().ID;
    EXPECT_GT(appId, 0);
    EXPECT_EQ(db().GetAppDBIndex(SketchToolAppGuid()), appId);

    auto raw = env->raw(header);
    const auto reference = [&](int kind) {
        return raw
            ->scalar(QStringLiteral("SELECT reference FROM Quiro_FileAssignments WHERE file_ref = %1 AND "
                                    "assign_type = %2")
                         .arg(file.ID)
                         .arg(kind))
            .toInt();
    };
    EXPECT_EQ(reference(0), db().GetNodeDBIndex(root->Guid));
    EXPECT_EQ(reference(1), 0);
    EXPECT_EQ(reference(2), 0);
    EXPECT_EQ(reference(3), main.ID);
    EXPECT_EQ(reference(4), appId);
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT comment FROM Quiro_FileAssignments WHERE assign_type = 4"))
                  .toString(),
        QLatin1String("Sketch tool"));
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT app_guid FROM Quiro_Applications")).toString(),
        QLatin1String("{46ED865D-20E1-487C-93BC-9C95CCB21A13}"));

    const MFileHeader read = reread(file);
    ASSERT_EQ(read.assignments.size(), 5);
    const MFileAssignmentType kinds[]
        = {MFileAssignmentType::assNode, MFileAssignmentType::assTimeStamp, MFileAssignmentType::assUnknown,
            MFileAssignmentType::assFileAttachment, MFileAssignmentType::assApplication};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(read.assignments.at(i).Typ, kinds[i]) << i;
        EXPECT_EQ(read.assignments.at(i).AssignedGuid, file.assignments.at(i).AssignedGuid) << i;
    }
    EXPECT_EQ(read.assignments.at(1).Comment, QLatin1String("Notiz"));
    ASSERT_EQ(read.applications.size(), 1);
    EXPECT_EQ(read.applications.first().ID, appId);
    EXPECT_EQ(read.applications.first().Version, QLatin1String("5"));
    // The main file lists it as its sub-file.
    const MFileHeader readMain = reread(main);
    ASSERT_EQ(readMain.attachments.size(), 1);
    EXPECT_EQ(readMain.attachments.first().Guid, file.Guid);
    EXPECT_TRUE(readMain.attachments.first().assignments.isEmpty());

    // An application row is never rewritten.
    MFileHeader newer = read;
    SetFileApplication(newer, SketchToolAppEntry(QStringLiteral("6")), true);
    ASSERT_EQ(db().CheckInFile(newer, false, MFileResolutions(), QString()), MDBError::errNone);
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT app_version FROM Quiro_Applications")).toString(),
        QLatin1String("5"));
    EXPECT_EQ(db().WriteFileApplications(newer), MDBError::errNothingDone);
}

TEST_P(DbAssignments, AHeaderWithoutAssignmentsStoresAsNoRows)
{
    const QUuid node = QUuid::createUuid();
    const auto rowsOf = [&](const MFileHeader &file) {
        return env->raw(header)
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM Quiro_FileAssignments WHERE file_ref = %1").arg(file.ID))
            .toInt();
    };
    const auto assigned = [&](const QString &name) {
        MFileHeader file = newFile(name);
        AddFileAssignment(file, node, MFileAssignmentType::assNode);
        AddFileAssignment(file, QUuid::createUuid(), MFileAssignmentType::assTimeStamp);
        EXPECT_EQ(db().WriteFileAssignments(file), MDBError::errNone);
        EXPECT_EQ(rowsOf(file), 2);
        return reread(file);
    };
    const MFileHeader kept = assigned(QStringLiteral("kept.jpg"));

    // Every way a header is stored: its rows go, another file's stay.
    const std::vector<std::pair<const char *, std::function<void(MFileHeader &)>>> stores = {
        {"CheckInFile",
            [&](MFileHeader &h) {
                EXPECT_EQ(db().CheckInFile(h, false, MFileResolutions(), QString()), MDBError::errNone);
            }},
        {"updateFileHeader", [&](MFileHeader &h) { db().updateFileHeader(h); }},
        {"WriteFileAssignments",
            [&](MFileHeader &h) { EXPECT_EQ(db().WriteFileAssignments(h), MDBError::errNone); }},
        {"CheckInFiles",
            [&](MFileHeader &h) {
                MFileHeaderList list = {h};
                EXPECT_EQ(db().CheckInFiles(&list, false, MFileResolutions()), MDBError::errNone);
            }},
    };
    int n = 0;
    for (const auto &[name, store] : stores) {
        SCOPED_TRACE(name);
        MFileHeader file = assigned(QStringLiteral("f%1.jpg").arg(n++));
        file.assignments.clear();
        store(file);
        EXPECT_EQ(rowsOf(file), 0);
        EXPECT_TRUE(reread(file).assignments.isEmpty());
        EXPECT_EQ(rowsOf(kept), 2);
    }
    // Nothing left to remove: nothing done.
    MFileHeader bare = reread(newFile(QStringLiteral("bare.jpg")));
    EXPECT_EQ(db().WriteFileAssignments(bare), MDBError::errNothingDone);
}

TEST_P(DbAssignments, ProjectFilesBelongToPictorumUnlessTheySayOtherwise)
{
    const MFileHeader project = newFile(QStringLiteral("p.vpr"), MFileType::fileTypeProject);
    ASSERT_EQ(project.applications.size(), 1);
    EXPECT_EQ(project.applications.first().ID, -1);
    EXPECT_EQ(project.applications.first().Guid,
        QUuid::fromString(QLatin1String("{F477BED9-4DC9-4C2E-9855-333E8E0AEAE7}")));
    EXPECT_EQ(project.applications.first().Version, QLatin1String("2013"));
    ASSERT_EQ(project.assignments.size(), 1);
    EXPECT_EQ(project.assignments.first().Typ, MFileAssignmentType::assApplication);
    EXPECT_EQ(project.assignments.first().Comment, project.applications.first().Name);
    EXPECT_TRUE(newFile(QStringLiteral("i.jpg")).applications.isEmpty());

    // An application whose row is missing is an empty entry.
    MFileHeader orphan = newFile(QStringLiteral("o.vpr"), MFileType::fileTypeProject);
    orphan.assignments = {{MFileAssignmentType::assApplication, QUuid::createUuid(), QStringLiteral("weg")}};
    ASSERT_EQ(db().WriteFileAssignments(orphan), MDBError::errNone);
    const MFileHeader read = reread(orphan);
    ASSERT_EQ(read.applications.size(), 1);
    EXPECT_EQ(read.applications.first().ID, 0);
    EXPECT_TRUE(read.applications.first().Guid.isNull());

    // A plug-in's result becomes its file.
    MFileHeader result = newFile(QStringLiteral("r.vpr"), MFileType::fileTypeProject);
    const QUuid plugin = QUuid::createUuid();
    ASSERT_TRUE(db().SetFileParentApp(result, MakeApplication(-1, QString(), plugin, QStringLiteral("-1"))));
    EXPECT_EQ(db().GetProjectFiles(plugin).size(), 1);
    EXPECT_EQ(reread(result).applications.first().Version, QLatin1String("-1"));
    EXPECT_GT(reread(result).applications.first().ID, 0);
}

TEST_P(DbAssignments, SubFilesAreAddedAndRemovedPerMainFile)
{
    const MFileHeader mainA = newFile(QStringLiteral("a.jpg"));
    const MFileHeader mainB = newFile(QStringLiteral("b.jpg"));
    MFileHeader sub = newFile(QStringLiteral("sub.vpr"));
    // The sub-file has an assignment of its own that must survive.
    const QUuid node = QUuid::createUuid();
    AddFileAssignment(sub, node, MFileAssignmentType::assNode);
    ASSERT_EQ(db().WriteFileAssignments(sub), MDBError::errNone);

    MFileHeaderList subs = {reread(sub)};
    subs.first().assignments.clear(); // as a main file's attachment carries it
    ASSERT_TRUE(db().SetSubFiles(mainA.Guid, subs));
    EXPECT_EQ(subs.first().assignments.size(), 2);
    MFileHeaderList again = {reread(sub)};
    ASSERT_TRUE(db().SetSubFiles(mainA.Guid, again));
    ASSERT_TRUE(db().SetSubFiles(mainB.Guid, again));
    MFileHeader read = reread(sub);
    ASSERT_EQ(read.assignments.size(), 3);
    EXPECT_EQ(read.assignments.at(0).AssignedGuid, node);
    EXPECT_EQ(reread(mainA).attachments.size(), 1);
    EXPECT_EQ(reread(mainB).attachments.size(), 1);

    // Removing it from one main file keeps the other and the node.
    MFileHeaderList none;
    ASSERT_TRUE(db().SetSubFiles(mainA.Guid, none));
    EXPECT_TRUE(reread(mainA).attachments.isEmpty());
    EXPECT_EQ(reread(mainB).attachments.size(), 1);
    read = reread(sub);
    ASSERT_EQ(read.assignments.size(), 2);
    EXPECT_TRUE(HasAssignment(read, node));
    EXPECT_TRUE(HasAssignment(read, mainB.Guid));
    // Also its last assignment goes.
    MFileHeader loneSub = newFile(QStringLiteral("lone.vpr"));
    MFileHeaderList lone = {loneSub};
    ASSERT_TRUE(db().SetSubFiles(mainB.Guid, lone));
    ASSERT_TRUE(db().SetSubFiles(mainB.Guid, none));
    EXPECT_TRUE(reread(loneSub).assignments.isEmpty());
    EXPECT_TRUE(reread(mainB).attachments.isEmpty());

    // Without saving nothing reaches the database.
    MFileHeader mainC = reread(mainB);
    MFileHeaderList added = {reread(loneSub)};
    ASSERT_TRUE(db().SetSubFiles(mainC, added, true, false));
    EXPECT_EQ(added.first().assignments.size(), 1);
    EXPECT_TRUE(reread(mainB).attachments.isEmpty());
}

TEST_P(DbAssignments, AFailedAssignmentWriteKeepsTheOldRows)
{
    MFileHeader file = newFile(QStringLiteral("a.jpg"));
    AddFileAssignment(file, QUuid::createUuid(), MFileAssignmentType::assNode);
    ASSERT_EQ(db().WriteFileAssignments(file), MDBError::errNone);
    const QList<MFileAssignment> before = reread(file).assignments;

    MFileHeader changed = file;
    changed.assignments = {{MFileAssignmentType::assTimeStamp, QUuid::createUuid(), QString()},
        {MFileAssignmentType::assUnknown, QUuid::createUuid(), QString()}};
    for (bool abort : {false, true}) {
        SCOPED_TRACE(abort);
        addInsertTrigger(header, QStringLiteral("Quiro_FileAssignments"), QStringLiteral("assign_type"),
            QStringLiteral("2"), abort);
        if (abort)
            EXPECT_THROW(db().WriteFileAssignments(changed), EDBError);
        else
            EXPECT_EQ(db().WriteFileAssignments(changed), MDBError::errDBAccessError);
        const QList<MFileAssignment> after = reread(file).assignments;
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after.first().AssignedGuid, before.first().AssignedGuid);
        auto raw = env->raw(header);
        if (isServer()) {
            raw->exec(
                QStringLiteral("DROP TRIGGER qd_trigger_quiro_fileassignments ON Quiro_FileAssignments"));
            raw->exec(QStringLiteral("DROP FUNCTION qd_trigger_quiro_fileassignments"));
        } else {
            raw->exec(QStringLiteral("DROP TRIGGER qd_trigger_quiro_fileassignments"));
        }
    }
    // A damaged GUID reads as the null GUID; the other rows still load.
    env->raw(header)->exec(QStringLiteral("UPDATE Quiro_FileAssignments SET reference_guid = 'kaputt'"));
    const MFileHeader read = reread(file);
    ASSERT_EQ(read.assignments.size(), 1);
    EXPECT_TRUE(read.assignments.first().AssignedGuid.isNull());
}

QD_INSTANTIATE_FOR_ENGINES(DbAssignments);

} // namespace
