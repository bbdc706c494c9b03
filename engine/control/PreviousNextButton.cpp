#include "engine/control/PreviousNextButton.h"

#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>

#include <stdexcept>

vx09PreviousNextButton::vx09PreviousNextButton(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QStackedLayout(this);
    layout->setStackingMode(QStackedLayout::StackAll);
    lBackgroundImage = new QLabel(this);
    lBackgroundImage->setScaledContents(true);
    lButton = new QToolButton(this);
    lButton->setAutoRaise(true);
    lButton->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(lButton);
    layout->addWidget(lBackgroundImage);
    lButton->raise();
    connect(lButton, &QToolButton::clicked, this, &vx09PreviousNextButton::clicked);
    applyMargins();
}

void vx09PreviousNextButton::setCaption(const QString &caption)
{
    lCaption = caption;
    lButton->setText(caption);
}

void vx09PreviousNextButton::setBackgroundImageMargins(int left, int right, int top, int bottom)
{
    const auto set = [this](int value, void (QMargins::*setter)(int)) {
        if (value < 0)
            throw std::out_of_range("background image margin below 0");
        (m_margins.*setter)(value);
        applyMargins();
    };
    set(left, &QMargins::setLeft);
    set(right, &QMargins::setRight);
    set(top, &QMargins::setTop);
    set(bottom, &QMargins::setBottom);
}

void vx09PreviousNextButton::applyMargins()
{
    lBackgroundImage->setContentsMargins(m_margins);
}
