/*
 * Checks the reward effect by itself, with no server behind it: which amount it shows, when it
 * pays and when it ends. OnReward takes two callbacks, which the tests record by name: "scroll"
 * runs when the credit is due and "finished" once the coins are done. Time moves only when a test
 * runs frames, so a test can look between the two. An amount of nothing makes no effect and runs
 * both at once.
 */
#include "core/routine/CoroutineV2.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Random.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "lobby/rewards/GetCoinFXLuncher.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/RewardFx.h"
#include "ui/effects/AnimManagerBasic.h"
#include "ui/effects/BonusTextAnimMag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The reward effect from the built-in templates under the main canvas, on 1/64 s frames.
class RewardFxTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // 1/64 has an exact binary value, so frame times add up without rounding drift. With the
        // tweens cleared and the random seed fixed as well, runs repeat alike.
        engine::Engine::UseManualClock(1.0f / 64);
        engine::Tweens::Clear();
        engine::Random::Global().SetSeed(3);
        canvasObject->SetTag("MainCanvas");
        LuncherCoin::BindHooks();
    }
    void TearDown() override {
        // Hooks, coroutines and tweens are global, so they are cleared before the base teardown. A
        // coin still flying could otherwise run a callback into calls, a member of a fixture that
        // is gone.
        BonusTextAnimMag::SetCoinLauncher({});
        BonusTextAnimMag::SetLightPositionOf({});
        CoroutineV2::StopAllCoroutines();
        engine::Tweens::Clear();
        UiFixture::TearDown();
    }
    // The callback keeps a reference to the vector and a bare pointer to the name. The vector must
    // therefore outlive the effect; the names passed here are string literals, which last for the
    // whole run.
    RewardFx::Callback Count(std::vector<std::string>& into, const char* what) {
        return [&into, what] { into.push_back(what); };
    }
    std::vector<std::string> calls;
};

TEST_F(RewardFxTest, TheAmountPopsUpAndTheCoinsCreditOnceThenTheEffectEnds) {
    engine::RectTransform* start = Place("Start", root(), {-120, 40}, {10, 10});
    // Rows that start with 2 are the money: 1,200 + 34,567 = 35,767. The 7 and the 40 are left
    // out.
    RewardFx::OnReward(canvasObject, RewardFx::Rows{{1, 0, 7}, {2, 0, 1200}, {3, 0, 40}, {2, 0, 34567}},
                       RewardFXType::CustomStartPos, start, Count(calls, "scroll"), Count(calls, "finished"));
    RewardFx* effect = RewardFx::RewardFxObj.Get();
    ASSERT_TRUE(effect);
    // The money entries summed, not the first entry of the list.
    EXPECT_EQ(effect->Bonustext->text(), "<size=60>+</size><size=45>35,767</size>");
    EXPECT_TRUE(calls.empty());
    // The text animates first: at 1.3 s nothing is paid yet, and by 1.6 s the text is gone and the
    // credit has run once. The coins finish within the 3 s after that.
    engine::Engine::RunFor(1.3);
    EXPECT_TRUE(calls.empty());
    engine::Engine::RunFor(0.3);
    EXPECT_FALSE(RewardFx::RewardFxObj) << "the text effect ends with its animation";
    EXPECT_EQ(calls, (std::vector<std::string>{"scroll"}));
    engine::Engine::RunFor(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"scroll", "finished"}));
    EXPECT_FALSE(canvasObject->transform()->Find("RewardFX"));
    EXPECT_FALSE(canvasObject->transform()->Find("Canvas_FX"));
}

// What a credit holds (a reply's reward list) goes as it is paid, while the coins still fly: an
// effect left on screen as the app quits holds nothing of the reward.
TEST_F(RewardFxTest, TheCreditLetsGoOfWhatItHoldsOnceItIsPaid) {
    auto reply = std::make_shared<int>(0);
    const std::weak_ptr<int> held = reply;
    RewardFx::OnReward(
        canvasObject, int64_t{500}, RewardFXType::Mission,
        [reply, this] { calls.push_back("scroll " + std::to_string(*reply)); }, Count(calls, "finished"));
    // From here the callback's copy is the only owner, so held expires exactly when the effect
    // lets go of that callback.
    reply.reset();
    engine::Engine::RunFor(0.5);
    EXPECT_FALSE(held.expired()) << "unpaid, the credit is still to run";
    // Goes one frame at a time, to stop right after the credit and before "finished" can run. The
    // limit of 640 frames is 10 s at 1/64 s each.
    for (int frame = 0; calls.empty() && frame < 640; ++frame) engine::Engine::RunFor(1.0f / 64);
    EXPECT_EQ(calls, (std::vector<std::string>{"scroll 0"})) << "paid, with the coins still to finish";
    EXPECT_TRUE(held.expired()) << "paid, the credit holds nothing";
    engine::Engine::RunFor(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"scroll 0", "finished"}));
}

