#include "app/input/MultiEditChoices.h"

void MMultiEditChoices::padFlags()
{
    while (flags.size() < items.size())
        flags.append(false);
}

void MMultiEditChoices::addItem(const QString &value)
{
    items.append(value);
    padFlags();
}

void MMultiEditChoices::setItems(const QStringList &values)
{
    items = values;
    padFlags();
}

void MMultiEditChoices::selectByText(const QString &text)
{
    padFlags();
    for (int i = 0; i < items.size(); ++i)
        flags[i] = text == QLatin1String("*") || items.at(i) == text;
}

int MMultiEditChoices::indexOf(const QString &text) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
