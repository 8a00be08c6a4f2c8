/*
 * Checks the small helpers that split enum descriptions, turn floats and longs into whole numbers,
 * and copy templates under a parent. The enum is registered with names and descriptions first, and
 * the cases read them back through the helpers. The object test counts enable calls to show that a
 * copy made inactive is not enabled on the way.
 */
#include "engine/object/Behaviour.h"
#include "ui/widgets/CustomEnumExtension.h"
#include "ui/widgets/CustomLongExtension.h"
#include "ui/widgets/FloatExtension.h"
#include "ui/widgets/GameObjectExtension.h"
#include "ui/widgets/ScrollingData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Exceptions.h"
#include "engine/tests/EngineTestSupport.h"

#include <cmath>

using namespace engine;

namespace {

enum class TestLanguage { English = 0, Chinese = 1, Plain = 2, Odd = 3 };

}  // namespace

ENGINE_ENUM(TestLanguage, "ExtensionsTest.TestLanguage", {{0, "English"}, {1, "Chinese"}, {2, "Plain"}, {3, "Odd"}});
// Plain is left out and Chinese has two underscores, so the cases cover a missing entry and a
// third part.
ENGINE_ENUM_DESCRIPTIONS(TestLanguage, {{0, "English_en"}, {1, "繁體中文_tw_extra"}, {3, "Lonely"}});

namespace {

TEST(EnumDescriptionTest, DescriptionsSplitIntoDisplayNameAndBundleVariant) {
    struct Case {
        TestLanguage value;
        const char* description;
        const char* display;
        const char* variant;
    };
    const Case cases[] = {
        {TestLanguage::English, "English_en", "English", "en"},
        {TestLanguage::Chinese, "繁體中文_tw_extra", "繁體中文", "tw"},
        {TestLanguage::Plain, "Plain", "Plain", "Plain"},  // no description: the member's name
        {TestLanguage::Odd, "Lonely", "Lonely", ""},       // no '_': no variant, instead of failing
        {static_cast<TestLanguage>(7), "7", "7", "7"},
    };
    // The display name ends at the first '_' and the variant at the second, so "extra" is dropped.
    // A value without a description gives its name, or its number, for all three results.
    for (const Case& c : cases) {
        EXPECT_EQ(CustomEnumExtension::GetEnumDescription(c.value), c.description);
        EXPECT_EQ(CustomEnumExtension::GetLanguageDisplay(c.value), c.display);
        EXPECT_EQ(CustomEnumExtension::GetLanguageBundleVariant(c.value), c.variant);
    }
}

TEST(NumberExtensionTest, PercentsCeilingsAndDecimalRounding) {
    // The fraction is dropped: 99.9 gives 99. The float 0.29f lies slightly below 0.29, so cutting
    // off a product taken in double precision would give 28.
    EXPECT_EQ(FloatExtension::ExRateToPercent(0.999f), 99);
    EXPECT_EQ(FloatExtension::ExRateToPercent(0.29f), 29);
    EXPECT_EQ(FloatExtension::ExCeiling(2.0001f), 3);
    EXPECT_EQ(FloatExtension::ExCeiling(-2.5f), -2);
    // Halves go away from zero, so -0.5 becomes -1 and not 0.
    EXPECT_EQ(FloatExtension::ExRound(2.5f), 3);
    EXPECT_EQ(FloatExtension::ExRound(-0.5f), -1);
    // Both floats are stored just under the half (1.005f is about 1.004999995), yet they must
    // round up as their written digits do.
    EXPECT_FLOAT_EQ(FloatExtension::ExRound(2.675f, 2), 2.68f);
    EXPECT_FLOAT_EQ(FloatExtension::ExRound(1.005f, 2), 1.01f);
    // 3e9 is above the largest 32-bit integer, 2147483647, and NaN has no integer value; both
    // throw instead of returning a meaningless number.
    EXPECT_THROW(FloatExtension::ExCeiling(3e9f), OverflowException);
    EXPECT_THROW(FloatExtension::ExRound(NAN), OverflowException);
    // Division by 100 cuts toward zero: -150 gives -1, not -2.
    EXPECT_EQ(CustomLongExtension::ToCent_long(int64_t{-150}), -1);
    EXPECT_EQ(CustomLongExtension::ToCent_long(int32_t{250}), 2);
    EXPECT_EQ(CustomEnumExtension::ToList<WinEmitterType>(),
              (std::vector<WinEmitterType>{WinEmitterType::None, WinEmitterType::Level_1, WinEmitterType::Level_2,
                                           WinEmitterType::Level_3, WinEmitterType::Level_4}));
}

class GameObjectExtensionTest : public enginetest::EngineFixture {};

class AwakeCounter : public Behaviour {
public:
    // The counters are shared by all instances, so a test has to reset them before it measures.
    static inline int awakened = 0;
    static inline int enabled = 0;
    AwakeCounter() = default;
    AwakeCounter(const AwakeCounter& other) : Behaviour(other) {}

protected:
    void Awake() override { ++awakened; }
    void OnEnable() override { ++enabled; }
};

TEST_F(GameObjectExtensionTest, CopiesOfTemplatesNeverRunActiveBeforeTheirFlagApplies) {
    AwakeCounter::enabled = 0;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    GameObject* shape = GameObject::CreateTemplate("Icon");
    shape->AddComponent<AwakeCounter>();
    // Reset again, so that nothing counted while the template was built is taken for the copy's.
    AwakeCounter::enabled = 0;

    // The name "null" counts as no name, so the copy keeps the template's name with "(Clone)". Its
    // inactive flag must be in force before it could be enabled, and the template's own flag must
    // end up unchanged.
    GameObject* hidden = GameObjectExtension::ExAddChild(parent, shape, "null", false);
    EXPECT_EQ(hidden->name(), "Icon(Clone)");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(AwakeCounter::enabled, 0);
    EXPECT_TRUE(shape->activeSelf());

    GameObject* over = GameObjectExtension::ExAddChildAOverThenB(parent, shape, child, "Over");
    // Going in at index 0 moves the other children along, but "Over" must still come directly
    // after Child.
    GameObject* first = GameObjectExtension::ExAddChildLowestOrder(parent, shape, "First");
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(over->transform()->GetSiblingIndex(), child->transform()->GetSiblingIndex() + 1);
    EXPECT_EQ(GameObjectExtension::ExAddChild(parent, nullptr), nullptr);

    GameObjectExtension::ExRemoveAllChildren(parent);
    // The children are counted after a frame has passed, not straight after the call.
    Engine::Tick();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // The template was not under the parent, so removing the children did not reach it.
    Object::DestroyImmediate(shape);
}

}  // namespace
