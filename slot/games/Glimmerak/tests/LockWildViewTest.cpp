/*
 * Drives the locked-wild overlay and its commands through proxies, bus events and a manually
 * stepped clock, then checks which overlay cells are shown. SetUp builds a small reel scene with
 * an overlay on top; the tests load round records into the feature proxy, execute a command or
 * broadcast an event, and run the clock past the clips they wait for. Reel positions and overlay
 * columns differ by one: reel r lies under column r + 1, and column 0 is the extra one on the
 * left. A command is reset before it is executed, and TearDown undoes the setup before the base
 * fixture closes.
 */
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Glimmerak/Commands.h"
#include "slot/games/Glimmerak/FeatureEvent.h"
#include "slot/games/Glimmerak/LockWildView.h"
#include "slot/games/Glimmerak/tests/Watcher.h"

namespace {

using namespace Korvane::Slot::Glimmerak;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::SymbolView;
using Korvane::Slot::WinEvent;
using Grid = FeatureProxy::WildGrid;

constexpr int32_t kReels = FeatureProxy::REELS;
constexpr int32_t kRows = FeatureProxy::ROWS;
// The manual clock ticks a quarter second at a time.
constexpr float kDelay = 1.0f;
constexpr float kShift = 2.0f;  // the move's length
constexpr float kLock = 2.0f;   // the lock's length

// Builds a grid indexed by column and then row, false everywhere but at the listed pairs, so an
// empty list gives a grid with no wilds. Indexes are not checked: each column must be below
// columns and each row below kRows.
Grid Cells(std::initializer_list<std::pair<int32_t, int32_t>> cells, int32_t columns) {
    Grid grid(static_cast<size_t>(columns), std::vector<bool>(kRows, false));
    for (auto [column, row] : cells) grid[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
    return grid;
}

// Glimmerak's reels of 5 x 4 cells and the locked-wild overlay over them, registered with its
// mediator, with the spin and after-scatter commands, on the manual engine clock.
class LockWildViewTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game4"});
        reels = Shared<Korvane::Slot::ReelProxy>();
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        spins = Shared<Korvane::Slot::SpinProxy>();
        bus = Shared<IListener>();
        // Gives each cell its own position and order, so a check can tell which one the overlay
        // followed: reel 3, row 2 gets (6, -3) and order 32.
        reels->allSymbols.assign(kReels, {});
        for (int32_t r = 0; r < kReels; ++r)
            for (int32_t row = 0; row < kRows; ++row)
                reels->allSymbols[static_cast<size_t>(r)].push_back(
                    {engine::Vector2(2.0f * static_cast<float>(r), -1.5f * static_cast<float>(row)), "Game2",
                     10 * r + row});

        root = engine::GameObject::Create("LockWild");
        // The root stays inactive until its view has its prefab, delay, clips, settings and mask,
        // so activation finds them all set.
        root->SetActive(false);
        engine::GameObject* cell = engine::GameObject::CreateTemplate("WildCell");
        cell->AddComponent<engine::Animator>();
        auto* symbol = cell->AddComponent<SymbolView>();
        symbol->foreground = cell->AddComponent<engine::SpriteRenderer>();
        view = root->AddComponent<LockWildView>();
        view->symbolPrefab = symbol;
        view->shiftDelayPerSymbol = kDelay;
        view->animatorController = ReelFixture::StatesOf({{"2", kLock}, {"3", kShift}});
        wildArt = engine::Sprite::Create(nullptr, "WW");
        view->symbolSettingCollection = std::make_shared<Korvane::Slot::SymbolSettingCollection>();
        view->symbolSettingCollection->symbolSettings.resize(3);
        view->symbolSettingCollection->symbolSettings[0].foreground = wildArt;
        mask = engine::GameObject::Create("Mask");
        mask->transform()->SetParent(root->transform(), false);
        view->lockViewMask = mask;
        root->SetActive(true);
        // Announces the symbol layout filled in above, so it comes after allSymbols is complete
        // and the view is active to hear it.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        for (Korvane::ICommand* command :
             {static_cast<Korvane::ICommand*>(&spinCmd), static_cast<Korvane::ICommand*>(&afterScatter)})
            command->Setup();
        bus->AddListener(&heard);
    }
    void TearDown() override {
        // The bus was given the address of heard, a member of this fixture, so it is taken off
        // before the fixture goes; the null check covers a SetUp that stopped early.
        if (bus) bus->RemoveListener(&heard);
        spinCmd.Sleep();
        afterScatter.Sleep();
        spinCmd = {};
        afterScatter = {};
        if (root) engine::Object::DestroyImmediate(root);
        reels.reset();
        features.reset();
        wins.reset();
        spins.reset();
        bus.reset();
        engine::SortingLayer::Reset();
        SlotSceneFixture::TearDown();
    }

    // Two rounds: the first's wilds and first reel, then the next's record, as the server moves them.
    void Rounds(const Grid& before, std::vector<int32_t> firstReel, const Grid& after) {
        // The order matters: after ends up as the current record and before as the one set ahead
        // of it.
        for (const auto& [wilds, reelZero] :
             {std::pair(before, firstReel), std::pair(after, std::vector<int32_t>(kRows, 5))}) {
            // Refilling the whole screen on each pass keeps the first round's reel 0 out of the
            // second, whose own reel 0 is all 5.
            spins->screenSymbol.assign(kReels, std::vector<int32_t>(kRows, 5));
            spins->screenSymbol[0] = reelZero;
            FeatureExtendInfoForFreeGameResult record;
            record.wildPosition = wilds;
            features->SetCurrentRoundInfo(record);
        }
    }
    void Spin() {
        spinCmd.DoReset();
        spinCmd.Execute(nullptr);
    }
    // Takes an overlay column from 0 to kReels, not a reel number, and dereferences the cell
    // unchecked, so the cells must exist.
    SymbolView& At(int32_t column, int32_t row) const { return *view->Cell(column, row); }
    bool Shown(int32_t column, int32_t row) const { return At(column, row).gameObject()->activeSelf(); }
    // Scans by column and then by row, so expected lists must be written in that order. The bound
    // includes kReels because there is one more column than there are reels.
    std::vector<std::pair<int32_t, int32_t>> ShownCells() const {
        std::vector<std::pair<int32_t, int32_t>> shown;
        for (int32_t column = 0; column <= kReels; ++column)
            for (int32_t row = 0; row < kRows; ++row)
                if (Shown(column, row)) shown.emplace_back(column, row);
        return shown;
    }

    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::SpinProxy> spins;
    std::shared_ptr<IListener> bus;
    engine::GameObject* root = nullptr;
    engine::GameObject* mask = nullptr;
    std::shared_ptr<engine::Sprite> wildArt;
    engine::Ref<LockWildView> view;
    SpinLockWildCmd spinCmd;
    AfterScatterLockWildCmd afterScatter;
    GlimmerakFixture::Watcher heard;
    int32_t watcher() const { return heard.reelsMayStop; }
};

