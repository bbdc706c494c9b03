#include "common/system/Prompt.h"

#include "common/files/FileUtilities.h"
#include "common/system/Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace {

std::unique_ptr<MPrompt> &installedPrompt()
{
    static std::unique_ptr<MPrompt> current;
    return current;
}

QMessageBox::Icon boxIcon(MPromptIcon icon)
{
    switch (icon) {
    case MPromptIcon::Information:
        return QMessageBox::Information;
    case MPromptIcon::Warning:
        return QMessageBox::Warning;
    case MPromptIcon::Error:
        return QMessageBox::Critical;
    case MPromptIcon::Question:
        return QMessageBox::Question;
    case MPromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MPrompt::inform(const QString &text, const QString &caption, QWidget *parent)
{
    message(text, caption, MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, parent);
}

void MPrompt::warn(const QString &text, const QString &caption, QWidget *parent)
{
    message(text, caption, MPromptIcon::Warning, QMessageBox::Ok, QMessageBox::Ok, parent);
}

void MPrompt::error(const QString &text, const QString &caption, QWidget *parent)
{
    message(text, caption, MPromptIcon::Error, QMessageBox::Ok, QMessageBox::Ok, parent);
}

bool MPrompt::confirm(const QString &text, const QString &caption, QWidget *parent)
{
    return message(text, caption, MPromptIcon::Question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No, parent)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton MWidgetPrompt::message(const QString &text, const QString &caption,
                                                   MPromptIcon icon,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton,
                                                   QWidget *parent)
{
    QMessageBox box(boxIcon(icon), caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    const int answer = box.exec();
    return answer == 0 ? defaultButton : static_cast<QMessageBox::StandardButton>(answer);
}

bool MWidgetPrompt::inputText(const QString &caption, const QString &label, QString &value,
                              QWidget *parent)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, caption, label, QLineEdit::Normal, value, &ok);
    if (ok)
        value = answer;
    return ok;
}

bool MWidgetPrompt::fileName(MFileRequest &request)
{
    const bool save = request.kind == MFileRequest::Kind::Save;
    auto dialog = PrepareFileDialog(save ? FileDialogKind::Save : FileDialogKind::Open,
                                    request.filter, request.defaultExtension, request.title,
                                    request.owner, request.fileName, request.initialFolder,
                                    request.overwritePrompt, request.typeIndex);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    request.fileName = dialog->selectedFiles().first();
    RememberChosenFolder(request.fileName);
    request.typeIndex =
        static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
    return true;
}

bool MWidgetPrompt::folder(const QString &title, const QString &startFolder, QString &folder,
                           bool allowNewFolder, QWidget *parent)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::ReadOnly, !allowNewFolder);
    const QString current = NormalizeSeparators(folder);
    dialog.setDirectory(DialogStartFolder(QString(), QFileInfo(current).isDir() ? current : startFolder));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    folder = dialog.selectedFiles().first();
    RememberChosenFolder(folder);
    return true;
}

int MWidgetPrompt::execDialog(QDialog &dialog)
{
    return dialog.exec();
}

MPrompt &prompt()
{
    std::unique_ptr<MPrompt> &current = installedPrompt();
    if (!current)
        current = std::make_unique<MWidgetPrompt>();
    return *current;
}

std::unique_ptr<MPrompt> setPrompt(std::unique_ptr<MPrompt> replacement)
{
    std::unique_ptr<MPrompt> previous = std::move(installedPrompt());
    installedPrompt() = std::move(replacement);
    return previous;
}
