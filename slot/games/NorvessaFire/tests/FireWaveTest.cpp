#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "slot/framework/link/LinkCollectSymbolView.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/LinkViewsBuilder.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/games/NorvessaFire/CollectPointView.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/LockSymbolControlView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace FireWaveFixture {

// The board's fire and the collect's end as the game's counter would hear them.
struct BoardEar {
    std::vector<std::string> heard;
    void OnFireOn() { heard.push_back("fire on"); }
    void OnFireStay() { heard.push_back("fire stay"); }
    void OnCollected() { heard.push_back("collected"); }
};

}  // namespace FireWaveFixture

ENGINE_TYPE(FireWaveFixture::BoardEar, "FireWaveFixture.BoardEar") {
    using FireWaveFixture::BoardEar;
    using Korvane::Slot::Norvessa_Fire::FeatureEvent;
    using L = MessageListenerAttribute;
    type.Method("OnFireOn", &BoardEar::OnFireOn, {L(FeatureEvent::REQUEST_SHOW_LINK_FIRE_ON_EFFECT)})
        .Method("OnFireStay", &BoardEar::OnFireStay, {L(FeatureEvent::REQUEST_SHOW_LINK_FIRE_STAY_EFFECT)})
        .Method("OnCollected", &BoardEar::OnCollected, {L(FeatureEvent::ON_LINK_COLLECT_COMPLETE)});
}

namespace {

using namespace Korvane::Slot;
using namespace Korvane::Slot::Norvessa_Fire;
using Grid = LinkLockSymbolControlView::Grid;
using Values = std::array<std::array<int64_t, 3>, 5>;
using Cell = LockSymbolControlView::Cell;

// The game's lock grid over a 5 x 3 screen, on the manual clock, with the waves' own timings.
class FireWaveTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        LockSymbolView* cell = LinkViewsFixture::BuildLockCellTemplate<LockSymbolView>();
        host = engine::GameObject::Create("Locks");
        host->SetActive(false);
        grid = host->AddComponent<LockSymbolControlView>();
        grid->symbolPrefab = cell;
        collect = LinkViewsFixture::BuildCollectView<CollectPointView>(host);
        grid->linkCollectPointView = collect;
        grid->waitBeforeShake = 0.5f;
        grid->afterSymbolWaveDelay = 0.3f;
        host->SetActive(true);
        std::vector<std::vector<SymbolViewInfo>> cells(5, std::vector<SymbolViewInfo>(3));
        grid->InitSymbol(cells);
    }
    void TearDown() override {
        if (host) engine::Object::DestroyImmediate(host.Get());
        SlotSceneFixture::TearDown();
    }
    int64_t Shown(Cell at) const { return grid->At(at)->currentNumber(); }
    bool LabelShown(Cell at) const { return grid->At(at)->linkNum->gameObject()->activeSelf(); }
    // The round's locks: shown as the link reels would have locked them.
    void Lock(const Grid& state) {
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row) {
                const int32_t code = state[static_cast<size_t>(reel)][static_cast<size_t>(row)];
                if (code == -1) continue;
                LockSymbolView* cell = grid->At({reel, row});
                cell->Show();
                if (code == 2) cell->canWave = true;
            }
    }
    // Plays the round's waves to their end; the time each cell's value changed, by cell.
    std::map<Cell, float> PlayWaves() {
        std::map<Cell, float> changed;
        std::map<Cell, int64_t> before;
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row) before[{reel, row}] = Shown({reel, row});
        bool done = false;
        const float start = engine::Time::time();
        grid->CheckShouldWave([&done] { done = true; });
        EXPECT_TRUE(engine::Engine::RunUntil(
            [&] {
                for (auto& [at, value] : before)
                    if (Shown(at) != value && !changed.count(at)) changed[at] = engine::Time::time() - start;
                return done;
            },
            engine::RunLimit::Seconds(30)));
        return changed;
    }

    engine::Ref<engine::GameObject> host;
    engine::Ref<LockSymbolControlView> grid;
    engine::Ref<CollectPointView> collect;
};

