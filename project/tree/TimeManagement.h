#pragma once

// Records when the user worked on which project node. Every finished interval
// becomes a time span on the node and is merged into the spans of all its
// ancestors, so each node knows when work was done on it or below it.

#include "project/tree/Structure.h"

#include <QDateTime>
#include <QList>

class MTimeManagement
{
public:
    explicit MTimeManagement(MStructure *root);

    // Work on a node starts (now, or at `time`).
    void Enter();
    void Enter(const QDateTime &time);
    // Work on `node` ended (now, or at `time`): records the slot and the
    // node's spans. A null node only adds the slot to the time line.
    void Leave(MStructure *node);
    void Leave(MStructure *node, const QDateTime &time);
    // Forgets the running slot, so the next interval starts new spans in
    // the ancestors.
    void DoBreak();
    // The deepest node on the first path of nodes one of whose spans covers
    // `time`, each span widened by offsetSeconds at both ends; none when the
    // root does not match or there is no root. A negative offset throws
    // std::out_of_range.
    MStructure *GetBestMatchingStructure(const QDateTime &time, qint64 offsetSeconds) const;

    bool NodeEntered() const { return lNodeEntered; }
    void setNodeEntered(bool entered) { lNodeEntered = entered; }
    MStructure *root() const { return lRoot; }
    const MTimeSlot &lastValue() const { return lLastValue; }
    const QList<MTimeSlot> &timeLine() const { return lTimeLine; }

private:
    static void AddTimeSpanToNode(MStructure *node, const MTimeSpan &span, const QDateTime &previousEnd);

    MStructure *lRoot = nullptr;  // not owned
    MTimeSlot lLastValue;
    QList<MTimeSlot> lTimeLine;
    bool lNodeEntered = false;
};
