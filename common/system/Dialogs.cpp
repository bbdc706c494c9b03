#include "common/system/Dialogs.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString qtPatterns(const QString &mask)
{
    QStringList patterns = mask.split(u';', Qt::SkipEmptyParts);
    for (QString &pattern : patterns) {
        pattern = pattern.trimmed();
        if (pattern == u"*.*")
            pattern = QStringLiteral("*");
    }
    return patterns.join(u' ');
}

QString &lastChosenFolder()
{
    static QString folder;
    return folder;
}

// The program's own folders are no place for a user's files.
bool usableStart(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return clean != QDir::cleanPath(GetProgramFolder()) && clean != QDir::cleanPath(QDir::currentPath())
        && clean != QDir::cleanPath(QCoreApplication::applicationDirPath());
}

} // namespace

QString DialogStartFolder(const QString &fileName, const QString &initialFolder)
{
    const QString file = NormalizeSeparators(fileName);
    if (file.contains(u'/')) {
        const QString folder = QFileInfo(file).path();
        if (usableStart(folder))
            return folder;
    }
    const QString given = NormalizeSeparators(initialFolder);
    if (usableStart(given))
        return given;
    if (usableStart(lastChosenFolder()))
        return lastChosenFolder();
    return GetMyDocumentsFolder();
}

void RememberChosenFolder(const QString &fileOrFolder)
{
    const QFileInfo info(NormalizeSeparators(fileOrFolder));
    lastChosenFolder() = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

QString SelectFolder(const QString &startFolder, QWidget *parent)
{
    QString folder;
    return prompt().folder(QString(), startFolder, folder, true, parent) ? folder : QString();
}

int SplitFilterPairs(const QString &filter, QStringList &names, QStringList &masks)
{
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i < parts.size(); ++i)
        (i % 2 == 0 ? names : masks).append(parts[i]);
    return static_cast<int>(std::min(names.size(), masks.size()));
}

QStringList FilterToNameFilters(const QString &filter)
{
    QStringList names;
    QStringList masks;
    const int count = filter.isEmpty() ? 0 : SplitFilterPairs(filter, names, masks);
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(names[i] + QStringLiteral(" (") + qtPatterns(masks[i]) + u')');
    return result;
}

QString DefaultSuffixOfMask(const QString &mask)
{
    const QString first = mask.section(u';', 0, 0).trimmed();
    const qsizetype dot = first.indexOf(u'.');
    if (dot < 0)
        return {};
    const QString suffix = first.mid(dot + 1);
    return suffix.contains(u'*') || suffix.contains(u'?') ? QString() : suffix;
}

std::unique_ptr<QFileDialog> PrepareFileDialog(FileDialogKind kind, const QString &filter,
                                               const QString &defaultExtension,
                                               const QString &title, QWidget *owner,
                                               const QString &fileName,
                                               const QString &initialFolder,
                                               bool overwritePrompt, int typeIndex)
{
    auto dialog = std::make_unique<QFileDialog>(owner, title);
    const bool save = kind == FileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, save && !overwritePrompt);
    dialog->setDefaultSuffix(defaultExtension.startsWith(u'.') ? defaultExtension.mid(1)
                                                                : defaultExtension);

    const QStringList nameFilters = FilterToNameFilters(filter);
    if (!nameFilters.isEmpty())
        dialog->setNameFilters(nameFilters);
    dialog->setDirectory(DialogStartFolder(fileName, initialFolder));
    if (!fileName.isEmpty())
        dialog->selectFile(QFileInfo(NormalizeSeparators(fileName)).fileName());

    if (save) {
        QStringList names;
        QStringList masks;
        SplitFilterPairs(filter, names, masks);
        QFileDialog *raw = dialog.get();
        // The default extension follows the chosen file type.
        QObject::connect(raw, &QFileDialog::filterSelected, raw,
                         [raw, nameFilters, masks](const QString &chosen) {
                             const qsizetype index = nameFilters.indexOf(chosen);
                             if (index >= 0 && index < masks.size())
                                 raw->setDefaultSuffix(DefaultSuffixOfMask(masks[index]));
                         });
        if (typeIndex >= 1 && typeIndex <= nameFilters.size() && typeIndex <= masks.size()) {
            dialog->selectNameFilter(nameFilters[typeIndex - 1]);
            dialog->setDefaultSuffix(DefaultSuffixOfMask(masks[typeIndex - 1]));
        }
    }
    return dialog;
}

bool ShowOpenFileDialog(const QString &filter, const QString &defaultExtension,
                        const QString &title, QWidget *owner, QString &fileName,
                        const QString &initialFolder)
{
    MFileRequest request{MFileRequest::Kind::Open, title, filter, defaultExtension,
                         initialFolder, fileName, true, -1, owner};
    if (!prompt().fileName(request))
        return false;
    fileName = request.fileName;
    return true;
}

bool ShowSaveFileDialog(const QString &filter, const QString &defaultExtension,
                        const QString &title, bool overwritePrompt, QWidget *owner,
                        QString &fileName, const QString &initialFolder)
{
    int chosen = 0;
    return ShowSaveFileDialogEx(filter, defaultExtension, title, overwritePrompt, owner, fileName,
                                initialFolder, -1, chosen);
}

bool ShowSaveFileDialogEx(const QString &filter, const QString &defaultExtension,
                          const QString &title, bool overwritePrompt, QWidget *owner,
                          QString &fileName, const QString &initialFolder, int typeIndex,
                          int &chosenTypeIndex)
{
    MFileRequest request{MFileRequest::Kind::Save, title, filter, defaultExtension,
                         initialFolder, fileName, overwritePrompt, typeIndex, owner};
    if (!prompt().fileName(request))
        return false;
    fileName = request.fileName;
    chosenTypeIndex = request.typeIndex;
    return true;
}

bool BrowseForFolder(const QString &title, const QString &rootFolder, QString &folder,
                     bool editBox, bool includeFiles, bool newFolderButton, QWidget *owner)
{
    Q_UNUSED(editBox);
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, !includeFiles);
    dialog.setOption(QFileDialog::ReadOnly, !newFolderButton);
    const QString current = NormalizeSeparators(folder);
    dialog.setDirectory(DialogStartFolder(QString(), QFileInfo(current).isDir() ? current : rootFolder));
    if (prompt().execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    folder = dialog.selectedFiles().first();
    RememberChosenFolder(folder);
    return true;
}
