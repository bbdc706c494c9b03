#include "app/shell/ProjectListRules.h"

#include "common/system/Utilities.h"

#include <algorithm>

namespace ProjectListRules {

namespace {

constexpr QChar kEnter = u'\r';
constexpr QChar kBackspace = u'\b';

bool beginsAMonth(const QString &text)
{
    const QString wanted = text.toLower();
    for (const QString &month : MonthChoices())
        if (month.toLower().startsWith(wanted))
            return true;
    return false;
}

// Enter, blank and "*" act alike in the year and month fields.
std::optional<KeyEffect> sharedKey(QString &text, QChar key)
{
    if (key == kEnter)
        return KeyEffect::Filter;
    if (key == u' ')
        return KeyEffect::Swallow;
    if (key == u'*') {
        text = QStringLiteral("*");
        return KeyEffect::Swallow;
    }
    return std::nullopt;
}

} // namespace

KeyEffect YearKey(QString &text, QChar key)
{
    if (const std::optional<KeyEffect> effect = sharedKey(text, key))
        return *effect;
    if (key.isDigit())
        text.remove(u'*');
    return KeyEffect::Type;
}

KeyEffect MonthKey(QString &text, QChar key)
{
    if (key == kBackspace)
        return KeyEffect::Type;
    if (const std::optional<KeyEffect> effect = sharedKey(text, key))
        return *effect;
    text.remove(u'*');
    if (key.isDigit())
        return KeyEffect::Type;
    return beginsAMonth(text + key) ? KeyEffect::Type : KeyEffect::Swallow;
}

KeyEffect SearchKeyUp(QString &text, QChar key)
{
    if (key == kBackspace)
        return KeyEffect::Type;
    if (key == kEnter)
        return KeyEffect::Filter;
    text.remove(u'*');
    return KeyEffect::Type;
}

QStringList YearChoices(int currentYear)
{
    QStringList years;
    for (int year = 2011; year <= std::max(currentYear, 2022); ++year)
        years.append(QString::number(year));
    return years;
}

QStringList MonthChoices()
{
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months.append(MonthName(month));
    return months;
}

int NextPageStart(int start, int rowsPerStep, int rowCount)
{
    return start + rowsPerStep >= rowCount ? start : start + rowsPerStep;
}

int PrevPageStart(int start, int rowsPerStep)
{
    return std::max(0, start - rowsPerStep);
}

bool PrevPageEnabled(int start)
{
    return start > 0;
}

bool NextPageEnabled(int start, int rowsPerStep, int rowCount)
{
    return start < rowCount - rowsPerStep;
}

ButtonStates CommandButtonStates(bool projectSelected, bool projectOpen, bool dropBoxKnown)
{
    ButtonStates s;
    if (projectSelected) {
        s.deleteEnabled = true;
        s.saveEnabled = true;
        s.openEnabled = !projectOpen;
        s.dropBoxCopyEnabled = dropBoxKnown;
    }
    s.dropBoxOpenEnabled = dropBoxKnown;
    s.dropBoxCopyVisible = dropBoxKnown;
    s.closeEnabled = projectOpen;
    s.loadEnabled = !projectOpen;
    s.newEnabled = !projectOpen;
    if (projectOpen) {
        s.deleteEnabled = false;
        s.saveEnabled = false;
        s.openEnabled = false;
    }
    s.programEndEnabled = !projectOpen;
    return s;
}

StandardFilter StandardFilterFor(int standardFilter, const QStringList &yearChoices,
    const QStringList &monthChoices, int currentYear, int currentMonth)
{
    StandardFilter result;
    auto pick = [](const QStringList &choices, int index) {
        if (choices.isEmpty())
            return QStringLiteral("*");
        return choices.at(std::clamp(index, 0, static_cast<int>(choices.size()) - 1));
    };
    switch (standardFilter) {
    case 0:
        result.year = QStringLiteral("*");
        result.month = QStringLiteral("*");
        break;
    case 1:
        result.year = pick(yearChoices, currentYear - 2011);
        result.month = QStringLiteral("*");
        break;
    case 2:
        result.year = pick(yearChoices, currentYear - 2011);
        result.month = pick(monthChoices, currentMonth - 1);
        break;
    default:
        break;
    }
    return result;
}

} // namespace ProjectListRules
