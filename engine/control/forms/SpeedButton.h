#pragma once

// A flat tool button with the down state and groups of the engine's tool
// bars: group 0 never stays down; in a group above 0 one button at most is
// down, and a down button comes up again only when the group allows all up.
// Its Tag orders it on its bar.

#include <QToolButton>

class MSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MSpeedButton(QWidget *parent = nullptr);

    int GroupIndex() const { return m_groupIndex; }
    void setGroupIndex(int group);
    bool AllowAllUp = false;
    bool Down() const { return isChecked(); }
    // Setting a button down puts the other buttons of its group up.
    void setDown(bool down);
    // What a program's click does: runs the click handlers and leaves the
    // down state as it is (a user's click toggles it first).
    void Click() { emit clicked(isChecked()); }
    int Tag = 0;

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void releaseGroup();

    int m_groupIndex = 0;
};
