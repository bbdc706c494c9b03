#pragma once

// The undo history of one element container: a ring of the newest steps to
// undo and a ring of the steps to redo. The rings hold the packages; the
// project's history store owns them.

#include "engine/model/HistoryPaket.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

class twSnake
{
    Q_DECLARE_TR_FUNCTIONS(twSnake)

public:
    explicit twSnake(int Anzahl);

    // Pushes hp on the undo ring (dropping the oldest step of a full ring)
    // and empties the redo ring.
    void Add(MHistoryPaket *hp);
    // Moves the newest step to the other ring and returns it; null when
    // there is none.
    MHistoryPaket *Undo();
    MHistoryPaket *Redo();
    bool UndoEnabled() const;
    bool RedoEnabled() const;
    MHistoryPaket *getActUndoHP() const { return UList[std::size_t(UAktuell)]; }
    MHistoryPaket *getActRedoHP() const { return RList[std::size_t(RAktuell)]; }
    // "keine Aktion", or the text of the current step.
    QString getUndoHint() const;
    QString getRedoHint() const;
    // Drops the newest undo step without replaying it.
    void DelLast();
    // The steps newest first, up to the first empty slot.
    std::vector<MHistoryPaket *> getUndoHPs() const;
    std::vector<MHistoryPaket *> getRedoHPs() const;
    void setLastDescription(int nr, const QString &Description);
    // Makes the newest nr undo steps one: each knows how many follow it.
    void combineLastSteps(int nr);
    void clearUndoList();
    void clearRedoList();

private:
    void push(std::vector<MHistoryPaket *> &ring, int &position, MHistoryPaket *hp) const;
    void back(int &position) const;
    // Moves the newest entry of one ring onto the other.
    MHistoryPaket *moveNewest(std::vector<MHistoryPaket *> &from, int &fromPosition,
        std::vector<MHistoryPaket *> &to, int &toPosition);
    std::vector<MHistoryPaket *> walk(const std::vector<MHistoryPaket *> &ring, int position) const;

    std::vector<MHistoryPaket *> UList;
    std::vector<MHistoryPaket *> RList;
    int MaxElement;
    int UAktuell;
    int RAktuell;
};

class twUndoRedoObject
{
    Q_DECLARE_TR_FUNCTIONS(twUndoRedoObject)

public:
    twUndoRedoObject();

    // Records the step while the project allows recording.
    void DoStep(MHistoryPaket *package);
    // Replays the newest step group backwards (forwards); false when there
    // was nothing to undo (redo).
    bool Undo();
    bool Redo();
    void Reset();
    void DelLast();
    void combineLastSteps(int nr) { Snake.combineLastSteps(nr); }
    void setLastDescription(int nr, const QString &Description) { Snake.setLastDescription(nr, Description); }
    // Hands the captions "Rückgängig (...)" and "Wiederherstellen (...)" to
    // the front end while the project lets them reach the interface.
    void setUndoRedoButtonStates();
    // The text of a step (null: the current one), "keine Aktion" without.
    QString getUndoHint(const MHistoryPaket *hp = nullptr) const;
    QString getRedoHint(const MHistoryPaket *hp = nullptr) const;
    // One hint per step group, newest first.
    QStringList getUndoHints() const;
    QStringList getRedoHints() const;
    int getUndoCount() const { return int(Snake.getUndoHPs().size()); }
    int getRedoCount() const { return int(Snake.getRedoHPs().size()); }
    bool saveundoallowed() const { return saveundoallowedb; }
    bool saveredoallowed() const { return saveredoallowedb; }

private:
    static constexpr int kSteps = 15;
    void replay(const MHistoryPaket &package, bool Invers);
    bool run(bool Invers);
    QString hint(const MHistoryPaket *hp, bool Invers) const;

    twSnake Snake {kSteps};
    bool saveundoallowedb = true;
    bool saveredoallowedb = true;
};