// A scene's fixed coin show pops its own amount from its own node and credits nothing.
TEST_F(RewardFxTest, TheFixedCoinShowPopsItsAmountFromItsNode) {
    auto* luncher = Place("Luncher", root(), {60, -80}, {10, 10})->gameObject()->AddComponent<GetCoinFXLuncher>();
    luncher->endPos = Place("End", root(), {200, 200}, {10, 10});
    luncher->turnDir = {30, 10};
    // The two shows share a signature, so pointers to the member functions let one loop run both.
    // The 5 s at the end of a pass let the first effect finish before the second starts.
    for (const auto& [play, text] :
         {std::pair{&GetCoinFXLuncher::PlayCollectCoin, "<size=60>+</size><size=45>50,000</size>"},
          std::pair{&GetCoinFXLuncher::PlayCollectCoin2, "<size=60>+</size><size=45>1,000</size>"}}) {
        SCOPED_TRACE(text);
        (luncher->*play)();
        RewardFx* effect = RewardFx::RewardFxObj.Get();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->Bonustext->text(), text);
        engine::Engine::RunFor(5);
        EXPECT_FALSE(canvasObject->transform()->Find("Canvas_FX"));
    }
}

// With no coins to wait for, both callbacks run inside OnReward, in their usual order; no frame
// passes between the call and the check. Code that goes on from "finished" would otherwise wait
// forever. The short row {2, 0} has no third value and counts as no money.
TEST_F(RewardFxTest, NothingToFlyRunsBothCallbacksAtOnce) {
    struct Case {
        const char* name;
        RewardFx::Rows rewards;
    };
    const Case cases[] = {
        {"gold and experience only", {{1, 0, 5}, {3, 0, 100}}},
        {"an empty list", {}},
        {"a money entry without its amount", {{2, 0}}},
        {"money of nothing", {{2, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The start node may be null here, since no coin leaves from it.
        RewardFx::OnReward(canvasObject, c.rewards, RewardFXType::CustomStartPos, nullptr, Count(calls, "scroll"),
                           Count(calls, "finished"));
        EXPECT_EQ(calls, (std::vector<std::string>{"scroll", "finished"}));
        EXPECT_EQ(canvasObject->transform()->childCount(), 0);
    }
    calls.clear();
    RewardFx::OnReward(canvasObject, int64_t{0}, RewardFXType::Mission, Count(calls, "scroll"),
                       Count(calls, "finished"));
    EXPECT_EQ(calls, (std::vector<std::string>{"scroll", "finished"}));
}

// The second effect starts before the first has paid and takes over RewardFxObj, the one static
// handle. The older effect still runs to its end with its own callbacks, so each list gets both
// names once.
TEST_F(RewardFxTest, TwoEffectsKeepTheirOwnCallbacks) {
    std::vector<std::string> first, second;
    RewardFx::OnReward(canvasObject, int64_t{100}, RewardFXType::Mission, Count(first, "scroll"),
                       Count(first, "finished"));
    RewardFx* older = RewardFx::RewardFxObj.Get();
    RewardFx::OnReward(canvasObject, int64_t{200}, RewardFXType::AD, Count(second, "scroll"),
                       Count(second, "finished"));
    EXPECT_NE(RewardFx::RewardFxObj.Get(), older);
    engine::Engine::RunFor(5);
    EXPECT_EQ(first, (std::vector<std::string>{"scroll", "finished"}));
    EXPECT_EQ(second, (std::vector<std::string>{"scroll", "finished"}));
}

// The reward animations a scene names by class each play, stop and ready through the base triggers.
TEST_F(RewardFxTest, EachRewardAnimationRunsThroughTheBaseTriggers) {
    for (const char* name : {"GameRewardAnimMag", "SmallIconAnimMag"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = engine::GameObject::Create(name);
        // The class is looked up by its name at run time, as for a scene. The cast gives null for
        // a component that does not derive from AnimManagerBasic, and the test stops there.
        auto* manager = dynamic_cast<AnimManagerBasic*>(object->AddComponent(name));
        ASSERT_TRUE(manager);
        EXPECT_FALSE(manager->IsPlaying());
        manager->Play();
        EXPECT_TRUE(manager->IsPlaying());
        EXPECT_EQ(manager->AnimState(), "Play");
        manager->Stop();
        EXPECT_FALSE(manager->IsPlaying());
        EXPECT_EQ(manager->AnimState(), "Stop");
        manager->Ready();
        // Ready counts as playing too, so IsPlaying does not tell it from Play; only AnimState
        // does.
        EXPECT_TRUE(manager->IsPlaying());
        EXPECT_EQ(manager->AnimState(), "Ready");
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
