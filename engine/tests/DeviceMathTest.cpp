/*
 * Checks rotations, layer names and masks, and the gyroscope's rate against numbers worked out by
 * hand. The rotation tests are plain calls that need no engine. Layer names and the gyroscope are
 * static state shared by the whole program, so the layer test resets its table before and after
 * itself, and the gyroscope test runs in the engine fixture, which resets the engine around it.
 */
#include "engine/input/Gyroscope.h"
#include "engine/loop/Engine.h"
#include "engine/render/LayerMask.h"
#include "engine/runtime/Quaternion.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::LayerMask;
using engine::Quaternion;
using engine::Vector3;

// Compares component by component with no wrap-around: 359.9999 against 0 fails. Expected angles
// have to be written in the range eulerAngles() gives, such as 350 rather than -10.
void ExpectAngles(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(QuaternionTest, EulerAnglesComeBackAsTheyWentInAppliedAboutZThenXThenY) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 0, 0}, {0, 20, 0}, {0, 0, 30}, {10, 20, 30}, {350, 5, 270}, {45, 300, 1}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << " " << angles.y << " " << angles.z);
        ExpectAngles(Quaternion::Euler(angles).eulerAngles(), angles);
    }
    // z first, then x, then y.
    const Quaternion composed =
        Quaternion::Euler({0, 20, 0}) * Quaternion::Euler({10, 0, 0}) * Quaternion::Euler({0, 0, 30});
    EXPECT_NEAR(Quaternion::Angle(composed, Quaternion::Euler({10, 20, 30})), 0, 1e-3f);
    // Looking straight down folds the roll into the yaw.
    ExpectAngles(Quaternion::Euler({90, 0, 0}).eulerAngles(), {90, 0, 0});
    // At x = 90 the y and z turns share an axis, so many triples describe one rotation and {90,
    // 10, 20} need not come back. The angle between the two rotations is compared instead.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(Quaternion::Euler({90, 10, 20}).eulerAngles()),
                                  Quaternion::Euler({90, 10, 20})),
                0, 0.05f);
}

TEST(QuaternionTest, SlerpTakesTheShorterWayAtAnEvenPaceAndHoldsItsEnds) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler({0, 0, 90});
    ExpectAngles(Quaternion::Slerp(from, to, 0.5f).eulerAngles(), {0, 0, 45});
    ExpectAngles(Quaternion::Slerp(from, to, 0.25f).eulerAngles(), {0, 0, 22.5f});
    // A parameter outside 0..1 is held to the nearer end: 2 gives 90 rather than 180, and -1 gives
    // 0.
    ExpectAngles(Quaternion::Slerp(from, to, 2).eulerAngles(), {0, 0, 90});
    ExpectAngles(Quaternion::Slerp(from, to, -1).eulerAngles(), {0, 0, 0});
    // Its dot product with the identity is negative, about -0.71. Without a sign flip the blend
    // would go the long way round, and halfway would read 225 instead of 45.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};  // the same rotation written the long way
    ExpectAngles(Quaternion::Slerp(from, negated, 0.5f).eulerAngles(), {0, 0, 45});
    EXPECT_NEAR(Quaternion::Angle(from, to), 90, 1e-3f);
}

TEST(LayerMaskTest, NamedLayersMakeTheMaskAndUnknownNamesAddNothing) {
    LayerMask::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Overlay"), -1);
    LayerMask::SetLayerName(8, "Overlay");
    EXPECT_EQ(LayerMask::NameToLayer("Overlay"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Overlay");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 0b100001);
    // An unknown name has to be skipped before the shift, since NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Overlay", "Nowhere", ""}), 1 << 8);
    LayerMask::SetLayerName(31, "Top");
    // Layer 31 is the sign bit of the 32-bit mask, so the expected value is a negative number.
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int32_t>(0x80000000u));
    LayerMask::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Overlay"), -1);
}

using GyroscopeTest = enginetest::EngineFixture;

TEST_F(GyroscopeTest, TheRateReadsZeroWhileSwitchedOffAndAResetForgetsIt) {
    engine::Gyroscope::InjectRotationRate({0.5f, -1, 2});
    EXPECT_EQ(engine::Gyroscope::rotationRateUnbiased(), (Vector3{0, 0, 0}));
    engine::Gyroscope::SetEnabled(true);
    EXPECT_EQ(engine::Gyroscope::rotationRateUnbiased(), (Vector3{0.5f, -1, 2}));
    engine::Engine::Reset();
    EXPECT_FALSE(engine::Gyroscope::enabled());
    // Switched on again because a disabled gyroscope reads zero anyway, which would hide a rate
    // that outlived the reset.
    engine::Gyroscope::SetEnabled(true);
    EXPECT_EQ(engine::Gyroscope::rotationRateUnbiased(), (Vector3{0, 0, 0}));
}

}  // namespace
