#include "app/shell/ProjectFileCommands.h"

#include "app/shell/ProjectPageAccess.h"
#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/Dialogs.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "project/db/DBSettings.h"
#include "project/db/ProjectHeaderList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace ProjectFileCommands {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TProjekteFormular", text);
}

MDatabaseType databaseType()
{
    const TDBSettings *settings = GetDBSettings();
    return settings ? settings->DatabaseType : MDatabaseType::dbMSAccess;
}

QString databaseExtension()
{
    if (const TDBSettings *settings = GetDBSettings())
        return settings->GetDatabaseExtension();
    return QStringLiteral(".mdb");
}

void reportCopy(const QString &target)
{
    if (IsExistingFile(target))
        prompt().inform(tr("Das Projekt wurde erfolgreich exportiert."));
    else
        prompt().error(tr("Fehler beim Projektexport"));
}

bool moveFile(const QString &from, const QString &to)
{
    return QFile::rename(from, to);
}

} // namespace

QString SafeProjectFileName(const QString &projectName)
{
    QString name;
    name.reserve(projectName.size());
    for (const QChar c : projectName) {
        const bool refused
            = c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c);
        name.append(refused ? u'_' : c);
    }
    name = name.trimmed();
    // Windows drops trailing dots; a name of dots alone would leave the folder.
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("_");
    return name;
}

QString ProjectCopyName(const QString &projectName)
{
    return SafeProjectFileName(projectName) + databaseExtension();
}

QString DatabaseFileFilter()
{
    QString name;
    switch (databaseType()) {
    case MDatabaseType::dbMSSQLCompact:
        name = tr("SQL Server Compact Datenbankdatei");
        break;
    case MDatabaseType::dbLocalDB:
        name = tr("SQL Server Datenbankdatei");
        break;
    case MDatabaseType::dbMSAccess:
        name = tr("Microsoft Access Datenbankdatei");
        break;
    default:
        name = tr("Datenbankdatei");
        break;
    }
    const QString extension = databaseExtension();
    if (extension.isEmpty())
        return name + QStringLiteral(" (*.*)|*.*");
    // File names are case-sensitive here: both spellings of the extension.
    return QStringLiteral("%1 (*%2)|*%2;*%3").arg(name, extension, extension.toUpper());
}

QString FreeBackupName(const QString &folder)
{
    const QString base = WithTrailingSeparator(NormalizeSeparators(folder));
    QString candidate = base + QStringLiteral("Backup.bak");
    for (int nr = 2; QFileInfo::exists(candidate); ++nr)
        candidate = base + QStringLiteral("Backup_%1.bak").arg(nr);
    return candidate;
}

void SaveProject(MProjectPageAccess &access)
{
    if (access.ProjectSelected() < 0)
        return;
    const MProjectHeader header = access.selectedProjectHeader();
    MFileRequest request;
    request.kind = MFileRequest::Kind::Save;
    request.filter = DatabaseFileFilter();
    request.defaultExtension = databaseExtension();
    request.fileName = ProjectCopyName(header.PName);
    request.initialFolder = DialogStartFolder(QString(), QString());
    request.overwritePrompt = false;
    if (!prompt().fileName(request))
        return;
    RememberChosenFolder(request.fileName);
    const QString target = request.fileName;
    if (IsExistingFile(target)
        && prompt().message(tr("Die Datei ist bereits vorhanden. Überschreiben?"), QString(),
               MPromptIcon::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Cancel, nullptr)
            != QMessageBox::Yes)
        return;
    CopyFileChecked(header.Database, target, false);
    reportCopy(target);
}

void LoadProject(MProjectPageAccess &access, const QString &projectFolder)
{
    MFileRequest request;
    request.kind = MFileRequest::Kind::Open;
    request.filter = DatabaseFileFilter();
    request.defaultExtension = databaseExtension();
    request.initialFolder = DialogStartFolder(QString(), QString());
    if (!prompt().fileName(request))
        return;
    RememberChosenFolder(request.fileName);
    const QString folder = WithTrailingSeparator(NormalizeSeparators(projectFolder));
    QString targetName = QFileInfo(NormalizeSeparators(request.fileName)).fileName();
    if (QFileInfo::exists(folder + targetName))
        targetName = access.getUniqueFilename(QString());
    const QString target = folder + targetName;
    CopyFileChecked(request.fileName, target, true);
    if (!IsExistingFile(target)) {
        prompt().error(tr("Fehler beim Projektimport"));
        return;
    }
    const bool imported = checkForDoubleProjects(access, folder, targetName);
    access.getcompleteProjectList();
    if (imported)
        prompt().inform(tr("Das Projekt wurde erfolgreich importiert."));
    else
        prompt().warn(tr("Der Projektimport wurde abgebrochen."));
}

