#include "app/core/ShellPaths.h"
#include "app/input/MultiEdit.h"
#include "app/shell/ProjectFileCommands.h"
#include "app/shell/ProjectListRules.h"
#include "app/shell/ProjekteFormular.h"
#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "helpers/PageTest.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace ProjectListRules;
using namespace ProjectFileCommands;

namespace {

class ProjectsPageTest : public PageTest
{
protected:
    std::unique_ptr<TProjekteFormular> page()
    {
        auto form = std::make_unique<TProjekteFormular>();
        form->setInjectedRowCount(9);
        host.resize(784, 524);
        form->init(&host);
        form->updateGUI();
        return form;
    }
    QWidget host;
};

// The scripted answers, and the folder each file dialog opened in.
class FolderRecordingPrompt : public MScriptedPrompt
{
public:
    bool fileName(MFileRequest &request) override
    {
        folders.append(request.initialFolder);
        return MScriptedPrompt::fileName(request);
    }
    QStringList folders;
};

} // namespace

TEST_F(ProjectsPageTest, EmptyFiltersShowAsStarAndFilterNothing)
{
    addProjects(3);
    auto form = page();
    form->FilterSuchtextE->setText(QString());
    form->FilterJahrE->setText(QString());
    form->FilterMonatE->setText(QString());
    form->updateGUI();
    EXPECT_EQ(form->FilterSuchtextE->text(), "*");
    EXPECT_EQ(form->FilterJahrE->text(), "*");
    EXPECT_EQ(form->FilterMonatE->text(), "*");
    EXPECT_EQ(access->filteredProjectList().Count(), 3);
    EXPECT_EQ(form->filteredProjectsL->text(), "3 Projekte angezeigt");
    EXPECT_TRUE(form->completeProjectsL->text().startsWith("3 Projekte belegen "));
    SaveTestShot(host, "projects_page");
}

TEST_F(ProjectsPageTest, LabelsOfOneProjectWithNoneShown)
{
    addProjects(1);
    auto form = page();
    form->FilterSuchtextE->setText(QStringLiteral("Schloss"));
    form->updateGUI();
    EXPECT_TRUE(form->completeProjectsL->text().startsWith("1 Projekt belegt "));
    EXPECT_EQ(form->filteredProjectsL->text(), "0 Projekte angezeigt");
}

TEST(ProjectListRulesTest, FilterKeys)
{
    struct Case
    {
        bool month;
        QString before;
        QChar key;
        KeyEffect effect;
        QString after;
    };
    const Case cases[] = {
        {false, "*", u'2', KeyEffect::Type, ""},
        {false, "20", u' ', KeyEffect::Swallow, "20"},
        {false, "20", u'*', KeyEffect::Swallow, "*"},
        {false, "20", u'\r', KeyEffect::Filter, "20"},
        {false, "*", u'x', KeyEffect::Type, "*"},
        {true, "*", u'm', KeyEffect::Type, ""},
        {true, "m", QChar(0xE4), KeyEffect::Type, "m"},
        {true, "m", u'x', KeyEffect::Swallow, "m"},
        {true, "", u'x', KeyEffect::Swallow, ""},
        {true, "mä", u'\b', KeyEffect::Type, "mä"},
        {true, "*", u'\b', KeyEffect::Type, "*"},
        {true, "*", u'3', KeyEffect::Type, ""},
        {true, "Ju", u'*', KeyEffect::Swallow, "*"},
        {true, "Ju", u' ', KeyEffect::Swallow, "Ju"},
    };
    for (const Case &c : cases) {
        QString text = c.before;
        const KeyEffect effect = c.month ? MonthKey(text, c.key) : YearKey(text, c.key);
        EXPECT_EQ(effect, c.effect) << c.before.toStdString() << " + " << QString(c.key).toStdString();
        EXPECT_EQ(text, c.after) << c.before.toStdString() << " + " << QString(c.key).toStdString();
    }
}

TEST(ProjectListRulesTest, YearChoicesRunAtLeastTo2022)
{
    EXPECT_EQ(YearChoices(2019).first(), "2011");
    EXPECT_EQ(YearChoices(2019).last(), "2022");
    EXPECT_EQ(YearChoices(2026).last(), "2026");
    EXPECT_EQ(MonthChoices().size(), 12);
}

