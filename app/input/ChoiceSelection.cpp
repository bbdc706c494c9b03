#include "app/input/ChoiceSelection.h"

void MChoiceSelection::init(const QStringList &items, const QList<bool> &selected)
{
    items_ = items;
    down_.clear();
    for (int i = 0; i < items.size(); ++i)
        down_.append(selected.value(i, false));
}

void MChoiceSelection::setDown(int index, bool down)
{
    if (index >= 0 && index < down_.size())
        down_[index] = down;
}

QString MChoiceSelection::click(int index)
{
    if (index < 0 || index >= items_.size())
        return multiText();
    if (exclusive()) {
        for (int i = 0; i < down_.size(); ++i)
            down_[i] = i == index;
    } else if (MultiSelect) {
        down_[index] = !down_[index];
    }
    return MultiSelect ? multiText() : items_.at(index);
}

QString MChoiceSelection::multiText() const
{
    const int count = static_cast<int>(down_.count(true));
    if (count == 0 || count == down_.size())
        return QStringLiteral("*");
    if (count > 1)
        return QStringLiteral("...");
    return items_.at(down_.indexOf(true));
}

QString MChoiceSelection::toggleAll()
{
    const bool all = !down_.isEmpty() && !down_.contains(false);
    for (bool &d : down_)
        d = !all;
    return multiText();
}

QString MChoiceSelection::selectOne()
{
    for (int i = 0; i < down_.size(); ++i)
        down_[i] = i == 0;
    return multiText();
}