TEST_F(LockWildViewTest, TheOverlayHasAColumnLeftOfTheFirstReelAndOneOverEachReelAboveItsCells) {
    ASSERT_EQ(view->symbolViews.size(), 6u);
    for (int32_t column = 0; column <= kReels; ++column) {
        ASSERT_EQ(view->symbolViews[static_cast<size_t>(column)].size(), 4u);
        for (int32_t row = 0; row < kRows; ++row) {
            EXPECT_FALSE(Shown(column, row));
            EXPECT_FLOAT_EQ(At(column, row).transform()->position().x, 2.0f * static_cast<float>(column - 1));
            EXPECT_FLOAT_EQ(At(column, row).transform()->position().y, -1.5f * static_cast<float>(row));
            // Column 0 has no reel beneath it and borrows reel 0's order: row 2 gives 2 and so
            // 102, as in column 1, while column 4 gives 32 and so 132.
            const int32_t under = 10 * std::max(column - 1, 0) + row;
            EXPECT_EQ(At(column, row).foreground->sortingOrder(), under + 100);
        }
    }
    EXPECT_EQ(At(0, 3).gameObject()->name(), "WildCell(Clone)_0_3");
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    // One mask and 24 cells make 25 children; a second setup event must not add another 24.
    EXPECT_EQ(root->transform()->childCount(), 1 + 6 * 4) << "cells are made once";
}

