#pragma once

// The one way the suite asks the user something: message boxes, questions,
// text input, file and folder dialogs and the suite's own modal forms. The
// widget prompt shows real dialogs; tests install a scripted one, so that
// nothing blocks offscreen.

#include <QMessageBox>
#include <QString>

#include <memory>

class QDialog;
class QWidget;

enum class MPromptIcon { None, Information, Warning, Error, Question };

// What a file dialog asks for. Filters are written as the system writes them:
// "name|mask|name|mask", type indexes count from 1 (-1: the first).
struct MFileRequest
{
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;
    QString defaultExtension;
    QString initialFolder;
    QString fileName; // proposed name; receives the chosen one
    bool overwritePrompt = true;
    int typeIndex = -1; // receives the chosen type
    QWidget *owner = nullptr;
};

class MPrompt
{
public:
    virtual ~MPrompt() = default;

    // A message or question; answers the button pressed (defaultButton when
    // the box is closed otherwise).
    virtual QMessageBox::StandardButton message(const QString &text, const QString &caption,
                                                MPromptIcon icon,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton,
                                                QWidget *parent) = 0;

    // A line of text; false (value unchanged) when cancelled.
    virtual bool inputText(const QString &caption, const QString &label, QString &value,
                           QWidget *parent) = 0;

    // A file to open or save; false (request unchanged) when cancelled.
    virtual bool fileName(MFileRequest &request) = 0;

    // A folder; false (folder unchanged) when cancelled.
    virtual bool folder(const QString &title, const QString &startFolder, QString &folder,
                        bool allowNewFolder, QWidget *parent) = 0;

    // Runs one of the suite's own modal forms; answers its result code.
    virtual int execDialog(QDialog &dialog) = 0;

    // Convenience forms of message().
    void inform(const QString &text, const QString &caption = QString(),
                QWidget *parent = nullptr);
    void warn(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
    void error(const QString &text, const QString &caption = QString(), QWidget *parent = nullptr);
    bool confirm(const QString &text, const QString &caption = QString(),
                 QWidget *parent = nullptr); // Yes/No, true for Yes
};

// Shows real Qt dialogs.
class MWidgetPrompt : public MPrompt
{
public:
    QMessageBox::StandardButton message(const QString &text, const QString &caption,
                                        MPromptIcon icon, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        QWidget *parent) override;
    bool inputText(const QString &caption, const QString &label, QString &value,
                   QWidget *parent) override;
    bool fileName(MFileRequest &request) override;
    bool folder(const QString &title, const QString &startFolder, QString &folder,
                bool allowNewFolder, QWidget *parent) override;
    int execDialog(QDialog &dialog) override;
};

// The prompt in use: a widget prompt until another is installed.
MPrompt &prompt();

// Installs a prompt (null: back to the widget prompt); answers the previous
// one, so that a test can put it back.
std::unique_ptr<MPrompt> setPrompt(std::unique_ptr<MPrompt> replacement);
