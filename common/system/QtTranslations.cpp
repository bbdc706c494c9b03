#include "common/system/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallQtTranslations(const QLocale &locale)
{
    QLocale::setDefault(locale);
    std::unique_ptr<QTranslator> &current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    // "qt_<lang>" gathers Qt's modules (qtbase, qtmultimedia, ...); some
    // installs carry only the base module's file.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)
        && !translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return false;
    current = std::move(translator);
    // Installing sends every existing widget a language change.
    QCoreApplication::installTranslator(current.get());
    return true;
}
