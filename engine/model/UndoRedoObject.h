#pragma once

// The undo history of one element container: a ring of the newest 15 steps
// to undo and a ring of the steps to redo. The rings hold the packages, the
// project's history store owns them.

#include "engine/model/HistoryPaket.h"

#include <vector>

class twSnake
{
public:
    explicit twSnake(int Anzahl);

    // Pushes hp on the undo ring (dropping the oldest step of a full ring)
    // and empties the redo ring.
    void Add(MHistoryPaket *hp);
    bool UndoEnabled() const;
    bool RedoEnabled() const;
    MHistoryPaket *getActUndoHP() const { return UList[std::size_t(UAktuell)]; }
    MHistoryPaket *getActRedoHP() const { return RList[std::size_t(RAktuell)]; }
    int undoCount() const;
    int redoCount() const;
    void clearUndoList();
    void clearRedoList();

private:
    static void push(std::vector<MHistoryPaket *> &ring, int &position, MHistoryPaket *hp);

    std::vector<MHistoryPaket *> UList;
    std::vector<MHistoryPaket *> RList;
    int MaxElement;
    int UAktuell;
    int RAktuell;
};

class twUndoRedoObject
{
public:
    twUndoRedoObject();

    // Records the step while the project allows recording.
    void DoStep(MHistoryPaket *package);
    int getUndoCount() const { return Snake.undoCount(); }
    int getRedoCount() const { return Snake.redoCount(); }
    MHistoryPaket *lastStep() const { return Snake.getActUndoHP(); }

private:
    twSnake Snake {15};
};
