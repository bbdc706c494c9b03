#pragma once

// What the front end's status, panel and mapping code reaches: the engine
// main form, the tool form, the project and a tool button's down state.

#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/view/ProjectManagement.h"

namespace frontendstatus {

inline TGUIControlForm *mainForm()
{
    return TGUIControlForm::instance();
}

inline TGUIControlFormOutSourced *toolForm()
{
    return TGUIControlFormOutSourced::instance();
}

inline twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

// A control of the tool form by name, looked for on the tool form first,
// then on the main form (the navigator shows the tool form's pages inside
// the main form); null when neither has it.
template <typename T>
T *toolControl(const QString &name)
{
    if (TGUIControlFormOutSourced *tools = toolForm())
        if (T *control = tools->control<T>(name))
            return control;
    TGUIControlForm *form = mainForm();
    return form ? form->findChild<T *>(name) : nullptr;
}

inline MSpeedButton *toolButton(const QString &name)
{
    return toolControl<MSpeedButton>(name);
}

inline bool isDown(const QString &name)
{
    const MSpeedButton *button = toolButton(name);
    return button && button->Down();
}

} // namespace frontendstatus
