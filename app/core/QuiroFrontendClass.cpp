#include "app/core/QuiroFrontendClass.h"

#include "app/core/ShellGlobal.h"
#include "app/core/ShellUtilities.h"
#include "common/system/WidgetUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTextEdit>

namespace {

MShellGlobal<QuiroFrontendClass> g_frontend;

} // namespace

void QuiroFrontendClass::formatControls()
{
    for (const QPointer<QLabel> &label : std::as_const(LabelList))
        if (label)
            StyleBlueText(label.data());
    for (const auto *list : {&ControlButtonsList, &CommandButtonsList})
        for (const QPointer<QAbstractButton> &button : *list)
            if (button) {
                StyleToolButton(button.data());
                FitButtonCaption(button.data());
            }
    for (const QPointer<QTextEdit> &memo : std::as_const(EXIFInfoMemos))
        if (memo) {
            QPalette palette = memo->palette();
            palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
            memo->setPalette(palette);
        }
}

QuiroFrontendClass *GetQuiroFrontend()
{
    return g_frontend.get();
}

QuiroFrontendClass *CreateQuiroFrontend()
{
    return g_frontend.create();
}

void FreeQuiroFrontend()
{
    g_frontend.free();
}
