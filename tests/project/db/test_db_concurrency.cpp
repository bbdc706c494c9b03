// Two processes add projects to one database at the same time: every row
// arrives and no id is given twice.

#include "helpers/DbFixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <array>

namespace {

using DbConcurrency = DbEngineTest;

bool waitForLine(QProcess &process, QByteArray &line)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(30000))
            return false;
    }
    line = process.readLine().trimmed();
    return true;
}

TEST_P(DbConcurrency, TwoProcessesAddingProjectsGetDistinctIds)
{
    constexpr int perChild = 150;
    const MProjectHeader first = env->newProject(QStringLiteral("shared.mdb"), QStringLiteral("Shared"));
    ASSERT_EQ(first.DBIndex, 1);
    db().CloseProject();

    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/qd_db_add_projects");
    ASSERT_TRUE(QFileInfo(child).isExecutable()) << child.toStdString();

    std::array<std::unique_ptr<QProcess>, 2> children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i] = std::make_unique<QProcess>();
        children[i]->setProgram(child);
        children[i]->setArguments({isServer() ? QStringLiteral("server") : QStringLiteral("sqlite"),
                                   env->projectPath(), QString::number(perChild),
                                   QStringLiteral("child%1-").arg(i)});
        children[i]->start();
    }
    // Both are connected before either starts adding.
    for (auto &process : children) {
        QByteArray line;
        ASSERT_TRUE(waitForLine(*process, line)) << process->readAllStandardError().toStdString();
        ASSERT_EQ(line, QByteArray("ready"));
    }
    for (auto &process : children)
        process->write("go\n");
    for (auto &process : children)
        ASSERT_TRUE(process->waitForBytesWritten(30000));

    QSet<int> ids;
    for (auto &process : children) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        const QList<QByteArray> lines = process->readAllStandardOutput().trimmed().split('\n');
        EXPECT_EQ(lines.size(), perChild);
        for (const QByteArray &line : lines)
            ids.insert(line.toInt());
    }
    EXPECT_EQ(ids.size(), 2 * perChild);
    EXPECT_FALSE(ids.contains(1));

    const MProjectHeaderList listed = db().GetProjects();
    ASSERT_EQ(listed.Count(), 2 * perChild + 1);
    QSet<int> stored;
    for (const MProjectHeader &header : listed.Items())
        stored.insert(header.DBIndex);
    ids.insert(1);
    EXPECT_EQ(stored, ids);
    EXPECT_EQ(*std::max_element(stored.begin(), stored.end()), 2 * perChild + 1);
}

QD_INSTANTIATE_FOR_ENGINES(DbConcurrency);

} // namespace
