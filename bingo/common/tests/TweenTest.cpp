/*
 * Plays the float, scale, colour and position tweens over counted engine frames and checks the
 * values they report, the state they leave and the fields they register. A frame advances a tween
 * by a quarter of a second here, so a one-second tween takes four frames and the expected lists
 * follow from that step. Float tweens built by the fixture report into its shared value list and
 * finish counter, while the other kinds are read back from the transform or the material. The last
 * test needs no fixture, as it only reads the type registry.
 */
#include "bingo/common/CustomTweenColor.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;
using namespace Korvane::Bingo::Common;
using CustomTween::ERepeatType;

namespace {

// GoogleTest builds a new fixture for each test, so the list and the counter start empty, but
// within one test every tween from MakeFloat adds to the same two.
class TweenTest : public commontest::CommonFixture {
protected:
    // A one-second float tween from 0 to 8 that records its values and ends.
    CustomTweenFloat* MakeFloat(ERepeatType repeat) {
        auto* tween = GameObject::Create("Tween")->AddComponent<CustomTweenFloat>();
        // Kept disabled so that no frame advances it before its fields and callbacks are set; Play
        // or RevertPlay starts it.
        tween->SetEnabled(false);
        tween->repeatType = repeat;
        tween->m_OriginValue = 0;
        tween->m_TargetValue = 8;
        tween->m_LimitTime = 1;
        tween->m_UpdateMethod.Add([this](float v) { values.push_back(v); });
        tween->m_FinishMethod.Add([this] { ++finishes; });
        return tween;
    }
    std::vector<float> values;
    int finishes = 0;
};

TEST_F(TweenTest, OncePassRunsOnTheScaledClockAndStopsAtItsTarget) {
    CustomTweenFloat* tween = MakeFloat(ERepeatType::Once);
    tween->Play(false);
    EXPECT_EQ(values, (std::vector<float>{0}));  // ResetTime applies the origin at once
    // Four frames of 0.25 reach the target, 8 * 0.25 = 2 being the first value. The two spare
    // frames show that a finished tween reports nothing more.
    Engine::RunFrames(6);
    EXPECT_EQ(values, (std::vector<float>{0, 2, 4, 6, 8}));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(tween->m_CurrentTime, 0.0f);
}

TEST_F(TweenTest, FirstFramePlaysFinishAtOnce) {
    CustomTweenFloat* tween = MakeFloat(ERepeatType::Once);
    tween->Play(true);
    Engine::RunFrames(3);
    EXPECT_EQ(values, (std::vector<float>{0, 8}));
    EXPECT_EQ(finishes, 1);
    // Only the values are cleared. The finish count carries on, which is why it is 2 after the
    // reverse pass.
    values.clear();
    tween->RevertPlay(true);
    EXPECT_TRUE(values.empty());  // reverting applies nothing before its first frame
    Engine::RunFrames(3);
    EXPECT_EQ(values, (std::vector<float>{0}));
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenTest, RepeatKindsAtTheirEnds) {
    CustomTweenFloat* bouncing = MakeFloat(ERepeatType::Revert);
    bouncing->Play(false);
    Engine::RunFrames(8);  // up in four frames, down in four
    EXPECT_EQ(values, (std::vector<float>{0, 2, 4, 6, 8, 6, 4, 2, 0}));
    // One finish for reaching 8 and one for coming back to 0; the tween stays enabled, ready to go
    // up again.
    EXPECT_EQ(finishes, 2);
    EXPECT_TRUE(bouncing->enabled());
    // It would otherwise keep running and mix its values and finishes with those of the looping
    // tween below.
    bouncing->SetEnabled(false);

    // Backwards, a loop lands on 0 and so ends again on every frame after its first pass.
    values.clear();
    finishes = 0;
    CustomTweenFloat* looping = MakeFloat(ERepeatType::Loop);
    looping->RevertPlay(false);
    Engine::RunFrames(6);
    EXPECT_EQ(values, (std::vector<float>{6, 4, 2, 0, 0, 0}));
    // The ends fall on frames four, five and six, one for each 0 in the list.
    EXPECT_EQ(finishes, 3);
}

TEST_F(TweenTest, CurvesOutsideTheUnitRangeKeepVectorsAndColoursBetweenTheEnds) {
    GameObject* object = GameObject::Create("Scaled");
    auto* scale = object->AddComponent<CustomTweenScale>();
    scale->m_UseCurve = true;
    // The curve is -1 + 4t: 0 at t = 0.25, 1 at 0.5 and 3 at 1, so it leaves the unit range on
    // both sides.
    scale->m_Curve = AnimationCurve::Linear(0, -1, 1, 3);
    std::vector<Vector3> reported;
    scale->TweenToTarget(Vector3::one(), Vector3(2, 2, 2), 1, [&](Vector3 v) { reported.push_back(v); }, {});
    Engine::RunFrames(1);  // the curve gives 0 at a quarter
    EXPECT_EQ(object->transform()->localScale(), Vector3::one());
    Engine::RunFrames(3);
    // The curve ends at 3, which unclamped would give a scale of 1 + 3 * 1 = 4; the scale has to
    // stop at the target, 2.
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));
    for (const Vector3& v : reported) EXPECT_EQ(v, Vector3::zero());

    auto* colour = object->AddComponent<CustomTweenColor>();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
    // Names the material property the tween writes, the same one read back below.
    colour->m_MaterialName = "_TintColor";
    colour->m_UseCurve = true;
    colour->m_Curve = AnimationCurve::Linear(0, -1, 1, 3);
    colour->TweenToTarget(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1, {}, {});
    Engine::RunFrames(4);
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->material()->GetColor("_TintColor"), Color(1, 1, 1, 1));

    CustomTweenFloat* plain = MakeFloat(ERepeatType::Once);
    plain->m_UseCurve = true;
    plain->m_Curve = AnimationCurve::Linear(0, -1, 1, 3);
    plain->Play(false);
    Engine::RunFrames(4);
    EXPECT_EQ(values.back(), 8.0f);
}

