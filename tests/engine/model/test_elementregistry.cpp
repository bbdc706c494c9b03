#include "engine/model/ElementRegistry.h"

#include "engine/model/AttributObjekt.h"
#include "engine/model/Base.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <string>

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
        for (const char *name : {"triangle", "polygon", "polygone", "fl\xC3\xA4" "che", "label", "label2", "triangle2"})
            twElementRegistry::instance().unregisterKind(QString::fromUtf8(name));
    }
};

class Label : public twAttributObjekt
{
public:
    explicit Label(vxZeichenObjekt_InteractionClass *DrawObj) : twAttributObjekt(DrawObj)
    {
        LDescription = QStringLiteral("label");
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

// Loaders ask with the UTF-8 names of parsed nodes; other callers with any
// form of text.
TEST_F(RegistryTest, NamesInEveryTextFormFindTheSameKind)
{
    twElementRegistry &registry = twElementRegistry::instance();
    ASSERT_TRUE(registry.registerKind<Triangle>(QStringLiteral("triangle")));
    ASSERT_TRUE(registry.registerKind<Polygon>(QString::fromUtf8("fl\xC3\xA4" "che")));
    const std::string utf8Node = "fl\xC3\xA4" "che";
    const QAnyStringView forms[] = {QUtf8StringView("triangle"), QLatin1StringView("triangle"), u"triangle",
                                    QUtf8StringView(utf8Node.c_str()), QLatin1StringView("fl\xE4" "che"),
                                    QStringView(u"fl\u00E4che")};
    for (QAnyStringView name : forms) {
        EXPECT_TRUE(registry.isKnown(name)) << name.toString().toStdString();
        EXPECT_TRUE(registry.create(name, nullptr)) << name.toString().toStdString();
    }
    for (QAnyStringView name : {QAnyStringView(QUtf8StringView("triangl")), QAnyStringView(QUtf8StringView("trianglex")),
                                QAnyStringView(QLatin1StringView("fl\xC3\xA4" "che")), QAnyStringView()}) {
        EXPECT_FALSE(registry.isKnown(name)) << name.toString().toStdString();
        EXPECT_EQ(registry.create(name, nullptr), nullptr);
    }
    EXPECT_TRUE(registry.typeNames().contains(QString::fromUtf8("fl\xC3\xA4" "che")));
}

// Loaders take attributed elements only, whether the kind joined by its
// class or by a factory of its own.
TEST_F(RegistryTest, LoadersGetAttributedElementsOnly)
{
    twElementRegistry &registry = twElementRegistry::instance();
    ASSERT_TRUE(registry.registerKind<Label>(QStringLiteral("label")));
    ASSERT_TRUE(registry.registerKind<Triangle>(QStringLiteral("triangle")));
    ASSERT_TRUE(registry.registerKind(QStringLiteral("label2"), [](vxZeichenObjekt_InteractionClass *d) -> std::unique_ptr<twBase> {
        return std::make_unique<Label>(d);
    }));
    ASSERT_TRUE(registry.registerKind(QStringLiteral("triangle2"), [](vxZeichenObjekt_InteractionClass *d) -> std::unique_ptr<twBase> {
        return std::make_unique<Triangle>(d);
    }));
    auto *drawObj = reinterpret_cast<vxZeichenObjekt_InteractionClass *>(0x10);
    for (const char *name : {"label", "label2"}) {
        std::unique_ptr<twAttributObjekt> label = registry.createAttributed(QUtf8StringView(name), drawObj);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->Description(), QStringLiteral("label"));
        EXPECT_EQ(label->DrawObject(), drawObj);
    }
    for (const char *name : {"triangle", "triangle2", "unknown"})
        EXPECT_EQ(registry.createAttributed(QUtf8StringView(name), nullptr), nullptr) << name;
}

TEST_F(RegistryTest, KindsJoinWithTheirNumbersAsWell)
{
    using CommonStructs::MRaumElemente;
    twElementRegistry &registry = twElementRegistry::instance();
    EXPECT_FALSE(registry.isKnown(MRaumElemente::reNeck));
    EXPECT_EQ(registry.createAttributed(MRaumElemente::reNeck, nullptr), nullptr);

    ASSERT_TRUE(registry.registerKind<Label>(
        QStringLiteral("label"), {MRaumElemente::reText, MRaumElemente::reMarkierungsObjekt}));
    // Stored as its base: by number only.
    ASSERT_TRUE(registry.registerKind<Label>(QString(), {MRaumElemente::reRechteck}));
    // A taken number or name refuses the whole registration.
    EXPECT_FALSE(registry.registerKind<Label>(
        QStringLiteral("label2"), {MRaumElemente::reNeck, MRaumElemente::reText}));
    EXPECT_FALSE(registry.isKnown(QStringLiteral("label2")));
    EXPECT_FALSE(registry.isKnown(MRaumElemente::reNeck));
    EXPECT_FALSE(registry.registerKind<Label>(QStringLiteral("label"), {MRaumElemente::reNeck}));
    EXPECT_FALSE(registry.registerKind<Label>(QString(), {}));

    auto *drawObj = reinterpret_cast<vxZeichenObjekt_InteractionClass *>(0x10);
    for (const MRaumElemente kind :
        {MRaumElemente::reText, MRaumElemente::reMarkierungsObjekt, MRaumElemente::reRechteck}) {
        std::unique_ptr<twAttributObjekt> made = registry.createAttributed(kind, drawObj);
        ASSERT_TRUE(made) << int(kind);
        EXPECT_EQ(made->Description(), QStringLiteral("label"));
        EXPECT_EQ(made->DrawObject(), drawObj);
    }
    // Leaving by name takes the numbers it joined with, not the others.
    registry.unregisterKind(QStringLiteral("label"));
    EXPECT_FALSE(registry.isKnown(MRaumElemente::reText));
    EXPECT_FALSE(registry.isKnown(MRaumElemente::reMarkierungsObjekt));
    EXPECT_TRUE(registry.isKnown(MRaumElemente::reRechteck));
    registry.unregisterKinds({MRaumElemente::reRechteck});
    EXPECT_FALSE(registry.isKnown(MRaumElemente::reRechteck));
}