TEST_F(FireWaveTest, NewC3sShowTheirValuesDividedByTheWavesToComeAndEachWaveDoublesWhatTakesPart) {
    // An earlier round: a C3 at (0, 0) and a C2 at (1, 0) lock; the C3's wave doubles the C2.
    Grid state(5, std::vector<int32_t>(3, -1));
    state[0][0] = 3;
    state[1][0] = 2;
    Values values{};
    values[0][0] = 100;
    values[1][0] = 200;
    grid->ParseLockSymbol(&state, values);
    Lock(state);
    grid->At({0, 0})->HideNumber();
    EXPECT_EQ(Shown({1, 0}), 100);
    EXPECT_FALSE(LabelShown({0, 0})) << "a new C3 hides its value until its wave";
    PlayWaves();
    EXPECT_EQ(Shown({1, 0}), 200);
    EXPECT_TRUE(LabelShown({0, 0}));

    // This round two new C3 lock, worth 800 and 400 on the server, beside the old C3 of 1,600 and
    // the C2 of 800 (both doubled twice on the server), and a Mini that never doubles.
    state[2][1] = 3;
    state[4][2] = 3;
    state[3][0] = 10003;
    values[0][0] = 1600;
    values[1][0] = 800;
    values[2][1] = 800;
    values[4][2] = 400;
    values[3][0] = -1;
    grid->ParseLockSymbol(&state, values);
    EXPECT_EQ(grid->shouldWaveC3Pos, (std::vector<Cell>{{2, 1}, {4, 2}}));
    Lock(state);
    for (Cell at : {Cell{2, 1}, Cell{4, 2}}) grid->At(at)->HideNumber();
    EXPECT_EQ(Shown({2, 1}), 400);
    EXPECT_EQ(Shown({4, 2}), 400);
    EXPECT_EQ(Shown({0, 0}), 400);
    EXPECT_EQ(Shown({1, 0}), 200);

    const std::map<Cell, float> changed = PlayWaves();
    EXPECT_EQ(Shown({2, 1}), 800) << "doubled by the second wave";
    EXPECT_EQ(Shown({4, 2}), 400);
    EXPECT_EQ(Shown({0, 0}), 1600);
    EXPECT_EQ(Shown({1, 0}), 800);
    EXPECT_EQ(grid->At({3, 0})->currentNumber(), 0) << "a jackpot takes no part";
    EXPECT_TRUE(LabelShown({4, 2}));

    // The first wave spreads from (2, 1) ring by ring 2 s after the round's start (0.5 s, then
    // 1.5 s): (1, 0) is two steps away, (0, 0) three; each value changes as its label has grown.
    ASSERT_TRUE(changed.count({1, 0}) && changed.count({0, 0}));
    EXPECT_NEAR(changed.at({1, 0}), 0.5f + 1.5f + 0.2f + 0.12f, 0.05f);
    EXPECT_NEAR(changed.at({0, 0}), 0.5f + 1.5f + 0.4f + 0.12f, 0.05f);
}

TEST_F(FireWaveTest, ARoundWithoutANewC3EndsItsWavesAtOnce) {
    Grid state(5, std::vector<int32_t>(3, -1));
    state[1][1] = 2;
    Values values{};
    values[1][1] = 50;
    grid->ParseLockSymbol(&state, values);
    EXPECT_TRUE(grid->shouldWaveC3Pos.empty());
    EXPECT_EQ(Shown({1, 1}), 50);
    bool done = false;
    grid->CheckShouldWave([&done] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(FireWaveTest, TheCollectAddsEveryLockedCellToTheGrandAndLightsTheBoardsFireOnceThenKeepsIt) {
    // The feature's last grid: two C2 worth 2 and 5 times a total bet of 1,000,000 and a Mini of
    // 10,000,000; the grid is not full, so no Grand starts the total.
    Shared<BalanceProxy>()->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, std::nullopt}});
    Shared<BalanceProxy>()->SetBetOptions({{1, 40'000}}, 1);
    Shared<GameStateProxy>()->curScene = GameScene::Link;
    Grid state(5, std::vector<int32_t>(3, -1)), multiples(5, std::vector<int32_t>(3, 0));
    state[0][1] = 2;
    multiples[0][1] = 2;
    state[3][2] = 2;
    multiples[3][2] = 5;
    state[4][0] = 10003;
    LinkRespinGameResult record;
    record.totalRespinRound = 1;
    record.extendPlayerWin = 17'000'000;
    record.initLockScreen = state;
    record.initScreenMultiple = multiples;
    record.lockScreen = std::vector<Grid>{state};
    record.screenMultiple = std::vector<Grid>{multiples};
    record.jpSymbolInRound = std::vector<std::vector<int32_t>>{{10003}};
    record.jpWinInRound = std::vector<std::vector<int64_t>>{{10'000'000}};
    Shared<LinkProxy>()->SetExtendData(record);
    FireWaveFixture::BoardEar ear;
    Shared<IListener>()->AddListener(&ear);
    Shared<IListener>()->Broadcast(FeatureEvent::REQUEST_LINK_COLLECT);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return !ear.heard.empty() && ear.heard.back() == "collected"; },
                                         engine::RunLimit::Seconds(30)));
    Shared<IListener>()->RemoveListener(&ear);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"fire on", "fire stay", "fire stay", "collected"}));
    EXPECT_EQ(collect->TMP_totalPoint->text(), "17,000,000") << "what the reply pays";
}

// When the respins run out the round's lock check asks the grid to put out the one-short-of-grand
// effects; the grid hears it and every cell's effect goes out.
TEST_F(FireWaveTest, TheLockChecksHideOfTheOneShortEffectsPutsOutEveryCellsEffect) {
    std::vector<engine::Ref<engine::GameObject>> effects;
    for (Cell at : {Cell{0, 0}, Cell{4, 2}}) {
        LockSymbolView* cell = grid->At(at);
        ASSERT_TRUE(cell);
        cell->c3GetGrandParticle = engine::GameObject::Create("C3GetGrand");
        cell->c3GetGrandParticle->transform()->SetParent(cell->transform());
        cell->SetLinkSpriteById(3);
        cell->ShowMiEffect();
        ASSERT_TRUE(cell->c3GetGrandParticle->activeSelf());
        effects.push_back(cell->c3GetGrandParticle);
    }
    Shared<IListener>()->Broadcast(FeatureEvent::REQUEST_HIDE_MI_GRAND_EFFECT);
    for (const auto& effect : effects) EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
