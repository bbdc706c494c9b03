#pragma once

// The three standard dialogs a program of the suite shows through its
// prompt (a question with Yes, No and Cancel, an open-file and a save
// dialog), shown for real over the program's window after the program's own
// start-up: each is photographed under build/test-shots/ as
// "<program>_german_question", "_open" and "_save", closed again, and its
// texts checked against Qt's German catalogue.

#include "common/system/Prompt.h"
#include "support/TestShots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace GermanDialogs {

inline QString plain(QString text)
{
    return text.remove(u'&');
}

inline QStringList buttonTexts(const QWidget &dialog, const QString &boxName = {})
{
    QStringList texts;
    if (const auto *box = dialog.findChild<QDialogButtonBox *>(boxName))
        for (QAbstractButton *button : box->buttons())
            texts.append(plain(button->text()));
    texts.sort();
    return texts;
}

inline QString labelText(const QWidget &dialog, const char *name)
{
    const auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? plain(label->text()) : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

// Runs ask while a timer waits for the modal dialog it opens, hands that
// dialog to look at and closes it; false when no dialog came up.
inline bool WhileShown(const std::function<void()> &ask, const std::function<void(QDialog &)> &look)
{
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        look(*dialog);
        dialog->reject();
    });
    poll.start(20);
    // A dialog that never comes up must not hang the test.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    giveUp.start(10000);
    ask();
    return seen;
}

// Shows the three dialogs over owner through the real widget prompt (the
// prompt in use is put back afterwards) and checks their texts.
inline void ExpectGermanStandardDialogs(const QString &program, QWidget *owner)
{
    SCOPED_TRACE(program.toStdString());
    std::unique_ptr<MPrompt> previous = setPrompt(nullptr);

    QStringList question;
    EXPECT_TRUE(WhileShown(
        [&] {
            prompt().message(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("Frage"),
                MPromptIcon::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel, owner);
        },
        [&](QDialog &box) {
            question = buttonTexts(box);
            SaveTestShot(box, program + QStringLiteral("_german_question"));
        }));
    EXPECT_EQ(question, QStringList({"Abbrechen", "Ja", "Nein"}));

    QTemporaryDir folder;
    struct Case
    {
        MFileRequest::Kind kind;
        const char *accept;
        const char *shot;
    };
    for (const Case &c : {Case {MFileRequest::Kind::Open, "Öffnen", "_german_open"},
             Case {MFileRequest::Kind::Save, "Speichern", "_german_save"}}) {
        SCOPED_TRACE(c.accept);
        QStringList buttons;
        QString lookIn;
        QString fileType;
        MFileRequest request;
        request.kind = c.kind;
        request.title = QStringLiteral("Bild wählen");
        request.filter = QStringLiteral("Bilder|*.jpg|Alle Dateien|*.*");
        request.defaultExtension = QStringLiteral(".jpg");
        request.initialFolder = folder.path();
        request.owner = owner;
        EXPECT_TRUE(WhileShown([&] { EXPECT_FALSE(prompt().fileName(request)) << "closed without a choice"; },
            [&](QDialog &dialog) {
                buttons = buttonTexts(dialog, QStringLiteral("buttonBox"));
                lookIn = labelText(dialog, "lookInLabel");
                fileType = labelText(dialog, "fileTypeLabel");
                SaveTestShot(dialog, program + QString::fromLatin1(c.shot));
            }));
        EXPECT_EQ(buttons, QStringList({"Abbrechen", QString::fromUtf8(c.accept)}));
        EXPECT_EQ(lookIn, QStringLiteral("Suchen in:"));
        EXPECT_EQ(fileType, QStringLiteral("Dateien des Typs:"));
    }
    setPrompt(std::move(previous));
}

} // namespace GermanDialogs
