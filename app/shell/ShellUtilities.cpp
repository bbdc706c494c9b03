#include "app/shell/ShellUtilities.h"

#include "app/shell/ShellPaths.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> g_translator;

QMainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<QMainWindow *>(widget))
            return window;
    return nullptr;
}

bool loadTranslation(const QString &file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!QFileInfo(file).isFile() || !translator->load(file))
        return false;
    if (g_translator)
        QCoreApplication::removeTranslator(g_translator.get());
    g_translator = std::move(translator);
    // Installing sends every existing widget a language change.
    QCoreApplication::installTranslator(g_translator.get());
    return true;
}

} // namespace

QString ChooseLanguage()
{
    static const char *const codes[]
        = {"DEU", "ENG", "ENU", "HRV", "CRO", "FRA", "ITA", "SPA", "POL", "RUS", "GRK"};
    const QString base
        = GetQuiroProgramFolder(true) + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    for (const char *code : codes) {
        const QString candidate = base + u'.' + QString::fromLatin1(code).toLower();
        if (!QFileInfo(candidate).isFile())
            continue;
        SetLanguageCode(QString::fromLatin1(code));
        const QString shortName = base + u'.' + QString::fromLatin1(code, 2).toLower();
        if (!loadTranslation(candidate) && !loadTranslation(shortName))
            prompt().error(
                QCoreApplication::translate("ShellUtilities", "Error loading language resources."));
        break;
    }
    return GetLanguageCode();
}

void HideMainWindow()
{
    if (QMainWindow *window = mainWindow())
        window->hide();
}

void ShowMainWindow()
{
    if (QMainWindow *window = mainWindow())
        window->show();
}
