#pragma once

// A project object initialised on a zoom object of 800 x 600 pixels over
// 2000 x 1500 cm, as the engine start leaves it; freed with the scope.

#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace containertest {

struct ScopedProject
{
    ScopedProject() : project(CreateProjectManagement())
    {
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500)));
        EXPECT_TRUE(project->initialize());
    }
    ~ScopedProject() { FreeProjectManagement(); }
    ScopedProject(const ScopedProject &) = delete;
    ScopedProject &operator=(const ScopedProject &) = delete;

    twProjectManagementClass *operator->() const { return project; }

    twProjectManagementClass *project;
};

} // namespace containertest
