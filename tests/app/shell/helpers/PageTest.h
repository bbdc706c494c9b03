#pragma once

// A fixture for the shell's pages: the shell tree on a temporary root with
// settings, action class, front end and database settings, and a project
// access over plain files in the project folder.

#include "../../core/helpers/ShellTreeTest.h"
#include "FakeProjectAccess.h"

#include "app/core/QuiroActionClass.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/Settings.h"
#include "project/db/DBSettings.h"

#include <memory>

class PageTest : public ShellTreeTest
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        QDir().mkpath(projectFolder());
        CreateQuiroSettings();
        CreateQuiroActionClass();
        CreateQuiroFrontend();
        CreateDBSettings();
        access = std::make_unique<FakeProjectAccess>(projectFolder());
    }
    void TearDown() override
    {
        access.reset();
        FreeDBSettings();
        FreeQuiroFrontend();
        FreeQuiroActionClass();
        FreeQuiroSettings();
        ShellTreeTest::TearDown();
    }

    // count projects "Haus 0" .. in files p00.mdb .., one a month from
    // January 2020.
    void addProjects(int count)
    {
        for (int i = 0; i < count; ++i)
            access->add(QStringLiteral("p%1.mdb").arg(i, 2, 10, QChar(u'0')),
                QStringLiteral("Haus %1").arg(i), QDateTime(QDate(2020, 1, 1).addMonths(i), QTime(10, 0)));
    }

    std::unique_ptr<FakeProjectAccess> access;
};
