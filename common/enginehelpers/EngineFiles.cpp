#include "common/enginehelpers/EngineFiles.h"

#include "common/enginehelpers/EngineHooks.h"
#include "common/files/FilerClass.h"
#include "common/files/ProgramFolders.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

QString BackslashStr()
{
    return QStringLiteral("/");
}

QString JoinPathSimple(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? ExpandFileName(name) : CombinePath(folder, name);
}

void ListFilesByMask(QStringList &list, const QString &folder, const QString &mask)
{
    const QString base = WithTrailingSeparator(NormalizeSeparators(folder));
    const QFileInfoList matches = FindEntries(
        base, mask, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : matches)
        list.append(base + entry.fileName());
    const QFileInfoList dirs = FindEntries(base, QStringLiteral("*"),
                                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &dir : dirs)
        if (!dir.isSymLink())
            ListFilesByMask(list, base + dir.fileName(), mask);
}

QString GetStartPicturePath()
{
    return GetImagesFolder() + QStringLiteral("start.jpg");
}

bool IsStartPicturePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    return ExpandFileName(path).compare(ExpandFileName(GetStartPicturePath()), Qt::CaseInsensitive)
           == 0;
}

bool IsDefaultStartPicture(const QString &path)
{
    return path.isEmpty() || IsStartPicturePath(path);
}

bool ContainsProgramParentFolder(const QString &text)
{
    const QString parent = twFilerClass::DirUp(GetProgramFolder());
    return !parent.isEmpty() && NormalizeSeparators(text).contains(parent);
}

bool StartProgramShown(const QString &program, const QStringList &arguments,
                       const QString &workingFolder, bool wait)
{
    return StartProgram(program, arguments, workingFolder, true, wait);
}

bool IsNormalDPI()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return !screen || qRound(screen->logicalDotsPerInch()) == 96;
}

void DisableGhosting() {}

bool CheckXMLInterface(bool showMessage)
{
    Q_UNUSED(showMessage);
    return true;
}

bool GetBasePathFromRegistry(QString &path)
{
    const QString keyPath = GetEngineStartValues().registryKey;
    if (keyPath.isEmpty())
        return false;
    const auto key = OpenRegistryKey(keyPath);
    if (!key)
        return false;
    QString value;
    if (RegReadString(*key, QStringLiteral("base_path"), value) != kRegistrySuccess
        || value.isEmpty())
        return false;
    path = NormalizeSeparators(value);
    return true;
}