TEST_F(LockWildViewTest, NeighbouringWildsMoveRightOneAfterTheOtherAndTheFifthReelsComesBackInOnTheFirst) {
    // Wilds on reels 2 and 3 of row 1 and on reel 4 of row 0: the server's next record has them on
    // reels 3 and 4 of row 1 and on reel 0 of row 0.
    Rounds(Cells({{2, 1}, {3, 1}, {4, 0}}, kReels), {5, 5, 5, 5}, Cells({{3, 1}, {4, 1}, {0, 0}}, kReels));
    // ToggleLockWild takes reel positions, so the three wilds light overlay cells (3,1), (4,1) and
    // (5,0), the state from which the spin moves them.
    for (auto [reel, row] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 1}, {4, 0}})
        view->ToggleLockWild(engine::Vector2(static_cast<float>(reel), static_cast<float>(row)), true);
    Spin();
    EXPECT_FALSE(spinCmd.isJobComplete()) << "the reels wait for the moves";
    EXPECT_EQ(watcher(), 0);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(ShownCells(), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {3, 1}, {4, 1}, {5, 0}}))
        << "the wild coming back stands left of the first reel";
    EXPECT_EQ(At(5, 0).foreground->sortingLayerName(), "Game4");
    EXPECT_EQ(At(0, 0).foreground->sprite(), wildArt);

    // Walked from the right: (5,0) first, then (4,1), (3,1) and (0,0), one a second.
    engine::Engine::RunFor(kDelay);
    // The starts fall at 1, 2, 3 and 4 seconds and each move takes 2, so at 1 second only the
    // first is playing.
    EXPECT_TRUE(At(5, 0).isPlaying());
    EXPECT_TRUE(At(5, 0).IsPlayClipName("3"));
    EXPECT_FALSE(At(4, 1).isPlaying());
    // At 3.25 seconds the first move, from 1 to 3, is over, while the second, from 2 to 4, is not.
    engine::Engine::RunFor(kShift + 0.25f);
    EXPECT_FALSE(Shown(5, 0)) << "a wild leaving the fifth reel's cell is hidden";
    EXPECT_TRUE(Shown(4, 1)) << "still moving";
    EXPECT_TRUE(At(4, 1).isPlaying());
    EXPECT_FALSE(spinCmd.isJobComplete());
    // This reaches 6.25 seconds, just past the last move's end at 4 + 2 = 6, when the command
    // completes.
    engine::Engine::RunFor(3 * kDelay);
    EXPECT_TRUE(spinCmd.isJobComplete());
    EXPECT_EQ(watcher(), 1) << "then the reels may stop";
    EXPECT_EQ(ShownCells(), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {4, 1}, {5, 1}}))
        << "reel 0 row 0, reels 3 and 4 of row 1: none vanished";
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(At(5, 1).foreground->sortingLayerName(), "Game2");
    EXPECT_EQ(At(1, 0).id(), FeatureProxy::WILD_ID);
    EXPECT_EQ(At(1, 0).foreground->sprite(), wildArt);
    // The console line counts reels and rows from 1: overlay column 4 is already reel 4 in that
    // count, while row 1 becomes row 2.
    EXPECT_EQ(view->ConsoleLine(), "locked wilds: reel 1 row 1, reel 4 row 2, reel 5 row 2");
    view->ResetAllSymbol();
    EXPECT_EQ(view->ConsoleLine(), "");
}