bool checkForDoubleProjects(
    MProjectPageAccess &access, const QString &projectFolder, const QString &newDBFilename)
{
    const QString folder = WithTrailingSeparator(NormalizeSeparators(projectFolder));
    const QString newKey = DatabaseFileKey(newDBFilename);
    const MProjectHeaderList projects = access.getProjects();
    QUuid guid;
    QDateTime created = QDateTime::currentDateTime();
    for (const MProjectHeader &header : projects.Items())
        if (DatabaseFileKey(header.Database) == newKey) {
            guid = header.Guid;
            created = header.CreationDate;
            break;
        }
    const MProjectHeader *other = nullptr;
    for (const MProjectHeader &header : projects.Items())
        if (DatabaseFileKey(header.Database) != newKey && header.Guid == guid) {
            other = &header;
            break;
        }
    const QString imported = folder + newDBFilename;
    if (!other) {
        moveFile(imported, folder + access.getUniqueFilename(created));
        return true;
    }
    const QString question = ReplaceParams(
        tr("Das Projekt \"%s1\" existiert bereits. Wollen Sie das Projekt überschreiben?"), other->PName);
    if (prompt().message(question, QString(), MPromptIcon::Warning, QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No, nullptr)
        != QMessageBox::Yes) {
        QFile::remove(imported);
        return false;
    }
    const QString otherFile = NormalizeSeparators(other->Database);
    // The listed file stays as a backup; an older backup is kept as well.
    const QString backup = FreeBackupName(folder);
    if (!moveFile(otherFile, backup)) {
        QFile::remove(imported);
        return false;
    }
    if (!moveFile(imported, otherFile)) {
        // The listed project comes back rather than leaving a gap.
        moveFile(backup, otherFile);
        QFile::remove(imported);
        return false;
    }
    return true;
}

void CopyToDropBox(MProjectPageAccess &access, const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        prompt().error(
            tr("Das Dropbox-Verzeichnis ist nicht vorhanden. Das Projekt wurde nicht exportiert!\n\r"
               "Bitte überprüfen Sie ihre Dropbox-Installation"));
        return;
    }
    if (access.ProjectSelected() < 0)
        return;
    const MProjectHeader header = access.selectedProjectHeader();
    const QString target = WithTrailingSeparator(NormalizeSeparators(folder)) + ProjectCopyName(header.PName);
    if (IsExistingFile(target)
        && !prompt().confirm(
            tr("Das Projekt ist schon in der Dropbox vorhanden. Wollen Sie es überschreiben?")))
        return;
    CopyFileChecked(header.Database, target, false);
    reportCopy(target);
}

QString SupportMailLink(const QString &address, const QString &version, const QString &link)
{
    const QString subject = QCoreApplication::translate("TSupportF", "Supportanfrage - Quiro");
    const QString body = QCoreApplication::translate("TSupportF",
        "Sehr geehrte Damen und Herren%0D%0A%0D%0AIch habe Ihnen das folgende Projekt bereitgestellt: "
        "%0D%0A%0D%0A%s2 , Quiro Version : %s1%0D%0A%0D%0A< Beschreiben Sie bitte hier Ihr Anliegen "
        ">%0D%0A%0D%0AName, Vorname :%0D%0ATelefonnummer :%0D%0AAntwort E-Mail :");
    // The text's "%0D%0A" are the mail's line breaks; everything between
    // them is encoded, so neither the link nor the texts can add fields.
    auto encode = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    const QString lineBreak = QStringLiteral("%0D%0A");
    QStringList lines = body.split(lineBreak);
    for (QString &line : lines)
        line = encode(ReplaceParams(line, version, link.trimmed()));
    const QString filled = lines.join(lineBreak);
    return QStringLiteral("mailto:")
        + encode(address.trimmed()).replace(QStringLiteral("%40"), QStringLiteral("@"))
        + QStringLiteral("?subject=") + encode(subject) + QStringLiteral("&Body=") + filled;
}

} // namespace ProjectFileCommands
