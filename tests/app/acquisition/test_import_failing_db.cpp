// The import window over a project database that fails mid-session: each
// action tells once what it could not do, nothing throws out of the window,
// and once the database answers again the window works as before.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/core/Settings.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

using namespace AcquisitionTest;

namespace {

class FailingDatabaseTest : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        Settings *settings = CreateQuiroSettings();
        for (QString *path : {&settings->lCameraPath, &settings->lCardSlotPath, &settings->lUSBPath,
                 &settings->lIndividualPath})
            path->clear();
        settings->lHDDPath = source.path();
    }
    void TearDown() override
    {
        FreeQuiroSettings();
        AcquisitionProjectTest::TearDown();
    }

    QString database() const { return QDir(folder.path()).filePath(QStringLiteral("p.mdb")); }

    // No real box blocks the set-up's imports.
    ScriptedPromptGuard quiet_;

    // Runs one statement on the project database through a connection of
    // the test's own.
    void alter(const QString &statement) const
    {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alter"));
            other.setDatabaseName(database());
            ASSERT_TRUE(other.open());
            QSqlQuery query(other);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alter"));
    }
};

} // namespace

TEST_F(FailingDatabaseTest, EachActionTellsOnceWhatItCouldNotDoAndTheWindowGoesOn)
{
    picture(QStringLiteral("a.jpg"), 40, 30);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    window.view()->selectAll();
    window.FotosimportierenClicked();
    picture(QStringLiteral("b.jpg"), 40, 30);
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);

    // What every read of the project's files meets: their table is gone.
    alter(QStringLiteral("ALTER TABLE Quiro_Files RENAME TO Quiro_Files_away"));
    struct Step
    {
        const char *name;
        std::function<void()> act;
        const char *told; // the start of the one message
    };
    const QList<Step> steps = {
        {"turning in the project", [&] {
             window.view()->selectAll();
             window.RotateSelected(true);
         },
            "Diese Bilder konnten nicht gedreht werden:\n"},
        {"project pictures", [&] { window.Init(nullptr, true); },
            "Die Bilder des Projekts können nicht angezeigt werden:\n"},
        {"source pictures", [&] { window.Init(nullptr, false); },
            "Die Dateien des Projekts konnten nicht aus der Datenbank gelesen werden; "},
        {"importing", [&] {
             window.view()->selectAll();
             window.FotosimportierenClicked();
         },
            ""},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ScriptedPromptGuard prompts;
        EXPECT_NO_THROW(step.act());
        const QStringList messages = prompts->messages();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.first().startsWith(QString::fromUtf8(step.told))) << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains(QStringLiteral("Quiro_Files"))) << messages.first().toStdString();
    }

    // Back again: the stored picture is listed, nothing was lost.
    alter(QStringLiteral("ALTER TABLE Quiro_Files_away RENAME TO Quiro_Files"));
    ScriptedPromptGuard prompts;
    window.Init(nullptr, true);
    EXPECT_TRUE(prompts->messages().isEmpty()) << prompts->messages().join(u'|').toStdString();
    EXPECT_EQ(window.view()->ImageCount(), 1);
    window.Init(nullptr, false);
    EXPECT_EQ(window.view()->ImageCount(), 2);
    EXPECT_EQ(window.importPictures({sourcePath(QStringLiteral("b.jpg"))}), 1);
    EXPECT_EQ(access->GetFilesInProject().size(), 2);
}

// A database file removed or made read-only under the open project: the
// window never throws and tells each fault at most once.
TEST_F(FailingDatabaseTest, ARemovedOrReadOnlyFileNeverThrowsOutOfTheWindow)
{
    picture(QStringLiteral("a.jpg"), 40, 30);
    for (const char *change : {"read-only", "removed"}) {
        SCOPED_TRACE(change);
        TFImageData window(nullptr, access.get());
        window.Init(nullptr, false);
        if (QByteArray(change) == "removed")
            ASSERT_TRUE(QFile::remove(database()));
        else
            ASSERT_TRUE(QFile::setPermissions(database(), QFile::ReadOwner));
        for (bool projectMode : {false, true, false}) {
            ScriptedPromptGuard prompts;
            EXPECT_NO_THROW(window.Init(nullptr, projectMode));
            window.view()->selectAll();
            EXPECT_NO_THROW(projectMode ? window.RotateSelected(false) : window.FotosimportierenClicked());
            EXPECT_LE(prompts->messages().size(), 2) << prompts->messages().join(u'|').toStdString();
        }
    }
}
