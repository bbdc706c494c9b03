#include "common/files/ShellFolders.h"

#include "common/files/FileUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The override of the environment variable, otherwise the fallback.
QString folder(const char *variable, QStandardPaths::StandardLocation fallback)
{
    QString path = qEnvironmentVariable(variable);
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(fallback);
    return withoutTrailingSeparator(NormalizeSeparators(path));
}

} // namespace

QString GetCommonAppDataFolder()
{
    return folder("QD_COMMON_APPDATA_DIR", QStandardPaths::GenericDataLocation);
}

QString GetCommonDocumentsFolder()
{
    return folder("QD_COMMON_DOCUMENTS_DIR", QStandardPaths::PublicShareLocation);
}

QString GetMyDocumentsFolder()
{
    return folder("QD_DOCUMENTS_DIR", QStandardPaths::DocumentsLocation);
}

QString GetSystemTempFolder()
{
    // QDir::tempPath() answers nothing for a TMPDIR that does not exist yet;
    // the folder is still the one meant, and its users create it.
    QString path = qEnvironmentVariable("TMPDIR");
    if (path.isEmpty())
        path = QDir::tempPath();
    if (path.isEmpty())
        path = QStringLiteral("/tmp");
    return WithTrailingSeparator(QDir::cleanPath(NormalizeSeparators(path)));
}

QString GetProgramFolder()
{
    QString path = qEnvironmentVariable("QD_PROGRAM_DIR");
    if (path.isEmpty())
        path = QCoreApplication::applicationDirPath();
    return WithTrailingSeparator(NormalizeSeparators(path));
}
