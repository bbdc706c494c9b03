#pragma once

// A test fixture run once per database engine: SQLite in a temporary folder
// and PostgreSQL on the test cluster (skipped when QD_TEST_PG* are unset).

#include "DbTestEnv.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class DbEngineTest : public ::testing::TestWithParam<TestEngine>
{
protected:
    void SetUp() override
    {
        if (!engineAvailable(GetParam()))
            GTEST_SKIP() << "QD_TEST_PGHOST, QD_TEST_PGPORT, QD_TEST_PGUSER are not set";
        env = std::make_unique<DbTestEnv>(GetParam());
    }
    void TearDown() override { env.reset(); }

    static bool engineAvailable(TestEngine engine)
    {
        return engine == TestEngine::SQLite || PgServer::Available();
    }
    bool isServer() const { return GetParam() == TestEngine::PostgreSQL; }
    TDBInterface &db() { return env->db(); }

    std::unique_ptr<DbTestEnv> env;
};

inline std::string EngineParamName(const ::testing::TestParamInfo<TestEngine> &info)
{
    return EngineName(info.param);
}

#define QD_INSTANTIATE_FOR_ENGINES(Fixture)                                                        \
    INSTANTIATE_TEST_SUITE_P(Engines, Fixture,                                                     \
                             ::testing::Values(TestEngine::SQLite, TestEngine::PostgreSQL),       \
                             EngineParamName)
