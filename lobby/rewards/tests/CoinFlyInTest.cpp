/*
 * Checks the coins that fly from a reward to the money display: the positions for each reward
 * type, the timing of launches, the two callbacks and the route from the bonus text's animation. A
 * launcher takes its coins one by one from a pool, raises the scroll callback from its clip and
 * the finish callback when it ends. The tests run on a manual clock and look into the launcher and
 * its pool directly. Tweens, coroutines, hooks and the loaded template are shared, so fixtures and
 * tests put them back.
 */
#include "app/lobby/LobbyStageHooks.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/GameModuleManager.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Random.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "lobby/rewards/CoinRewardPositionMag.h"
#include "lobby/rewards/CollectCoin.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/RewardModules.h"
#include "ui/core/PanelManager.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/effects/BonusTextAnimMag.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

// Positions pass through transforms in float arithmetic, so they are compared within a thousandth
// and not exactly.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One expected result of GetPositionData; a member left as {} is a zero vector.
struct PositionRow {
    int32_t type;
    Vector3 start, end;
    Vector2 dir;
    Vector3 light;
};

TEST(CoinRewardPositionMagTest, EachTypeHasItsGeometryAndAnUnknownOneFliesAsNull) {
    const Vector3 start(-9.527954f, -149.56f, 0), end(235.5f, 287.4f, 0), light(0, -211, 0);
    const Vector2 dir(101, 29);
    // Rows spell out just what departs from the shared geometry. Type 3 starts on the right and so
    // bends left, with -197 in place of 101. Types 0, 8 and 9 all give zeros, but a warning is
    // expected for 9 alone.
    const PositionRow rows[] = {
        {0, {}, {}, {}, {}},
        {1, start, end, dir, light},
        {2, start, end, dir, light},
        {3, {412, -149.56f, 0}, end, {-197, 29}, {422, -168, 0}},
        {4, {-2, -46, 0}, end, dir, {0, -63, 0}},
        {5, start, end, dir, light},
        {6, {-0.5f, -180, 0}, end, dir, light},
        {7, {}, end, dir, {}},
        {8, {}, {}, {}, {}},
        {9, {}, {}, {}, {}},
    };
    // The warning for type 9 is expected, so the console is silenced for the loop; the capture
    // still sees it.
    engine::Log::SetConsoleEnabled(false);
    for (const PositionRow& row : rows) {
        SCOPED_TRACE(row.type);
        // A new capture for each row keeps a warning raised by one type from being counted for
        // another.
        engine::LogCapture log;
        const CoinRewardData data = CoinRewardPositionMag().GetPositionData(static_cast<RewardFXType>(row.type));
        EXPECT_EQ(data.coinStartPos, row.start);
        EXPECT_EQ(data.coinEndPos, row.end);
        EXPECT_EQ(data.coinDir, row.dir);
        EXPECT_EQ(data.lightFXPos, row.light);
        EXPECT_EQ(log.Contains("沒有 Reward enum type: 9", engine::LogLevel::Warning), row.type == 9);
    }
    engine::Log::SetConsoleEnabled(true);
}

// The main canvas with the coin effect's template from the built-in resources, on 1/128 s frames.
class CoinFlyInTest : public enginetest::UiFixture {
protected:
    // A power of two is exact in binary floating point, so adding up frames brings no rounding
    // drift at these lengths.
    static constexpr float kFrame = 1.0f / 128;

    void SetUp() override {
        UiFixture::SetUp();
        engine::Engine::UseManualClock(kFrame);
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::Tweens::Clear();
        // A fixed seed makes whatever the effect draws at random the same in each run.
        engine::Random::Global().SetSeed(7);
        canvasObject->SetTag("MainCanvas");
    }
    void TearDown() override {
        // The hooks are emptied and the coroutines and tweens stopped before the base fixture is
        // torn down, so none of them can act on objects that have gone.
        BonusTextAnimMag::SetCoinLauncher({});
        BonusTextAnimMag::SetLightPositionOf({});
        CoroutineV2::StopAllCoroutines();
        engine::Tweens::Clear();
        UiFixture::TearDown();
    }

