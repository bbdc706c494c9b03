#pragma once

// The common tool-button look for the structure forms, with a disabled
// button drawn greyed: the common look alone colours the caption of every
// state alike, so a disabled button would look enabled.

#include "common/system/WidgetUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

inline void StyleStructureButton(QAbstractButton *button)
{
    StyleToolButton(button);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
        QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    button->setPalette(palette);
}
