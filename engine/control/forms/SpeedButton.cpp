#include "engine/control/forms/SpeedButton.h"

MSpeedButton::MSpeedButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void MSpeedButton::setGroupIndex(int group)
{
    m_groupIndex = group;
    setCheckable(group > 0);
}

void MSpeedButton::setDown(bool down)
{
    if (m_groupIndex <= 0)
        return;
    setChecked(down);
}

void MSpeedButton::nextCheckState()
{
    if (m_groupIndex <= 0)
        return;
    if (!isChecked())
        setChecked(true);
    else if (AllowAllUp)
        setChecked(false);
}

void MSpeedButton::checkStateSet()
{
    if (isChecked())
        releaseGroup();
}

void MSpeedButton::releaseGroup()
{
    if (!parentWidget())
        return;
    for (MSpeedButton *other : parentWidget()->findChildren<MSpeedButton *>(Qt::FindDirectChildrenOnly))
        if (other != this && other->m_groupIndex == m_groupIndex && other->isChecked())
            other->setChecked(false);
}