    // A fly-in whose callbacks count here.
    LuncherCoin* Launch(RewardFXType type, engine::Transform* start = nullptr, engine::Transform* end = nullptr,
                        Vector2 dir = {}) {
        // Both callbacks capture this fixture and must not run after it is gone. The node is null
        // when the template cannot be loaded, which the result passes on.
        engine::GameObject* node = LuncherCoin::AddObject(
            canvasObject, type, start, end, dir, [this] { ++scrolled; },
            [this] {
                ++finished;
                finishedAt = engine::Time::time();
            });
        return node ? node->GetComponent<LuncherCoin>() : nullptr;
    }
    static CollectCoin* Coin(LuncherCoin* launcher, size_t index) {
        // The pool hands out its coins from the top, so index m_allCount - 1 is the first to fly
        // and the one below it the second.
        return launcher->m_poolManager->m_inGOs.at(index)->GetComponent<CollectCoin>();
    }
    // The template's coin flight time, for the test's length.
    static void SetFlightTime(float seconds) {
        // This changes the loaded template itself, so later launches get the new time too until it
        // is set back.
        auto prefab = ResourcePrefabs::Load(LuncherCoin::TemplatePath);
        ASSERT_TRUE(prefab);
        prefab->transform()->Find("Panel_CoinController/Coin")->gameObject()->GetComponent<CollectCoin>()->m_duration =
            seconds;
    }

    int scrolled = 0;
    int finished = 0;
    float finishedAt = -1;
};

