#include "engine/model/ElementPool.h"

#include "engine/model/Base.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class Small : public twBase
{
public:
    Small() = default;
    void setzeStatus(const CommonStructs::MStatusInfo &NewState) override { SetState(NewState); }
};

class Large : public Small
{
public:
    char payload[700] {};
};

class Failing : public Small
{
public:
    Failing() { throw std::runtime_error("no"); }
};

TEST(ElementPool, FreedElementsAreMadeAgainInTheirBlocks)
{
    if (!ElementPool::Enabled)
        GTEST_SKIP() << "the pool is off under the address sanitizer";
    auto small = std::make_unique<Small>();
    auto large = std::make_unique<Large>();
    const void *smallBlock = small.get();
    const void *largeBlock = large.get();
    const std::size_t before = ElementPool::keptBytes();
    small.reset();
    large.reset();
    EXPECT_GE(ElementPool::keptBytes(), before + sizeof(Small) + sizeof(Large));
    // Each size has its own list: the large one is not handed a small block.
    auto largeAgain = std::make_unique<Large>();
    auto smallAgain = std::make_unique<Small>();
    EXPECT_EQ(largeAgain.get(), largeBlock);
    EXPECT_EQ(smallAgain.get(), smallBlock);
    EXPECT_EQ(ElementPool::keptBytes(), before);
    // A reused block starts as a fresh element.
    EXPECT_EQ(smallAgain->ID(), -1);
    EXPECT_EQ(smallAgain->Owner(), nullptr);
}

TEST(ElementPool, ConstructorThatThrowsGivesTheBlockBack)
{
    const std::size_t before = ElementPool::keptBytes();
    EXPECT_THROW((void)std::make_unique<Failing>(), std::runtime_error);
    if (ElementPool::Enabled)
        EXPECT_EQ(ElementPool::keptBytes(), before + ((sizeof(Failing) + 15) / 16) * 16);
}

TEST(ElementPool, ThreadsMakeAndFreeElementsAtTheSameTime)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            std::vector<std::unique_ptr<twBase>> made;
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < 200; ++i)
                    made.push_back(i % 2 ? std::unique_ptr<twBase>(std::make_unique<Large>())
                                         : std::unique_ptr<twBase>(std::make_unique<Small>()));
                made.clear();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    SUCCEED();
}

} // namespace