TEST(ProjectListRulesTest, DropBoxButtonsHiddenWithoutDropBox)
{
    for (bool selected : {false, true})
        for (bool open : {false, true}) {
            const ButtonStates s = CommandButtonStates(selected, open, false);
            EXPECT_FALSE(s.dropBoxCopyVisible);
            EXPECT_FALSE(s.dropBoxCopyEnabled);
            EXPECT_EQ(s.programEndEnabled, !open);
            EXPECT_EQ(s.openEnabled, selected && !open);
            EXPECT_EQ(s.deleteEnabled, selected && !open);
        }
    EXPECT_TRUE(CommandButtonStates(true, false, true).dropBoxCopyEnabled);
}

TEST_F(ProjectsPageTest, PagingWithNineRowsAndTwentyFiveProjects)
{
    addProjects(25);
    auto form = page();
    ASSERT_EQ(form->ProjectsCount(), 25);
    EXPECT_EQ(form->getPrjListBoxItemStart(), 0);
    EXPECT_EQ(form->xPrjListBox3->count(), 10);
    EXPECT_FALSE(form->PagePrevSB->isEnabled());
    EXPECT_TRUE(form->PageNextSB->isEnabled());
    form->PageNextSB->click();
    EXPECT_EQ(form->getPrjListBoxItemStart(), 9);
    EXPECT_EQ(form->xPrjListBox3->item(0)->text(), "Haus 9");
    EXPECT_EQ(form->xPrjListBox3->count(), 10);
    EXPECT_TRUE(form->PageNextSB->isEnabled());
    form->PageNextSB->click();
    EXPECT_EQ(form->getPrjListBoxItemStart(), 18);
    EXPECT_EQ(form->xPrjListBox3->count(), 7);
    EXPECT_EQ(form->xPrjListBox3->item(6)->text(), "Haus 24");
    EXPECT_FALSE(form->PageNextSB->isEnabled());
    EXPECT_TRUE(form->PagePrevSB->isEnabled());
    form->PageNextSB->click();
    EXPECT_EQ(form->getPrjListBoxItemStart(), 18);
    form->PagePrevSB->click();
    EXPECT_EQ(form->getPrjListBoxItemStart(), 9);
    SaveTestShot(host, "projects_page_paged");
}

TEST_F(ProjectsPageTest, MeasuredRowsFollowTheColumnHeight)
{
    addProjects(25);
    auto form = page();
    form->setInjectedRowCount(std::nullopt);
    host.show();
    QCoreApplication::processEvents();
    const int n = form->getPrjListBoxMaxItemsCount();
    EXPECT_GT(n, 0);
    const int rowHeight
        = form->xPrjListBox1->sizeHintForRow(0) > 0 ? form->xPrjListBox1->sizeHintForRow(0) : 1;
    EXPECT_LE(n, form->xPrjListBox1->viewport()->height() / rowHeight);
}

TEST_F(ProjectsPageTest, SelectingARowSelectsTheProject)
{
    addProjects(12);
    auto form = page();
    form->PageNextSB->click();
    form->xPrjListBox3->setCurrentRow(2);
    EXPECT_EQ(access->ProjectSelected(), 11);
    EXPECT_EQ(access->selectedProjectHeader().PName, "Haus 11");
    EXPECT_EQ(form->xPrjListBox1->currentRow(), 2);
    EXPECT_TRUE(form->selectedProjectL->text().startsWith("p11.mdb - "));
    EXPECT_TRUE(form->PrjLoeschenBB->isEnabled());
    EXPECT_TRUE(form->PrjOeffnenBB->isEnabled());
}

