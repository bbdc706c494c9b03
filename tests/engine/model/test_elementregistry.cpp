#include "engine/model/ElementRegistry.h"

#include "engine/model/Base.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

namespace {

class Triangle : public twBase
{
public:
    explicit Triangle(vxZeichenObjekt_InteractionClass *DrawObj) : twBase(DrawObj)
    {
        LDescription = QStringLiteral("triangle");
    }
    void setzeStatus(const CommonStructs::MStatusInfo &NewState) override { SetState(NewState); }
};

class Polygon : public Triangle
{
public:
    using Triangle::Triangle;
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reNeck;
    }
};

class RegistryTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const char *name : {"triangle", "polygon", "polygone"})
            twElementRegistry::instance().unregisterKind(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(RegistryTest, KindsAreCreatedByTheirTypeNames)
{
    twElementRegistry &registry = twElementRegistry::instance();
    EXPECT_TRUE(registry.registerKind<Triangle>(QStringLiteral("triangle")));
    EXPECT_TRUE(registry.registerKind<Polygon>(QStringLiteral("polygon")));
    EXPECT_TRUE(registry.registerKind<Polygon>(QStringLiteral("polygone"))); // the older spelling
    EXPECT_FALSE(registry.registerKind<Polygon>(QStringLiteral("triangle")));
    EXPECT_FALSE(registry.registerKind(QString(), nullptr));

    auto *drawObj = reinterpret_cast<vxZeichenObjekt_InteractionClass *>(0x10);
    std::unique_ptr<twBase> triangle = registry.create(QStringLiteral("triangle"), drawObj);
    ASSERT_TRUE(triangle);
    EXPECT_EQ(triangle->Description(), QStringLiteral("triangle"));
    EXPECT_EQ(triangle->DrawObject(), drawObj);
    EXPECT_EQ(triangle->getRaumelementeTyp(), CommonStructs::MRaumElemente::reAll); // the first one stayed

    std::unique_ptr<twBase> old = registry.create(QStringLiteral("polygone"), nullptr);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->getRaumelementeTyp(), CommonStructs::MRaumElemente::reNeck);

    EXPECT_EQ(registry.create(QStringLiteral("Triangle"), nullptr), nullptr);
    EXPECT_EQ(registry.create(QStringLiteral("unknown"), nullptr), nullptr);
    EXPECT_TRUE(registry.isKnown(QStringLiteral("polygon")));
    EXPECT_EQ(registry.typeNames(),
        (QStringList {QStringLiteral("polygon"), QStringLiteral("polygone"), QStringLiteral("triangle")}));
}