TEST_F(CoinFlyInTest, CoinsLeaveATenthOfASecondApartAndTheLauncherEndsOneSecondAfterTheLast) {
    // One flight is shorter than the launcher's last second and one longer: its end must depend on
    // the last launch, not on the coins' landing.
    for (float flight : {0.25f, 3.0f}) {
        SCOPED_TRACE(flight);
        engine::LogCapture log;
        finished = 0;
        SetFlightTime(flight);
        const float first = engine::Time::time();
        LuncherCoin* launcher = Launch(RewardFXType::Chest);
        ASSERT_TRUE(launcher);
        const int32_t count = launcher->m_allCount;
        ASSERT_GT(count, 1);
        // A reference of the test's own, which turns false once the pool is destroyed; the
        // launcher pointer could not be asked by then.
        engine::Ref<PoolManager> pool(launcher->m_poolManager);
        // The first coin leaves within the launching call, before any frame has run.
        EXPECT_EQ(pool->m_count, count - 1);

        std::vector<float> launches{first};
        int32_t seen = pool->m_count;
        // The five-second limit ends the loop even if the finish callback never comes.
        while (finished == 0 && engine::Time::time() - first < 5) {
            engine::Engine::RunFrames(1);
            if (pool && pool->m_count != seen) {
                launches.push_back(engine::Time::time());
                seen = pool->m_count;
            }
        }
        // The last take empties the pool, which is then refilled for the next run.
        ASSERT_EQ(launches.size(), static_cast<size_t>(count));
        EXPECT_EQ(seen, count);
        // A tenth of a second is 12.8 frames, so a launch can fall only on a whole frame near it;
        // one and a half frames cover that.
        for (size_t i = 1; i < launches.size(); ++i) EXPECT_NEAR(launches[i] - launches[i - 1], 0.1f, 1.5f * kFrame);
        // Rounding may add up over the gaps, so the allowance grows with the count: 10 coins may
        // take 0.9 s give or take 10 frames, about 0.08 s.
        EXPECT_NEAR(launches.back() - first, (count - 1) * 0.1f, count * kFrame);
        EXPECT_EQ(finished, 1);
        EXPECT_NEAR(finishedAt - launches.back(), 1.0f, 1.5f * kFrame);
        EXPECT_FALSE(pool);
        EXPECT_EQ(canvasObject->transform()->childCount(), 0);
        // One more second shows that the finish callback does not come again.
        engine::Engine::RunFor(1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    // Returns the shared template to the one-second flight that the other tests wait for.
    SetFlightTime(1);
}

TEST_F(CoinFlyInTest, ACustomStartLeavesFromTheCallersNodeAndLandsOnTheDefaultEnd) {
    engine::RectTransform* start = Place("Start", root(), {-150, 120}, {10, 10});
    // An end node and a bend are passed although this type takes neither from the caller; the
    // checks expect the default end and the bend 101, 29.
    engine::RectTransform* ignored = Place("Ignored", root(), {300, -200}, {10, 10});
    LuncherCoin* launcher = Launch(RewardFXType::CustomStartPos, start, ignored, {-5, -5});
    ASSERT_TRUE(launcher);
    ExpectNear(launcher->m_startPos->position(), start->position());
    ExpectNear(launcher->m_endPos->position(), {235.5f, 287.4f, 0});
    CollectCoin* coin = Coin(launcher, static_cast<size_t>(launcher->m_allCount - 1));
    // The path has three points, start, bend and end, so the difference of the first two is the
    // bend's offset.
    ASSERT_EQ(coin->m_vecs.size(), 3u);
    ExpectNear(coin->m_vecs[1] - coin->m_vecs[0], {101, 29, 0});

    // Just over the one-second flight, so the first coin has landed and been hidden.
    engine::Engine::RunFor(1.1);
    ExpectNear(coin->transform()->position(), {235.5f, 287.4f, 0});
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    // Where it landed, a sparkle plays.
    auto* sparkles = launcher->transform()->Find("GetCoinFX")->gameObject()->GetComponent<LuncherGetCoinFX>();
    // The sparkle pool is also used from its top, so the last entry is the one played for the
    // first landing.
    engine::GameObject* sparkle = sparkles->m_poolManager->m_inGOs.back();
    EXPECT_TRUE(sparkle->activeSelf());
    ExpectNear(sparkle->transform()->position(), {235.5f, 287.4f, 0});
    EXPECT_TRUE(sparkle->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("PlayCoinFX"));
}

TEST_F(CoinFlyInTest, CustomStartAndEndTakeTheCallersNodesAndBend) {
    engine::RectTransform* start = Place("Start", root(), {-150, 120}, {10, 10});
    engine::RectTransform* end = Place("End", root(), {300, -200}, {10, 10});
    LuncherCoin* launcher = Launch(RewardFXType::CustomStartEndPos, start, end, {-40, 12});
    ASSERT_TRUE(launcher);
    CollectCoin* coin = Coin(launcher, static_cast<size_t>(launcher->m_allCount - 1));
    // With both ends given, the caller's bend is used as well, unlike the type with a custom start
    // alone.
    ExpectNear(coin->m_vecs[1] - coin->m_vecs[0], {-40, 12, 0});
    engine::Engine::RunFor(1.1);
    ExpectNear(coin->transform()->position(), end->position());
}

TEST_F(CoinFlyInTest, TheLaunchersClipRaisesScrollMoneyOnce) {
    engine::LogCapture log;
    ASSERT_TRUE(Launch(RewardFXType::Mission));
    // The two waits bracket the clip's event, which must come between 0.9 s and 1.1 s after the
    // launch.
    engine::Engine::RunFor(0.9);
    EXPECT_EQ(scrolled, 0);
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(scrolled, 1);
    EXPECT_TRUE(log.Contains("OnScrollMoney"));
    engine::Engine::RunFor(2);
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(CoinFlyInTest, ALauncherDestroyedEarlyStillFinishesOnceAndLaunchesNoMore) {
    engine::LogCapture log;
    LuncherCoin* launcher = Launch(RewardFXType::AD);
    ASSERT_TRUE(launcher);
    // Too early for a normal end, which comes a full second after the last coin, so the callback
    // counted below must be due to the destruction.
    engine::Engine::RunFor(0.35);
    engine::Object::Destroy(canvasObject->transform()->GetChild(0)->gameObject());
    engine::Engine::RunFrames(1);
    EXPECT_EQ(finished, 1);
    engine::Engine::RunFor(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CoinFlyInTest, ResettingOneCoinLeavesTheOthersFlying) {
    LuncherCoin* launcher = Launch(RewardFXType::Chest);
    ASSERT_TRUE(launcher);
    // At 0.15 s the coin launched at 0 and the one launched at 0.1 s are both in flight.
    engine::Engine::RunFor(0.15);
    const size_t top = static_cast<size_t>(launcher->m_allCount - 1);
    CollectCoin* first = Coin(launcher, top);
    CollectCoin* second = Coin(launcher, top - 1);
    // Without this the later check on the second coin would mean nothing.
    ASSERT_TRUE(engine::Tweens::IsTweening(second->transform()));
    first->ResetPos();
    EXPECT_FALSE(engine::Tweens::IsTweening(first->transform()));
    EXPECT_EQ(first->transform()->localPosition(), launcher->m_startPos->localPosition());
    EXPECT_TRUE(engine::Tweens::IsTweening(second->transform()));
}

TEST_F(CoinFlyInTest, AMissingTemplateStillRunsBothCallbacks) {
    engine::LogCapture log;
    // A fresh empty folder as the resource root makes the template impossible to find.
    engine::Resources::SetRoot(engine::testing::FreshFolder("coins-no-resources"));
    EXPECT_EQ(Launch(RewardFXType::Chest), nullptr);
    engine::Resources::SetRoot({});
    // Whoever launched the coins may be waiting for either callback, so a failed launch still has
    // to raise both, once each.
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Contains("Panel_CoinController", engine::LogLevel::Error));
}

// The bonus text of a reward: its animation's coin-launch event reaches the launcher through the
// hooks the reward modules install.
class BonusTextCoinLaunchTest : public CoinFlyInTest {
protected:
    void SetUp() override {
        CoinFlyInTest::SetUp();
        // Installs the coin launcher and light position hooks that the text calls; without them
        // PlayCollectCoin would have no launcher to reach.
        RewardModules::BindHooks();
        text_ = PlaceWith<BonusTextAnimMag>("BonusText", root(), {0, 0}, {200, 80});
        text_->lightFXPos = Place("Light", text_->transform(), {0, 0}, {10, 10});
        text_->coinEndPos = Place("CoinEnd", text_->transform(), {0, 0}, {10, 10});
        text_->ScrollMoney = [this] { ++scrolled; };
        text_->MotionFinishCallBack = [this] { ++finished; };
    }
    void TearDown() override {
        // What BindHooks put in place is removed first, then the base teardown clears the two
        // hooks of the bonus text and its motion.
        PanelManager::Hooks() = {};
        LobbyStageHooks::Instance() = {};
        GameModuleManager::Reset();
        CoinFlyInTest::TearDown();
    }
    // The launcher of the effect's copy straight under the canvas.
    LuncherCoin* Launcher() const {
        engine::Transform* canvasNode = canvasObject->transform();
        // The effect is taken to be the canvas's last child, so nothing may be added there after
        // it. Once it has gone, the last child has no controller below it and the result is null.
        engine::Transform* fx = canvasNode->GetChild(canvasNode->childCount() - 1);
        engine::Transform* node = fx->Find(LuncherCoin::ControllerName);
        return node ? node->gameObject()->GetComponent<LuncherCoin>() : nullptr;
    }
    BonusTextAnimMag* text_ = nullptr;
};

TEST_F(BonusTextCoinLaunchTest, TheLightSitsWhereTheTypeSaysAndTheCoinsFlyUnderTheCanvas) {
    // The field holds the type as a plain integer. LevelUp must give the light and start positions
    // of type 4 in the table above.
    text_->rewardFX = static_cast<int32_t>(RewardFXType::LevelUp);
    text_->SetLightFXPos();
    ExpectNear(text_->lightFXPos->position(), {0, -63, 0});
    // Called directly in place of the animation's coin-launch event.
    text_->PlayCollectCoin();
    LuncherCoin* launcher = Launcher();
    ASSERT_TRUE(launcher);
    ExpectNear(launcher->m_startPos->position(), {-2, -46, 0});
    ExpectNear(launcher->m_endPos->position(), {235.5f, 287.4f, 0});
    engine::Engine::RunFor(3);
    EXPECT_EQ(scrolled, 1);
    EXPECT_EQ(finished, 1);
    // The effect removes itself after its run, which leaves no launcher under the canvas.
    EXPECT_FALSE(Launcher());
}

TEST_F(BonusTextCoinLaunchTest, ACustomStartLaunchesFromTheLightWithTheDefaultBend) {
    engine::RectTransform* start = Place("Start", root(), {-120, 40}, {10, 10});
    text_->rewardFX = static_cast<int32_t>(RewardFXType::CustomStartPos);
    // The light is moved to the given node first, and the coins then start from it, so this call
    // has to come before PlayCollectCoin.
    text_->SetLightFXPos(start);
    text_->PlayCollectCoin();
    LuncherCoin* launcher = Launcher();
    ASSERT_TRUE(launcher);
    ExpectNear(launcher->m_startPos->position(), start->position());
    ExpectNear(launcher->m_endPos->position(), {235.5f, 287.4f, 0});
    // No bend is passed along this route, so the launcher must fall back to 101 and 29.
    EXPECT_EQ(launcher->m_dirX, 101);
    EXPECT_EQ(launcher->m_dirY, 29);
}

}  // namespace
