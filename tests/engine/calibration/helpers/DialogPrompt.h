#pragma once

// A scripted prompt that really runs the suite's dialogs: it shows the
// dialog, lets the test type into it, and answers the result the dialog
// closed with (0 while it is still open).

#include "support/ScriptedPrompt.h"

#include <QDialog>

class MDialogPrompt : public MScriptedPrompt
{
public:
    int execDialog(QDialog &dialog) override
    {
        asked.append({Asked::Kind::Dialog, QString::fromLatin1(dialog.metaObject()->className()),
            dialog.windowTitle()});
        dialog.setResult(0);
        dialog.show();
        if (onDialog)
            onDialog(dialog);
        const int result = dialog.result();
        dialog.hide();
        return result;
    }
};

class DialogPromptGuard
{
public:
    DialogPromptGuard()
    {
        auto scripted = std::make_unique<MDialogPrompt>();
        prompt_ = scripted.get();
        previous_ = setPrompt(std::move(scripted));
    }
    ~DialogPromptGuard() { setPrompt(std::move(previous_)); }
    DialogPromptGuard(const DialogPromptGuard &) = delete;
    DialogPromptGuard &operator=(const DialogPromptGuard &) = delete;
    MDialogPrompt *operator->() const { return prompt_; }

private:
    MDialogPrompt *prompt_ = nullptr;
    std::unique_ptr<MPrompt> previous_;
};