TEST_F(TweenTest, LockHoldsProgressAndAMoveStillFacesItsPath) {
    GameObject* arrow = GameObject::Create("Arrow");
    auto* move = arrow->AddComponent<CustomTweenPositionMove>();
    move->m_RotationFollowYaw = true;
    move->TweenToTarget(Vector3(0, 5, 0), Vector3(0, 5, 10), 1, {}, {});
    Engine::RunFrames(2);
    EXPECT_EQ(arrow->transform()->position(), Vector3(0, 5, 5));
    move->SetIsLock(true);
    // Turning the arrow away by hand shows that a locked tween still rewrites its rotation on
    // later frames, though its position holds.
    arrow->transform()->SetEulerAngles(Vector3::zero());
    Engine::RunFrames(3);
    EXPECT_EQ(arrow->transform()->position(), Vector3(0, 5, 5));
    EXPECT_FLOAT_EQ(arrow->transform()->eulerAngles().y, -90.0f);
    move->SetIsLock(false);
    Engine::RunFrames(1);
    // The three locked frames count for nothing: progress goes on from 0.5 to 0.75, and 10 * 0.75
    // = 7.5.
    EXPECT_EQ(arrow->transform()->position(), Vector3(0, 5, 7.5f));
}

TEST_F(TweenTest, FactoriesLiveForOnePassUnderTheStorage) {
    int finished = 0;
    CustomTweenFloat* tween = CustomTweenFloat::CreateTweenFloat(
        10, 20, 0.5f, [this](float v) { values.push_back(v); }, [&] { ++finished; });
    // The Ref turns false once the object is destroyed, so it can be tested after the pass, when
    // the raw tween pointer must no longer be used.
    Ref<GameObject> holder = tween->gameObject();
    EXPECT_EQ(holder->transform()->parent(), storage->transform());
    Engine::RunFrames(3);
    // Half a second is two frames, giving 15 and then 20. Unlike Play(false), the factory does not
    // report the origin, 10, first.
    EXPECT_EQ(values, (std::vector<float>{15, 20}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(holder);

    CustomTweenColor* fade = CustomTweenColor::CreateTweenColor(Color::black(), Color::white(), 0.25f, "");
    Ref<GameObject> fadeHolder = fade->gameObject();
    Engine::RunFrames(2);
    EXPECT_FALSE(fadeHolder);

    // Without a storage the tween is placed at the root, with an error naming the holder.
    Object::DestroyImmediate(storage);
    // An empty value callback is accepted, and the finish callback still runs after the single
    // frame this tween lasts.
    CustomTweenFloat* orphan = CustomTweenFloat::CreateTweenFloat(0, 1, 0.25f, {}, [&] { ++finished; });
    EXPECT_EQ(orphan->transform()->parent(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TimmerStorage"), std::string::npos);
    Engine::RunFrames(1);
    EXPECT_EQ(finished, 2);
}

}  // namespace

// Scene files set a tween's shared half by the same names on every kind of tween, ahead of the
// kind's own fields.
TEST(TweenFields, EveryKindListsTheSharedSceneFieldsFirst) {
    const std::vector<std::string> shared = {"repeatType",  "m_UseCurve",    "m_Curve",
                                             "m_LimitTime", "m_OriginValue", "m_TargetValue"};
    const std::vector<std::pair<const char*, std::vector<std::string>>> kinds = {
        {"Korvane.Bingo.Common.CustomTweenFloat", {}},
        {"Korvane.Bingo.Common.CustomTweenScale", {}},
        {"Korvane.Bingo.Common.CustomTweenColor", {"m_MaterialName"}},
        {"Korvane.Bingo.Common.CustomTweenPositionMove", {"m_MoveType", "m_RotationFollowYaw"}},
    };
    for (const auto& [name, own] : kinds) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        // Stops the test here, since the type is dereferenced next.
        ASSERT_NE(type, nullptr) << name;
        std::vector<std::string> fields;
        for (const engine::FieldInfo& field : type->Fields()) fields.push_back(field.name);
        std::vector<std::string> expected = shared;
        expected.insert(expected.end(), own.begin(), own.end());
        // Compares whole lists, so a missing, extra or reordered field fails. For the colour tween
        // that means the six shared names and then m_MaterialName.
        EXPECT_EQ(fields, expected) << name;
    }
}
