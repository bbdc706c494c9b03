#include "app/shell/QuiroFrontendClass.h"

#include "app/shell/ShellGlobal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextEdit>

namespace {

MShellGlobal<QuiroFrontendClass> g_frontend;

// $7B3700: blue 123, green 55, red 0.
const QColor kQuiroBlue(0x00, 0x37, 0x7B);

template <typename W>
void styleText(W *widget, const QColor &colour, int pointSize)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
    if (pointSize > 0) {
        QFont font = widget->font();
        font.setPointSize(pointSize);
        widget->setFont(font);
    }
}

} // namespace

void QuiroFrontendClass::formatControls()
{
    for (const QPointer<QLabel> &label : std::as_const(LabelList))
        if (label)
            styleText(label.data(), kQuiroBlue, 10);
    for (const auto *list : {&ControlButtonsList, &CommandButtonsList})
        for (const QPointer<QAbstractButton> &button : *list)
            if (button)
                styleText(button.data(), kQuiroBlue, 10);
    for (const QPointer<QTextEdit> &memo : std::as_const(EXIFInfoMemos))
        if (memo)
            styleText(memo.data(), memo->palette().color(QPalette::Disabled, QPalette::Text), 0);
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
