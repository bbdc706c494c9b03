// The projects list: read once, ordered by creation, filtered in memory by
// year, month and name; read again when a project is created or deleted.

#include "helpers/ProjectsTest.h"

namespace {

MProjectHeader header(const QString &name, const QDate &created, const QDate &modified)
{
    MProjectHeader h;
    h.PName = name;
    h.Guid = QUuid::createUuid();
    h.CreationDate = QDateTime(created, QTime(9, 0));
    h.ModificationDate = QDateTime(modified, QTime(9, 0));
    return h;
}

QStringList names(const MProjectHeaderList &list)
{
    QStringList result;
    for (const MProjectHeader &h : list.Items())
        result << h.PName;
    return result;
}

TEST(ProjectFilter, YearMonthAndText)
{
    MProjectHeaderList list;
    list.Append(header(QStringLiteral("Schule Nord"), QDate(2012, 1, 1), QDate(2013, 3, 14)));
    list.Append(header(QStringLiteral("Rathaus"), QDate(2012, 1, 1), QDate(2013, 5, 7)));
    list.Append(header(QStringLiteral("schulhof"), QDate(2012, 1, 1), QDate(2012, 3, 1)));
    const QString all = QStringLiteral("*");
    struct Case
    {
        QStringList years;
        QStringList months;
        QString text;
        QStringList expected;
    };
    const QStringList every
        = {QStringLiteral("Schule Nord"), QStringLiteral("Rathaus"), QStringLiteral("schulhof")};
    for (const Case &c : {
             Case {{all}, {all}, all, every},
             Case {{}, {}, all, every},
             Case {{QStringLiteral("abc")}, {all}, all, {}},
             Case {{QStringLiteral("abc"), QStringLiteral("2012")}, {all}, all, {QStringLiteral("schulhof")}},
             Case {{QStringLiteral("2013")}, {all}, all,
                 {QStringLiteral("Schule Nord"), QStringLiteral("Rathaus")}},
             Case {{all}, {QStringLiteral("März")}, all,
                 {QStringLiteral("Schule Nord"), QStringLiteral("schulhof")}},
             Case {{all}, {QStringLiteral("Mai"), QStringLiteral("Juni")}, all, {QStringLiteral("Rathaus")}},
             Case {{all}, {QStringLiteral("Brumaire")}, all, {}},
             Case {{QStringLiteral("2013")}, {QStringLiteral("März")}, all, {QStringLiteral("Schule Nord")}},
             Case {{all}, {all}, QStringLiteral("SCHUL"),
                 {QStringLiteral("Schule Nord"), QStringLiteral("schulhof")}},
             Case {{all}, {all}, QString(), {}},
         }) {
        EXPECT_EQ(names(MProjectManagement::getProjects(list, c.years, c.months, c.text)), c.expected)
            << c.years.join(u',').toStdString() << " / " << c.months.join(u',').toStdString() << " / "
            << c.text.toStdString();
    }
}

TEST(ProjectFilter, BakNamesCountOn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.xml"));
    EXPECT_EQ(MProjectManagement::getUniqueBakFilename(file), dir.filePath(QStringLiteral("a.bak")));
    QFile(dir.filePath(QStringLiteral("a.bak"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(MProjectManagement::getUniqueBakFilename(file), dir.filePath(QStringLiteral("a_2.bak")));
}

class ProjectListTest : public ProjectsTest
{
};

TEST_P(ProjectListTest, ListIsOrderedByCreationAndReadOnlyWhenAsked)
{
    now = QDateTime(QDate(2013, 5, 9), QTime(8, 0));
    create(QStringLiteral("Später"));
    now = QDateTime(QDate(2013, 3, 1), QTime(8, 0));
    create(QStringLiteral("Früher"));
    EXPECT_EQ(names(management->completeProjects()),
        (QStringList {QStringLiteral("Früher"), QStringLiteral("Später")}));
    management->filterProjects({QStringLiteral("*")}, {QStringLiteral("März")}, QStringLiteral("*"));
    EXPECT_EQ(names(management->filteredProjects()), QStringList {QStringLiteral("Früher")});
    management->selectFilteredProject(0);
    EXPECT_EQ(management->selectedHeader().PName, QStringLiteral("Früher"));
    management->selectFilteredProject(5);
    EXPECT_EQ(management->ProjectSelected(), -1);

    // A project added behind the management's back appears only when the
    // list is read again; the filter stays.
    TDBInterface other;
    other.SetProjectPath(env->projectPath());
    MProjectHeader added;
    ASSERT_EQ(other.NewProjectFile(QDir(env->projectPath()).filePath(QStringLiteral("extra") + extension()),
                  QStringLiteral("Extra"), QString(), QString(), QDateTime(QDate(2013, 3, 2), QTime(8, 0)),
                  QDateTime(QDate(2013, 3, 2), QTime(8, 0)), QUuid::createUuid(), added),
        MDBError::errNone);
    other.CloseProject();
    management->filterProjects({QStringLiteral("*")}, {QStringLiteral("*")}, QStringLiteral("*"));
    EXPECT_EQ(management->filteredProjects().Count(), 2);
    management->filterProjects({QStringLiteral("*")}, {QStringLiteral("März")}, QStringLiteral("*"));
    management->getcompleteProjectList();
    EXPECT_EQ(names(management->filteredProjects()),
        (QStringList {QStringLiteral("Früher"), QStringLiteral("Extra")}));
}

TEST_P(ProjectListTest, StateChangesAreReported)
{
    create(QStringLiteral("Eins"));
    int raised = 0;
    management->ProjectStateChanged = [&](MProjectManagement *sender) {
        EXPECT_EQ(sender, management);
        ++raised;
    };
    management->selectFilteredProject(0);
    management->selectFilteredProject(0);
    ASSERT_TRUE(management->OpenProject());
    management->CloseProject();
    EXPECT_EQ(raised, 4);
}

QD_INSTANTIATE_PROJECT_TESTS(ProjectListTest);

} // namespace
