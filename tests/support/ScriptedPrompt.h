#pragma once

// A prompt for tests: answers from a script in order and records every
// question, so that a test can check what the user would have been asked.

#include "common/system/Prompt.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class MScriptedPrompt : public MPrompt
{
public:
    struct Asked
    {
        enum class Kind { Message, Input, File, Folder, Dialog };
        Kind kind;
        QString text;    // message text, input label, file title, dialog class
        QString caption; // caption or title
        MPromptIcon icon = MPromptIcon::None;
    };

    // Answers, taken in order by the calls they fit; when a list runs dry the
    // prompt answers the default button, cancels inputs and dialogs.
    QList<QMessageBox::StandardButton> buttons;
    QStringList texts;   // inputText; the file or folder name for fileName/folder
    QStringList proposedFiles; // the name each file dialog proposed
    QList<int> dialogResults;
    // Runs on a dialog before its result is answered (to fill its controls).
    std::function<void(QDialog &)> onDialog;
    // Runs while a message is up (to look at the program's state then).
    std::function<void(const QString &)> onMessage;

    QList<Asked> asked;

    QStringList messages() const
    {
        QStringList result;
        for (const Asked &a : asked)
            if (a.kind == Asked::Kind::Message)
                result.append(a.text);
        return result;
    }

    QMessageBox::StandardButton message(const QString &text, const QString &caption,
                                        MPromptIcon icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton,
                                        QWidget *) override
    {
        asked.append({Asked::Kind::Message, text, caption, icon});
        if (onMessage)
            onMessage(text);
        return buttons.isEmpty() ? defaultButton : buttons.takeFirst();
    }

    bool inputText(const QString &caption, const QString &label, QString &value,
                   QWidget *) override
    {
        asked.append({Asked::Kind::Input, label, caption});
        if (texts.isEmpty())
            return false;
        value = texts.takeFirst();
        return true;
    }

    bool fileName(MFileRequest &request) override
    {
        asked.append({Asked::Kind::File, request.title, request.filter});
        proposedFiles.append(request.fileName);
        if (texts.isEmpty())
            return false;
        request.fileName = texts.takeFirst();
        if (request.typeIndex < 1)
            request.typeIndex = 1;
        return true;
    }

    bool folder(const QString &title, const QString &, QString &folder, bool,
                QWidget *) override
    {
        asked.append({Asked::Kind::Folder, title, title});
        if (texts.isEmpty())
            return false;
        folder = texts.takeFirst();
        return true;
    }

    int execDialog(QDialog &dialog) override
    {
        asked.append({Asked::Kind::Dialog, QString::fromLatin1(dialog.metaObject()->className()),
                      dialog.windowTitle()});
        if (onDialog)
            onDialog(dialog);
        return dialogResults.isEmpty() ? QDialog::Rejected : dialogResults.takeFirst();
    }
};

// Installs a scripted prompt for the lifetime of the guard.
class ScriptedPromptGuard
{
public:
    ScriptedPromptGuard()
    {
        auto scripted = std::make_unique<MScriptedPrompt>();
        prompt_ = scripted.get();
        previous_ = setPrompt(std::move(scripted));
    }
    ~ScriptedPromptGuard() { setPrompt(std::move(previous_)); }
    ScriptedPromptGuard(const ScriptedPromptGuard &) = delete;
    ScriptedPromptGuard &operator=(const ScriptedPromptGuard &) = delete;

    MScriptedPrompt *operator->() const { return prompt_; }
    MScriptedPrompt &operator*() const { return *prompt_; }

private:
    MScriptedPrompt *prompt_ = nullptr;
    std::unique_ptr<MPrompt> previous_;
};
