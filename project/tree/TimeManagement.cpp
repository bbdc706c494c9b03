#include "project/tree/TimeManagement.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

// An invalid date-time is the zero of a stored date-time: earlier than any
// real moment.
bool notAfter(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return true;
    return b.isValid() && a <= b;
}

QDateTime shifted(const QDateTime &t, qint64 seconds)
{
    return t.isValid() ? t.addSecs(seconds) : t;
}

MStructure *findStructureInTime(MStructure *node, const QDateTime &time, qint64 offsetSeconds)
{
    const bool matches = std::any_of(node->lEditTimes.cbegin(), node->lEditTimes.cend(), [&](const MTimeSpan &s) {
        return notAfter(shifted(s.StartTime, -offsetSeconds), time)
            && notAfter(time, shifted(s.EndTime, offsetSeconds));
    });
    if (!matches)
        return nullptr;
    for (const auto &child : node->lChildren) {
        if (MStructure *found = findStructureInTime(child.get(), time, offsetSeconds))
            return found;
    }
    return node;
}

}  // namespace

MTimeManagement::MTimeManagement(MStructure *root) : lRoot(root) {}

void MTimeManagement::Enter()
{
    Enter(QDateTime::currentDateTime());
}

void MTimeManagement::Enter(const QDateTime &time)
{
    lLastValue.TimeSpan.StartTime = time;
    lNodeEntered = true;
}

void MTimeManagement::Leave(MStructure *node)
{
    Leave(node, QDateTime::currentDateTime());
}

void MTimeManagement::Leave(MStructure *node, const QDateTime &time)
{
    const QDateTime previousEnd = lLastValue.TimeSpan.EndTime;
    lLastValue.TimeSpan.EndTime = time;
    lLastValue.Struct = node;
    lTimeLine.append(lLastValue);
    if (node) {
        const MTimeSpan &span = lLastValue.TimeSpan;
        node->AddTimeSpan(span);
        for (MStructure *ancestor = node->Parent; ancestor; ancestor = ancestor->Parent)
            AddTimeSpanToNode(ancestor, span, previousEnd);
    }
    lNodeEntered = false;
}

// Work that goes on without a gap extends the ancestor's last span; after a
// gap (or a break) the ancestor gets a span of its own.
void MTimeManagement::AddTimeSpanToNode(MStructure *node, const MTimeSpan &span, const QDateTime &previousEnd)
{
    if (node->lEditTimes.isEmpty() || node->lEditTimes.last().EndTime != previousEnd)
        node->AddTimeSpan(span);
    else
        node->lEditTimes.last().EndTime = span.EndTime;
}

void MTimeManagement::DoBreak()
{
    lLastValue = MTimeSlot();
}

MStructure *MTimeManagement::GetBestMatchingStructure(const QDateTime &time, qint64 offsetSeconds) const
{
    // A negative offset would narrow the spans instead of widening them.
    if (offsetSeconds < 0)
        throw std::out_of_range(
            QCoreApplication::translate("MTimeManagement", "Ungültiges Argument für Zeitcodierung").toStdString());
    return lRoot ? findStructureInTime(lRoot, time, offsetSeconds) : nullptr;
}
