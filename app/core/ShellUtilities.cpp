#include "app/core/ShellUtilities.h"

#include "app/core/ShellPaths.h"
#include "common/files/FileUtilities.h"
#include "common/system/Prompt.h"
#include "common/system/QtTranslations.h"
#include "common/system/Utilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTranslator>
#include <QVBoxLayout>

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

QLocale LocaleOfLanguageCode(const QString &code)
{
    static const QHash<QString, QLocale::Language> languages {
        {QStringLiteral("DEU"), QLocale::German},
        {QStringLiteral("ENG"), QLocale::English},
        {QStringLiteral("ENU"), QLocale::English},
        {QStringLiteral("HRV"), QLocale::Croatian},
        {QStringLiteral("CRO"), QLocale::Croatian},
        {QStringLiteral("FRA"), QLocale::French},
        {QStringLiteral("ITA"), QLocale::Italian},
        {QStringLiteral("SPA"), QLocale::Spanish},
        {QStringLiteral("POL"), QLocale::Polish},
        {QStringLiteral("RUS"), QLocale::Russian},
        {QStringLiteral("GRK"), QLocale::Greek},
    };
    const QLocale::Language language = languages.value(code.toUpper(), QLocale::German);
    if (code.compare(QLatin1String("ENU"), Qt::CaseInsensitive) == 0)
        return QLocale(language, QLocale::UnitedStates);
    if (code.compare(QLatin1String("ENG"), Qt::CaseInsensitive) == 0)
        return QLocale(language, QLocale::UnitedKingdom);
    return QLocale(language);
}

void ApplyProgramLanguage(const QString &code)
{
    InstallQtTranslations(LocaleOfLanguageCode(code));
}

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
    ApplyProgramLanguage(GetLanguageCode());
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

void FitButtonCaption(QAbstractButton *button)
{
    if (!button || button->minimumSize() != button->maximumSize())
        return;
    // Captions were laid out for a narrower font than this system's: the
    // font shrinks, to 8 points at least, until every line fits across.
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    const QStringList lines = button->text().split(lineBreaks, Qt::SkipEmptyParts);
    const int room = button->maximumWidth() - 6;
    QFont font = button->font();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        for (const QString &line : lines)
            if (metrics.horizontalAdvance(line) > room)
                return false;
        return true;
    };
    while (font.pointSize() > 8 && !fits())
        font.setPointSize(font.pointSize() - 1);
    button->setFont(font);
}

void StyleBlueText(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // Only the enabled groups: a disabled control keeps its grey text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, widget->foregroundRole(), QColor(0x00, 0x37, 0x7B));
        if (qobject_cast<QAbstractButton *>(widget))
            palette.setColor(group, QPalette::ButtonText, QColor(0x00, 0x37, 0x7B));
    }
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setPointSize(10);
    widget->setFont(font);
    FitButtonCaption(qobject_cast<QAbstractButton *>(widget));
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
    return SizeAsText(size, unit);
}

QString SizeAsTextIn(qint64 size, const QString &unit)
{
    return FormatFileSize(QCoreApplication::translate("ShellUtilities", "Byte"),
        QCoreApplication::translate("ShellUtilities", "KB"),
        QCoreApplication::translate("ShellUtilities", "MB"),
        QCoreApplication::translate("ShellUtilities", "GB"), unit, size);
}

void PlaceIntoPanel(QWidget *content, QWidget *parentPanel)
{
    if (!content || !parentPanel)
        return;
    if (!parentPanel->layout()) {
        auto *layout = new QVBoxLayout(parentPanel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (content->parentWidget() != parentPanel) {
        content->setParent(parentPanel);
        parentPanel->layout()->addWidget(content);
    }
    content->show();
}

void SetPanelColor(QWidget *panel, const QColor &color)
{
    if (!panel)
        return;
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

void StyleInputEdit(QWidget *parentPanel, QWidget *edit)
{
    if (!parentPanel || !edit)
        return;
    SetPanelColor(parentPanel, QColor(0x64, 0x64, 0x64));
    parentPanel->setFixedHeight(22);
    delete parentPanel->layout();
    auto *layout = new QVBoxLayout(parentPanel);
    layout->setContentsMargins(1, 1, 1, 1);
    edit->setParent(parentPanel);
    layout->addWidget(edit);
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->setFrame(false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(0xBF, 0xDB, 0xFF));
    edit->setPalette(palette);
}

void StyleButtonPanel(QWidget *panel)
{
    if (!panel)
        return;
    panel->setFixedWidth(170);
    SetPanelColor(panel, QColor(0xC0, 0xC0, 0xC0));
    if (QLayout *layout = panel->layout())
        layout->setContentsMargins(0, 6, 6, 6);
}

QString SizeAsText(qint64 size, QString &unit)
{
    return FormatFileSizeUnits(QCoreApplication::translate("ShellUtilities", "Byte"),
        QCoreApplication::translate("ShellUtilities", "KB"),
        QCoreApplication::translate("ShellUtilities", "MB"),
        QCoreApplication::translate("ShellUtilities", "GB"), size, unit);
}
