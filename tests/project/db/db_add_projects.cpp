// Child program of the concurrency test: opens the first listed project of
// the project folder, says "ready", waits for a line on its input and then
// adds N projects, printing each new id on a line of its own.
//
//   qd_db_add_projects <sqlite|server> <project folder> <N> <name prefix>

#include "project/db/DBInterface.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

namespace {

// The exit status: 0 when all were added.
int addProjects(const QString &folder, int count, const QString &prefix)
{
    TDBInterface db;
    db.SetProjectPath(folder);
    const MProjectHeaderList listed = db.GetProjects();
    if (listed.Count() == 0 || db.OpenProject(listed[0].Guid, listed[0].Database) != MDBError::errNone) {
        std::cerr << "no project to open\n";
        return 3;
    }
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    for (int i = 0; i < count; ++i) {
        MProjectHeader header;
        const MDBError result = db.AddProject(prefix + QString::number(i), QString(), QString(),
                                              QDateTime::currentDateTime(), QDateTime::currentDateTime(),
                                              QUuid::createUuid(), header);
        if (result != MDBError::errNone) {
            std::cerr << "AddProject gave " << static_cast<int>(result) << "\n";
            return 4;
        }
        std::cout << header.DBIndex << "\n";
    }
    std::cout.flush();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::cerr << "usage: qd_db_add_projects <sqlite|server> <folder> <N> <prefix>\n";
        return 2;
    }
    TDBSettings *settings = CreateDBSettings();
    settings->DatabaseType =
        args[1] == QLatin1String("server") ? MDatabaseType::dbMSSQLExpress : MDatabaseType::dbMSAccess;
    int status = 0;
    try {
        status = addProjects(args[2], args[3].toInt(), args[4]);
    } catch (const EDBError &error) {
        std::cerr << error.what() << "\n";
        status = 5;
    }
    FreeDBSettings();
    return status;
}