TEST_F(LockWildViewTest, ALockPhaseWithThreeNewWildsEndsOnlyAfterAllThree) {
    spins->screenSymbol.assign(kReels, std::vector<int32_t>(kRows, 5));
    // The record below holds no locked wilds, so the 2s at rows 0, 2 and 3 all count as new, which
    // gives 3.
    spins->screenSymbol[0] = {2, 5, 2, 2};
    FeatureExtendInfoForFreeGameResult record;
    record.wildPosition = Cells({}, kReels);
    features->SetCurrentRoundInfo(record);
    ASSERT_EQ(features->GetNewLockWildCount(), 3);
    afterScatter.DoReset();
    afterScatter.Execute(nullptr);
    EXPECT_EQ(ShownCells(), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 2}, {1, 3}}));
    for (int32_t row : {0, 2, 3}) EXPECT_TRUE(At(1, row).IsPlayClipName("2")) << row;
    // The 2 second clips are checked at 1.5 and at 2.5 seconds, either side of their end.
    engine::Engine::RunFor(kLock - 0.5f);
    EXPECT_FALSE(afterScatter.isJobComplete());
    engine::Engine::RunFor(1.0f);
    EXPECT_TRUE(afterScatter.isJobComplete());
    EXPECT_EQ(ShownCells(), (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 2}, {1, 3}}))
        << "locked wilds stay shown";
    EXPECT_FALSE(At(1, 0).IsPlayClipName("2"));

    // A round without new wilds goes on at once.
    spins->screenSymbol[0] = {5, 5, 5, 5};
    features->SetCurrentRoundInfo(record);
    afterScatter.DoReset();
    afterScatter.Execute(nullptr);
    EXPECT_TRUE(afterScatter.isJobComplete());
}

TEST_F(LockWildViewTest, ASlowReelsOverlayShowsThroughAndAWinOnALockedCellStepsItsOverlayAside) {
    Rounds(Cells({{2, 0}, {2, 3}}, kReels), {5, 5, 5, 5}, Cells({{3, 0}, {3, 3}}, kReels));
    view->ToggleLockWild(engine::Vector2(3, 0), true);
    view->ToggleLockWild(engine::Vector2(3, 3), true);
    // Only reel 3 is flagged, so of the two reels announced below only overlay column 4 turns half
    // transparent.
    reels->reelRollingInfo.needSlowMotion = {false, false, false, true, false};
    for (int32_t reel : {2, 3}) {
        reels->reelRollingInfo.curReelIndex = reel;
        bus->Broadcast(ReelEvent::ON_SINGLE_REEL_CAN_STOP);
    }
    EXPECT_FLOAT_EQ(At(4, 0).foreground->color.a, 0.5f);
    EXPECT_FLOAT_EQ(At(3, 0).foreground->color.a, 1.0f) << "reel 2 does not turn slowly";
    bus->Broadcast(ReelEvent::ON_SINGLE_REEL_STOP);
    EXPECT_FLOAT_EQ(At(4, 3).foreground->color.a, 1.0f);

    // The win position is a reel position: (3,3) hides cell (4,3), while (1,3) maps to (2,3),
    // which is not locked, and hides nothing.
    wins->winSymbolChangePos = engine::Vector2(3, 3);
    bus->Broadcast(WinEvent::ON_WIN_SYMBOL_SHOW);
    wins->winSymbolChangePos = engine::Vector2(1, 3);
    bus->Broadcast(WinEvent::ON_WIN_SYMBOL_SHOW);
    EXPECT_EQ(ShownCells(), (std::vector<std::pair<int32_t, int32_t>>{{4, 0}}))
        << "only the locked cell's overlay steps aside";
    bus->Broadcast(WinEvent::ON_CLEAR_WIN);
    EXPECT_EQ(ShownCells(), (std::vector<std::pair<int32_t, int32_t>>{{4, 0}, {4, 3}}));

    // Outside a free game no record is loaded: a win shown there touches no overlay.
    features->ResetProxy();
    bus->Broadcast(WinEvent::ON_WIN_SYMBOL_SHOW);
    bus->Broadcast(WinEvent::ON_CLEAR_WIN);
    EXPECT_EQ(ShownCells().size(), 2u);

    GlimmerakFreeCompleteFlowCmd complete;
    complete.Setup();
    complete.DoReset();
    complete.Execute(nullptr);
    EXPECT_TRUE(ShownCells().empty());
    EXPECT_FALSE(features->LockedWild());
    // The command is local to this test, so it is put to sleep here; TearDown only handles the two
    // fixture commands.
    complete.Sleep();
}

}  // namespace
