#include "app/shell/ShellUtilities.h"

#include "app/shell/ShellPaths.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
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

void StyleBlueText(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), QColor(0x00, 0x37, 0x7B));
    if (qobject_cast<QAbstractButton *>(widget))
        palette.setColor(QPalette::ButtonText, QColor(0x00, 0x37, 0x7B));
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setPointSize(10);
    widget->setFont(font);
}

void StylePanels(QWidget *form)
{
    if (!form)
        return;
    for (QWidget *panel : form->findChildren<QWidget *>()) {
        const QMetaObject *meta = panel->metaObject();
        const bool plain = meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
        if (!plain || panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }
}

void HintSpeedButtons()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
            if (button->toolTip().isEmpty())
                button->setToolTip(button->text());
}

void StyleLargeButtons()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
            if (button->width() == 76 && button->height() == 76)
                StyleBlueText(button);
        }
    }
}

QString FileNameWithSuffix(const QString &fileName, const QString &suffix)
{
    const QFileInfo info(NormalizeSeparators(fileName));
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.completeBaseName() + suffix + extension;
}

QString SizeAsText(qint64 size)
{
    QString unit;
    return FormatFileSizeUnits(QCoreApplication::translate("ShellUtilities", "Byte"),
        QCoreApplication::translate("ShellUtilities", "KB"),
        QCoreApplication::translate("ShellUtilities", "MB"),
        QCoreApplication::translate("ShellUtilities", "GB"), size, unit);
}
