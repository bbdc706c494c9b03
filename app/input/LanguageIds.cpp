#include "app/input/LanguageIds.h"

#include <QCoreApplication>

namespace {

struct LanguageEntry
{
    int id;
    QLocale::Language language;
    QLocale::Territory territory; // AnyTerritory: the language's default entry
    const char *name;
};

// First entry of a language is its default.
const LanguageEntry kLanguages[] = {
    {1025, QLocale::Arabic, QLocale::SaudiArabia, QT_TRANSLATE_NOOP("LanguageIds", "Arabisch")},
    {1028, QLocale::Chinese, QLocale::Taiwan, QT_TRANSLATE_NOOP("LanguageIds", "Chinesisch (traditionell)")},
    {2052, QLocale::Chinese, QLocale::China, QT_TRANSLATE_NOOP("LanguageIds", "Chinesisch (vereinfacht)")},
    {1029, QLocale::Czech, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Tschechisch")},
    {1030, QLocale::Danish, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Dänisch")},
    {1031, QLocale::German, QLocale::Germany, QT_TRANSLATE_NOOP("LanguageIds", "Deutsch")},
    {1032, QLocale::Greek, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Griechisch")},
    {1033, QLocale::English, QLocale::UnitedStates, QT_TRANSLATE_NOOP("LanguageIds", "Englisch")},
    {2057, QLocale::English, QLocale::UnitedKingdom, QT_TRANSLATE_NOOP("LanguageIds", "Englisch")},
    {3082, QLocale::Spanish, QLocale::Spain, QT_TRANSLATE_NOOP("LanguageIds", "Spanisch")},
    {1034, QLocale::Spanish, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Spanisch")},
    {1035, QLocale::Finnish, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Finnisch")},
    {1036, QLocale::French, QLocale::France, QT_TRANSLATE_NOOP("LanguageIds", "Französisch")},
    {1037, QLocale::Hebrew, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Hebräisch")},
    {1038, QLocale::Hungarian, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Ungarisch")},
    {1040, QLocale::Italian, QLocale::Italy, QT_TRANSLATE_NOOP("LanguageIds", "Italienisch")},
    {1041, QLocale::Japanese, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Japanisch")},
    {1042, QLocale::Korean, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Koreanisch")},
    {1043, QLocale::Dutch, QLocale::Netherlands, QT_TRANSLATE_NOOP("LanguageIds", "Niederländisch")},
    {1044, QLocale::NorwegianBokmal, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Norwegisch")},
    {1045, QLocale::Polish, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Polnisch")},
    {1046, QLocale::Portuguese, QLocale::Brazil,
        QT_TRANSLATE_NOOP("LanguageIds", "Portugiesisch (Brasilien)")},
    {2070, QLocale::Portuguese, QLocale::Portugal, QT_TRANSLATE_NOOP("LanguageIds", "Portugiesisch")},
    {1048, QLocale::Romanian, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Rumänisch")},
    {1049, QLocale::Russian, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Russisch")},
    {1050, QLocale::Croatian, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Kroatisch")},
    {1051, QLocale::Slovak, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Slovakisch")},
    {1053, QLocale::Swedish, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Schwedisch")},
    {1054, QLocale::Thai, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Thailändisch")},
    {1055, QLocale::Turkish, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Türkisch")},
    {1060, QLocale::Slovenian, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Slovenisch")},
    {1069, QLocale::Basque, QLocale::AnyTerritory, QT_TRANSLATE_NOOP("LanguageIds", "Baskisch")},
};

} // namespace

int LanguageIdOfLocale(const QLocale &locale)
{
    int fallback = 0;
    for (const LanguageEntry &entry : kLanguages) {
        if (entry.language != locale.language())
            continue;
        if (entry.territory == locale.territory())
            return entry.id;
        if (fallback == 0)
            fallback = entry.id;
    }
    return fallback;
}

QString LanguageNameOfId(int id)
{
    for (const LanguageEntry &entry : kLanguages)
        if (entry.id == id)
            return QCoreApplication::translate("LanguageIds", entry.name);
    return QCoreApplication::translate("LanguageIds", "unbekannt");
}
