// The base application's global objects beside the measuring engine's, in
// one program: both have a project management with a creator and a
// destructor, and each accessor must reach its own object.

#include "app/core/ProjectManagement.h"
#include "engine/view/ProjectManagement.h"

#include <gtest/gtest.h>

TEST(Globals, EngineAndShellProjectManagementsLiveSideBySide)
{
    MProjectManagement *shell = quiro::CreateProjectManagement();
    twProjectManagementClass *engine = CreateProjectManagement();
    ASSERT_NE(shell, nullptr);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(GetProjectManagement(), shell);
    EXPECT_EQ(getProjectManagement(), engine);

    quiro::FreeProjectManagement();
    EXPECT_EQ(GetProjectManagement(), nullptr);
    EXPECT_EQ(getProjectManagement(), engine);
    FreeProjectManagement();
    EXPECT_EQ(getProjectManagement(), nullptr);
}
