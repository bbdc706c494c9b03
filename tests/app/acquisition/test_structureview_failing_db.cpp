// The picture-structure view over a project database that fails while it is
// shown: renaming, checking pictures out, deleting and dropping tell once
// what was not done, nothing throws out of the view, the shown list keeps
// what the database has, and once the database answers again the view works
// as before.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/ProjektBildstrukturForm.h"
#include "project/tree/Structure.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>

#include <functional>

using namespace AcquisitionTest;
using T = ProjectStructureElemType;

namespace {

class StructureViewFailingDatabase : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        projectDef = std::make_unique<MStructureDef>(
            "Projekt", "", nullptr, T::project, MStructureState::stateNormal);
        roomDef = std::make_unique<MStructureDef>("Raum", "", nullptr, T::room, MStructureState::stateNormal);
        root = std::make_unique<MStructure>("root", "", nullptr, projectDef.get());
        root->AddChild(std::make_unique<MStructure>(QStringLiteral("Küche"), QString(), root.get(), roomDef.get()));
        kitchen = root->GetChildByIndex(0);
        kitchen->Parent = root.get();
        access->setOpenProject(root.get(), QStringLiteral("Villa"));

        MPictureCheckInRun run(*access);
        ASSERT_TRUE(run.CheckInNewFiles(
            {picture(QStringLiteral("a.jpg"), 160, 120), picture(QStringLiteral("b.jpg"), 160, 120)}, &guids,
            false));
        // Both in the kitchen, where the tree lists them.
        for (MFileHeader header : access->GetFilesInProject()) {
            AddFileAssignment(header, kitchen->Guid, MFileAssignmentType::assNode);
            ASSERT_EQ(access->getDB().WriteFileAssignments(header), MDBError::errNone);
        }
        access->getDB().SetTempPath(checkout.path());
        access->setProjectDir(checkout.path());
        access->setProjectFiles(access->getDB().CheckoutFiles(
            {CommonStructs::MFileType::fileTypeImage}, {MFileResolution::resThumb}));
    }

    // Runs one statement on the project database through a connection of
    // the test's own.
    void alter(const QString &statement) const
    {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alter"));
            other.setDatabaseName(QDir(folder.path()).filePath(QStringLiteral("p.mdb")));
            ASSERT_TRUE(other.open());
            QSqlQuery query(other);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alter"));
    }

    QString captionOf(const QUuid &guid) const
    {
        const MFileHeaderList files = access->getProjectFiles();
        const int at = files.Index(guid);
        return at < 0 ? QString() : files.at(at).Caption;
    }

    // A file node of the tree, made current as a click would.
    void selectFile(TProjektBildstrukturForm &view, const QUuid &guid)
    {
        for (QTreeWidgetItemIterator it(view.getTree()); *it; ++it)
            if (view.getSelectedFile(*it).Guid == guid) {
                view.getTree()->setCurrentItem(*it);
                return;
            }
        ADD_FAILURE() << "no tree node for the file";
    }

    std::unique_ptr<MStructureDef> projectDef, roomDef;
    std::unique_ptr<MStructure> root;
    MStructure *kitchen = nullptr;
    QList<QUuid> guids;
};

} // namespace

TEST_F(StructureViewFailingDatabase, EachActionTellsOnceWhatItCouldNotDoAndTheViewGoesOn)
{
    ASSERT_EQ(guids.size(), 2);
    TProjektBildstrukturForm view(nullptr, access.get());
    view.init(nullptr);
    view.Execute(false);
    const QString captionBefore = captionOf(guids[0]);
    QTemporaryDir target;

    // What every use of the project's files meets: their table is gone.
    alter(QStringLiteral("ALTER TABLE Quiro_Files RENAME TO Quiro_Files_away"));
    struct Step
    {
        const char *name;
        QStringList texts; // what the user types
        std::function<void()> act;
        const char *told; // the start of the one message
    };
    const QList<Step> steps = {
        {"renaming a picture", {QStringLiteral("Spüle")}, [&] {
             selectFile(view, guids[0]);
             view.renameSelected();
         },
            "Die Angaben der Datei \""},
        {"checking a picture out for a plug-in", {}, [&] {
             QStringList full;
             EXPECT_TRUE(
                 view.PictorCheckOutFile(guids[0], {MFileResolution::resFull}, target.path(), &full).isEmpty());
             EXPECT_TRUE(full.isEmpty());
         },
            "Das Bild konnte nicht aus der Datenbank geholt werden.\n\n"},
        {"checking every file out", {}, [&] {
             EXPECT_TRUE(view.CheckOutFiles(QString(), {MFileResolution::resThumb}).isEmpty());
         },
            "Die Dateien des Projekts konnten nicht aus der Datenbank geholt werden.\n\n"},
        {"checking listed files out", {}, [&] {
             EXPECT_TRUE(
                 view.CheckOutFiles(QString(), access->getProjectFiles(), {MFileResolution::resThumb}).isEmpty());
         },
            "Die Dateien des Projekts konnten nicht aus der Datenbank geholt werden.\n\n"},
        {"deleting the project's files", {}, [&] { EXPECT_FALSE(view.DeleteFilesInDB()); },
            "Diese Dateien konnten nicht aus der Datenbank gelöscht werden:"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ScriptedPromptGuard prompts;
        prompts->texts = step.texts;
        EXPECT_NO_THROW(step.act());
        const QStringList messages = prompts->messages();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.first().startsWith(QString::fromUtf8(step.told))) << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains(QStringLiteral("Quiro_Files"))) << messages.first().toStdString();
    }
    // A drop meets a database whose assignments are gone.
    alter(QStringLiteral("ALTER TABLE Quiro_FileAssignments RENAME TO Quiro_FileAssignments_away"));
    {
        ScriptedPromptGuard prompts;
        bool dropped = true;
        EXPECT_NO_THROW(dropped = view.dropPicture(guids[1], view.getTree()->topLevelItem(0)));
        EXPECT_FALSE(dropped);
        const QStringList messages = prompts->messages();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Das Bild konnte nicht verschoben werden.")));
    }
    alter(QStringLiteral("ALTER TABLE Quiro_FileAssignments_away RENAME TO Quiro_FileAssignments"));
    // The view shows what the database has: the old caption, both pictures.
    EXPECT_EQ(captionOf(guids[0]), captionBefore);
    EXPECT_EQ(access->getProjectFiles().size(), 2);
    view.resize(700, 400);
    SaveTestShot(view, QStringLiteral("structure_view_failing_database"));

    // Back again: nothing was lost, and renaming and checking out work.
    alter(QStringLiteral("ALTER TABLE Quiro_Files_away RENAME TO Quiro_Files"));
    ScriptedPromptGuard prompts;
    prompts->texts = {QStringLiteral("Spüle")};
    selectFile(view, guids[0]);
    view.renameSelected();
    EXPECT_EQ(captionOf(guids[0]), QStringLiteral("Spüle"));
    EXPECT_EQ(view.PictorCheckOutFile(guids[1], {MFileResolution::resFull}, target.path(), nullptr).size(), 1);
    EXPECT_TRUE(prompts->messages().isEmpty()) << prompts->messages().join(u'|').toStdString();
    const MFileHeaderList stored = access->GetFilesInProject();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(stored.Index(guids[0])).Caption, QStringLiteral("Spüle"));
}
