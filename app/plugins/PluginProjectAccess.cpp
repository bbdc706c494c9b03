#include "app/plugins/PluginProjectAccess.h"

#include "app/plugins/ProjectPluginAccess.h"

#include <QApplication>

namespace {

std::unique_ptr<MPluginProjectAccess> &installed()
{
    static std::unique_ptr<MPluginProjectAccess> access = std::make_unique<MProjectPluginAccess>();
    return access;
}

} // namespace

MPluginProjectAccess &pluginProjectAccess()
{
    return *installed();
}

std::unique_ptr<MPluginProjectAccess> setPluginProjectAccess(
    std::unique_ptr<MPluginProjectAccess> replacement)
{
    std::unique_ptr<MPluginProjectAccess> previous = std::move(installed());
    installed() = replacement ? std::move(replacement) : std::make_unique<MProjectPluginAccess>();
    return previous;
}

void MPluginProjectAccess::hideMainWindow()
{
    m_hidden.clear();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow()) {
            m_hidden.append(widget);
            widget->hide();
        }
    }
}

void MPluginProjectAccess::showMainWindow()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_hidden))
        if (widget)
            widget->show();
    m_hidden.clear();
}