TEST(ProjectFileCommandsTest, ProjectNamesStayInsideTheFolder)
{
    const std::pair<QString, QString> cases[] = {
        {"Haus", "Haus"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"..", "_"},
        {"C:\\Windows\\x", "C__Windows_x"},
        {"a\tb\nc", "a_b_c"},
        {"", "_"},
        {"Villa Kunterbunt.", "Villa Kunterbunt"},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(SafeProjectFileName(name), safe) << name.toStdString();
}

TEST_F(ProjectsPageTest, FileFilterFollowsTheDatabaseKind)
{
    EXPECT_EQ(DatabaseFileFilter(), "Microsoft Access Datenbankdatei (*.mdb)|*.mdb;*.MDB");
    GetDBSettings()->DatabaseType = MDatabaseType::dbMSSQLCompact;
    EXPECT_EQ(DatabaseFileFilter(), "SQL Server Compact Datenbankdatei (*.sdf)|*.sdf;*.SDF");
    EXPECT_EQ(ProjectCopyName("Haus"), "Haus.sdf");
}

TEST_F(ProjectsPageTest, ImportOfAListedProject)
{
    const QUuid guid = QUuid::createUuid();
    const QString listed
        = access->add("2020_1_1.mdb", "Haus", QDateTime(QDate(2020, 1, 1), QTime(9, 0)), guid);
    write("outside/Haus.mdb", "");
    const QString outside = path("outside/Haus.mdb");
    {
        FakeProjectAccess other(path("outside/"));
        other.add("Haus.mdb", "Haus neu", QDateTime(QDate(2021, 1, 1), QTime(9, 0)), guid);
        SetProjectPageAccess(access.get());
    }
    writeFile(projectFolder() + "Backup.bak", "older backup");
    const auto before = snapshot();

    // No: the folder stays as it was.
    prompt_->texts = {outside};
    prompt_->buttons = {QMessageBox::No};
    LoadProject(*access, projectFolder());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(prompt_->messages().contains("Das Projekt \"Haus\" existiert bereits. Wollen Sie das Projekt "
                                             "überschreiben?"));
    EXPECT_EQ(prompt_->messages().last(), "Der Projektimport wurde abgebrochen.");

    // Yes: the old file is kept as a backup beside the older one.
    prompt_->asked.clear();
    prompt_->texts = {outside};
    prompt_->buttons = {QMessageBox::Yes};
    const QByteArray oldContent = read(listed);
    LoadProject(*access, projectFolder());
    EXPECT_EQ(read(projectFolder() + "Backup.bak"), "older backup");
    EXPECT_EQ(read(projectFolder() + "Backup_2.bak"), oldContent);
    EXPECT_EQ(FakeProjectAccess::readHeader(listed).PName, "Haus neu");
    EXPECT_FALSE(QFileInfo::exists(projectFolder() + "Haus.mdb"));
    EXPECT_EQ(prompt_->messages().last(), "Das Projekt wurde erfolgreich importiert.");
}

TEST_F(ProjectsPageTest, ImportUnderATakenNameGetsItsCreationDateName)
{
    access->add("Haus.mdb", "Haus", QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    QDir().mkpath(path("outside"));
    {
        FakeProjectAccess other(path("outside/"));
        other.add("Haus.mdb", "Anderes Haus", QDateTime(QDate(2019, 3, 7), QTime(9, 0)));
        SetProjectPageAccess(access.get());
    }
    prompt_->texts = {path("outside/Haus.mdb")};
    LoadProject(*access, projectFolder());
    EXPECT_EQ(FakeProjectAccess::readHeader(projectFolder() + "2019_3_7.mdb").PName, "Anderes Haus");
    EXPECT_EQ(FakeProjectAccess::readHeader(projectFolder() + "Haus.mdb").PName, "Haus");
    EXPECT_EQ(prompt_->asked.first().caption, "Microsoft Access Datenbankdatei (*.mdb)|*.mdb;*.MDB");
}

TEST_F(ProjectsPageTest, ExportAndDropBoxCopyWriteTheNamedFiles)
{
    const QString file = access->add("2020_1_1.mdb", "Haus/../x", QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    access->getcompleteProjectList();
    access->filterProjects({"*"}, {"*"}, "*");
    access->selectFilteredProject(0);

    prompt_->texts = {path("export/Kopie.mdb")};
    QDir().mkpath(path("export"));
    SaveProject(*access);
    EXPECT_EQ(read(path("export/Kopie.mdb")), read(file));
    EXPECT_EQ(prompt_->messages().last(), "Das Projekt wurde erfolgreich exportiert.");

    // An existing target only after Yes.
    write("export/Kopie.mdb", "other");
    prompt_->texts = {path("export/Kopie.mdb")};
    prompt_->buttons = {QMessageBox::No};
    SaveProject(*access);
    EXPECT_EQ(read(path("export/Kopie.mdb")), "other");

    // Dropbox: the name made safe, inside the folder.
    QDir().mkpath(path("box"));
    CopyToDropBox(*access, path("box"));
    EXPECT_EQ(read(path("box/Haus_.._x.mdb")), read(file));
    prompt_->buttons = {QMessageBox::No};
    write("box/Haus_.._x.mdb", "kept");
    CopyToDropBox(*access, path("box"));
    EXPECT_EQ(read(path("box/Haus_.._x.mdb")), "kept");
    EXPECT_EQ(prompt_->messages().last(),
        "Das Projekt ist schon in der Dropbox vorhanden. Wollen Sie es überschreiben?");

    CopyToDropBox(*access, path("nobox"));
    EXPECT_TRUE(prompt_->messages().last().startsWith("Das Dropbox-Verzeichnis ist nicht vorhanden."));
}

TEST_F(ProjectsPageTest, ExportAndImportDialogsOpenInTheDocumentsOrTheLastFolderUsed)
{
    const QString file = access->add("2020_1_1.mdb", "Haus", QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    access->getcompleteProjectList();
    access->filterProjects({"*"}, {"*"}, "*");
    access->selectFilteredProject(0);
    auto owned = std::make_unique<FolderRecordingPrompt>();
    FolderRecordingPrompt *recorder = owned.get();
    std::unique_ptr<MPrompt> former = setPrompt(std::move(owned));

    QDir().mkpath(path("export"));
    recorder->texts = {}; // cancelled: no folder is remembered
    SaveProject(*access);
    recorder->texts = {path("export/Kopie.mdb")};
    SaveProject(*access);
    recorder->texts = {path("export/Kopie.mdb")};
    LoadProject(*access, projectFolder());
    recorder->texts = {};
    SaveProject(*access);
    const std::unique_ptr<MPrompt> done = setPrompt(std::move(former));

    const QString documents = GetMyDocumentsFolder();
    ASSERT_FALSE(documents.isEmpty());
    EXPECT_NE(QDir(documents), QDir(QDir::currentPath()));
    EXPECT_EQ(recorder->folders, (QStringList {documents, documents, path("export"), path("export")}));
}

TEST(ProjectFileCommandsTest, SupportMailIsEncoded)
{
    const QString link = QStringLiteral("https://dl.example/u/1/Haus.mdb?x=1&cc=evil@example.org #");
    const QUrl url(SupportMailLink(QStringLiteral("support@tarnwick.example"), QStringLiteral("2.5"), link));
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@tarnwick.example");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Supportanfrage - Quiro");
    const QString body = query.queryItemValue("Body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith("Sehr geehrte Damen und Herren\r\n\r\nIch habe"));
    EXPECT_TRUE(body.contains(link.trimmed() + " , Quiro Version : 2.5\r\n"));
    EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains(' '));
}

TEST_F(ProjectsPageTest, DropBoxButtonsFollowTheDropBoxFolder)
{
    addProjects(2);
    {
        auto form = page();
        form->xPrjListBox3->setCurrentRow(0);
        EXPECT_TRUE(form->Prj2DropBoxSB->isHidden());
        EXPECT_TRUE(form->Prj2PublicDropBoxSB->isHidden());
        EXPECT_FALSE(form->DropBoxOeffnenSB->isEnabled());
    }
    QDir().mkpath(path("DropBox"));
    RecordingRunnerGuard runner;
    auto form = page();
    EXPECT_FALSE(form->Prj2DropBoxSB->isHidden());
    EXPECT_FALSE(form->Prj2DropBoxSB->isEnabled());
    form->xPrjListBox3->setCurrentRow(1);
    EXPECT_TRUE(form->Prj2DropBoxSB->isEnabled());
    form->DropBoxOeffnenSB->click();
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(QUrl(runner->calls[0].program).toLocalFile(), GetDropBoxProgramFolder());
    form->Prj2DropBoxSB->click();
    EXPECT_EQ(read(WithTrailingSeparator(GetDropBoxProgramFolder()) + "Haus 1.mdb"),
        read(access->selectedProjectHeader().Database));
}
