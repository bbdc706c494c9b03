#pragma once

// The rules of the projects list without its widgets: the filter fields'
// keys, the choices of the year and month fields, paging, and which command
// buttons are usable.

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace ProjectListRules {

// What a key does in a filter field: typed, swallowed, or swallowed after
// the list was filtered again (Enter). The field's text may change first.
enum class KeyEffect { Type, Swallow, Filter };

KeyEffect YearKey(QString &text, QChar key);
KeyEffect MonthKey(QString &text, QChar key);
// The search field reacts after the key went in.
KeyEffect SearchKeyUp(QString &text, QChar key);

// 2011 up to the given year, at least up to 2022.
QStringList YearChoices(int currentYear);
QStringList MonthChoices();

// The first row of the next and the previous page; a page shows rows
// start .. start + rowsPerStep, so its last row opens the next one.
int NextPageStart(int start, int rowsPerStep, int rowCount);
int PrevPageStart(int start, int rowsPerStep);
bool PrevPageEnabled(int start);
bool NextPageEnabled(int start, int rowsPerStep, int rowCount);

// Enable and visible states of the projects page's command buttons.
struct ButtonStates
{
    bool deleteEnabled = false;
    bool saveEnabled = false;
    bool openEnabled = false;
    bool dropBoxCopyEnabled = false;
    bool dropBoxCopyVisible = false;
    bool dropBoxOpenEnabled = false;
    bool closeEnabled = false;
    bool loadEnabled = false;
    bool newEnabled = false;
    bool programEndEnabled = false;
};
ButtonStates CommandButtonStates(bool projectSelected, bool projectOpen, bool dropBoxKnown);

// Year and month of the standard filter (0 all, 1 this year, 2 this month);
// empty optionals leave a field as it is.
struct StandardFilter
{
    std::optional<QString> year;
    std::optional<QString> month;
};
StandardFilter StandardFilterFor(int standardFilter, const QStringList &yearChoices,
    const QStringList &monthChoices, int currentYear, int currentMonth);

} // namespace ProjectListRules
