/*
 * Checks Ilvanta's raised win cell and its expanding-wild layer. For the layer, a test writes
 * reel, lock or win data into the shared proxies, broadcasts the matching message and then reads
 * the view's objects; the data must be written first, because the messages carry only their names.
 * Clips move on only when a test runs the manual engine clock. The win cell's test needs no reels
 * or messages and calls the cell directly.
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
#include "slot/framework/tests/WinLayerBuilder.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ilvanta/ExpandWildCmd.h"
#include "slot/games/Ilvanta/ExpandingLockWildView.h"
#include "slot/games/Ilvanta/FeatureEvent.h"
#include "slot/games/Ilvanta/WinSymbol_200004.h"

namespace {

using namespace Korvane::Slot::Ilvanta;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::SymbolView;
using Korvane::Slot::WinEvent;
using Korvane::Slot::WinSymbolView;

class WinSymbol200004Test : public enginetest::EngineFixture {};

TEST_F(WinSymbol200004Test, AScatterIsRaisedOnceAboveItsCellAndPutBackExactlyForAnotherSymbol) {
    engine::GameObject* cell = engine::GameObject::Create("WinCell");
    auto* symbol = cell->AddComponent<WinSymbol_200004>();
    symbol->foreground = cell->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* bg = engine::GameObject::Create("Bg");
    bg->transform()->SetParent(cell->transform(), false);
    symbol->background = bg->AddComponent<engine::SpriteRenderer>();
    // Gives the background 10 and the foreground 11, the starting point of the orders expected
    // below.
    symbol->SetSortingOrder(10);
    symbol->Init();
    const auto orders = [&] {
        return std::pair(symbol->foreground->sortingOrder(), symbol->background->sortingOrder());
    };

    symbol->SetSymbolID(1);
    // The raise keeps 11 as lastOrder and passes 11 - 1 + 100 = 110, so the background draws at
    // 110 and the foreground at 111.
    EXPECT_EQ(orders(), std::pair(111, 110));
    symbol->SetSymbolID(1);
    EXPECT_EQ(orders(), std::pair(111, 110)) << "a second scatter in a row raises nothing more";
    symbol->SetSymbolID(4);
    EXPECT_EQ(orders(), std::pair(11, 10)) << "back where the layout put it";
    symbol->SetSymbolID(4);
    EXPECT_EQ(orders(), std::pair(11, 10));

    // The win layer puts a stopped cell back to its own order; the scatter shown there again
    // is raised again, and a cell laid out anew keeps its new order.
    symbol->SetSymbolID(1);
    // The reset leaves lastOrder at 11 while the foreground no longer stands at 111, so the cell
    // does not count as raised and the next scatter raises it afresh.
    symbol->ResetSortingOrder();
    symbol->SetSymbolID(1);
    EXPECT_EQ(orders(), std::pair(111, 110));
    symbol->SetSortingOrder(20);
    // The foreground stands at 21, not at the raised 111, so leaving the scatter only forgets
    // lastOrder; restoring it would undo the new layout.
    symbol->SetSymbolID(-1);
    EXPECT_EQ(orders(), std::pair(21, 20));
    engine::Object::DestroyImmediate(cell);
}

constexpr int32_t kReels = 5;
constexpr int32_t kRows = 3;
constexpr int32_t kWild = 0;

// A symbol template with an animator: the butterfly hit, and each butterfly of a pass-by.
SymbolView* Butterfly(engine::GameObject* object) {
    object->AddComponent<engine::Animator>();
    auto* butterfly = object->AddComponent<SymbolView>();
    butterfly->foreground = object->AddComponent<engine::SpriteRenderer>();
    return butterfly;
}

// Ilvanta's reels of 5 x 3 cells, their lock record and the expanding-wild layer over them,
// registered with its mediator, on the manual engine clock.
class ExpandingLockWildViewTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::SortingLayer::SetLayers({"Default", "Game1", "Game2", "Game4", "Game5"});
        // These are the instances the view's mediator and the command work with, so what a test
        // writes here is what they read.
        reels = Shared<Korvane::Slot::ReelProxy>();
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        LayOut(0);

        root = engine::GameObject::Create("ExpandingLockWild");
        // The object stays inactive until its prefabs and controller are set, since the layer
        // builds and registers itself as it comes on screen.
        root->SetActive(false);
        view = root->AddComponent<ExpandingLockWildView>();
        view->symbolPrefab = WinLayerFixture::WinCellTemplate();
        view->butterflyHitPrefab = Butterfly(engine::GameObject::CreateTemplate("Hit"));
        engine::GameObject* passBy = engine::GameObject::CreateTemplate("PassBy");
        auto* pair = passBy->AddComponent<ButterflyPassByView>();
        for (auto* wing : {&pair->left, &pair->right}) {
            engine::GameObject* object = engine::GameObject::Create("Wing");
            object->transform()->SetParent(passBy->transform(), false);
            *wing = Butterfly(object);
        }
        view->butterflyPassByPrefab = pair;
        // The clock steps in the tests rest on these lengths: Expansion lasts 1 second, so a run
        // of 0.75 ends inside it and a total of 1.25 ends past it.
        view->animatorController = ReelFixture::StatesOf(
            {{"Expansion", 1.0f}, {"ExpansionWild", 1.2f}, {"WildButterflyHit", 0.8f}, {"WildButterflyLight", 0.6f}});
        root->SetActive(true);
        Lock({0, 0, 0, 0, 0});
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    }
    void TearDown() override {
        // The command and the scene go before the proxies and the bus are released, so neither is
        // still at work on them.
        expand.Sleep();
        if (root) engine::Object::DestroyImmediate(root);
        reels.reset();
        features.reset();
        wins.reset();
        bus.reset();
        engine::SortingLayer::Reset();
        SlotSceneFixture::TearDown();
    }

    // Reel r's cells 2 apart from x = `shift`, rows 1.5 apart, sorted by reel and row.
    void LayOut(float shift) {
        // Starting from empty reels lets a second layout replace the cells instead of adding rows.
        // With a shift of 30, reel 2's row 1 stands at (34, -1.5) with the order 30 + 20 + 1 = 51.
        reels->allSymbols.assign(kReels, {});
        for (int32_t r = 0; r < kReels; ++r)
            for (int32_t row = 0; row < kRows; ++row)
                reels->allSymbols[static_cast<size_t>(r)].push_back(
                    {engine::Vector2(shift + 2.0f * static_cast<float>(r), -1.5f * static_cast<float>(row)), "Game1",
                     static_cast<int32_t>(shift) + 10 * r + row});
    }
    // Puts the record straight into the proxy, without the parse command or its broadcast; the
    // layer sees it at the next message that makes it look at the locks.
    void Lock(std::vector<int32_t> lockColumn) {
        FeatureExtendInfoForFreeGameResult record;
        record.lockColumn = std::move(lockColumn);
        features->SetCurrentRoundInfo(record);
    }
    void ReelMessage(const char* message, int32_t reel) {
        // The message names no reel, so the index has to be in place before the broadcast.
        reels->reelRollingInfo.curReelIndex = reel;
        bus->Broadcast(message);
    }
    void Appear(int32_t reel, int32_t symbol) {
        // The proxy carries an appearance as a vector: x is the reel and y the symbol id.
        reels->symbolAppearInfo = engine::Vector2(static_cast<float>(reel), static_cast<float>(symbol));
        bus->Broadcast(ReelEvent::ON_SYMBOL_APPEAR);
    }
    WinSymbolView& Wild(int32_t reel) const { return *view->symbolViews[static_cast<size_t>(reel)]; }
    SymbolView& Hit(int32_t reel) const { return *view->ins_butterflyHits[static_cast<size_t>(reel)]; }
    ButterflyPassByView& PassBy(int32_t reel) const { return *view->ins_butterflyPassBys[static_cast<size_t>(reel)]; }
    static bool Shown(const engine::Component& part) { return part.gameObject()->activeSelf(); }

    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    engine::GameObject* root = nullptr;
    engine::Ref<ExpandingLockWildView> view;
    ExpandWildCmd expand;
};

TEST_F(ExpandingLockWildViewTest, TheCopiesAreBuiltOncePerReelPlusOnePassByAndLaidOutAgainOnTheNextSetUp) {
    ASSERT_EQ(view->symbolViews.size(), 5u);
    ASSERT_EQ(view->ins_butterflyHits.size(), 5u);
    ASSERT_EQ(view->ins_butterflyPassBys.size(), 6u);
    // Five wilds, five hits and six pass-bys make 16 children.
    EXPECT_EQ(root->transform()->childCount(), 16);
    // The addresses of a few copies are kept to show that later set-ups move these same objects
    // and do not build equal ones.
    const std::vector<engine::Component*> built = {&Wild(0), &Wild(4), &Hit(2), &PassBy(5)};

    // The shift of 0 repeats the fixture's own layout, and 30 then moves every position and
    // sorting order.
    for (const float shift : {0.0f, 30.0f}) {
        SCOPED_TRACE(shift);
        LayOut(shift);
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        EXPECT_EQ(root->transform()->childCount(), 16) << "copies are reused";
        EXPECT_EQ((std::vector<engine::Component*>{&Wild(0), &Wild(4), &Hit(2), &PassBy(5)}), built);
        const auto o = static_cast<int32_t>(shift);
        for (int32_t r = 0; r < kReels; ++r) {
            const float x = shift + 2.0f * static_cast<float>(r);
            EXPECT_FALSE(Shown(Wild(r)));
            // Orders are counted from the reel's top cell: for reel 2 at shift 30 that cell has
            // 50, so the wild's foreground is at 151, its background at 150 and the hit at 200.
            EXPECT_EQ(Wild(r).foreground->sortingOrder(), o + 10 * r + 101);
            EXPECT_EQ(Wild(r).background->sortingOrder(), o + 10 * r + 100);
            EXPECT_EQ(Wild(r).background->sortingLayerName(), "Game1");
            EXPECT_FLOAT_EQ(Wild(r).transform()->position().x, x);
            EXPECT_FALSE(Shown(Hit(r)));
            EXPECT_EQ(Hit(r).foreground->sortingOrder(), o + 10 * r + 150);
            EXPECT_FLOAT_EQ(Hit(r).transform()->position().x, x);
            EXPECT_FLOAT_EQ(PassBy(r).transform()->position().x, x);
            EXPECT_EQ(PassBy(r).left->foreground->sortingLayerName(), "Game4");
        }
        // The last reel stands at shift + 8, and the extra pass-by one reel width of 2 further on.
        EXPECT_FLOAT_EQ(PassBy(5).transform()->position().x, shift + 10.0f) << "one reel right of the last";
        EXPECT_FALSE(Shown(PassBy(5)));
        EXPECT_EQ(Hit(0).animatorController, view->animatorController);
    }
}

TEST_F(ExpandingLockWildViewTest, TheFreeScenesLayerLaysItselfOutWhenItComesOnScreenAndLeavesNoWildBehind) {
    // The reels are set up while the free scene is off screen.
    root->SetActive(false);
    LayOut(30);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    // The 0 is left from the fixture's layout, made while the layer was still on screen.
    EXPECT_FLOAT_EQ(Wild(0).transform()->position().x, 0.0f) << "nothing heard off screen";
    root->SetActive(true);
    EXPECT_FLOAT_EQ(Wild(0).transform()->position().x, 30.0f) << "laid out as it comes on screen";
    EXPECT_FLOAT_EQ(PassBy(5).transform()->position().x, 40.0f);

    const auto shown = [&] {
        std::vector<std::string> lines;
        view->AppendConsoleLines(lines);
        return lines;
    };
    EXPECT_TRUE(shown().empty());
    // Reel 5 locks in this round, so it is missing from the list at the spin start and joins it
    // only when its expansion is announced.
    Lock({2, 0, 2, 0, 1});
    bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_EQ(shown(), std::vector<std::string>{"expanded wilds: reel 1, reel 3"});
    // The index counts from 0 and the console lines from 1, so 4 is shown as reel 5.
    features->expandIndex = 4;
    bus->Broadcast(FeatureEvent::ON_NEW_EXPAND_WILD);
    EXPECT_EQ(shown(), std::vector<std::string>{"expanded wilds: reel 1, reel 3, reel 5 (expanding)"});
    // Longer than the 1 second of the Expansion clip, so the line loses its "(expanding)".
    engine::Engine::RunFor(1.5f);
    EXPECT_EQ(shown(), std::vector<std::string>{"expanded wilds: reel 1, reel 3, reel 5"});

    // The free game is over: the next one starts on bare reels.
    root->SetActive(false);
    root->SetActive(true);
    for (int32_t r = 0; r < kReels; ++r) EXPECT_FALSE(Shown(Wild(r))) << r;
    EXPECT_TRUE(shown().empty());
}

TEST_F(ExpandingLockWildViewTest,
       AnExpandedReelShowsItsWildFromTheSpinStartAndAReelLockingNowGetsTheButterflyAsItStops) {
    // One reel of each kind: reel 0 expanded earlier, reel 1 locks now and the others are free.
    Lock({2, 1, 0, 0, 0});
    bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_TRUE(Shown(Wild(0)));
    EXPECT_FALSE(Wild(0).foreground->enabled()) << "only the background covers the spinning reel";
    for (int32_t r = 1; r < kReels; ++r) EXPECT_FALSE(Shown(Wild(r))) << r;

    reels->reelRollingInfo.needSlowMotion = {true, false, false, false, false};
    ReelMessage(ReelEvent::ON_SINGLE_REEL_CAN_STOP, 0);
    EXPECT_FLOAT_EQ(Wild(0).background->color.a, 0.5f) << "the slow reel shows through";
    ReelMessage(ReelEvent::ON_SINGLE_REEL_STOP, 0);
    EXPECT_FLOAT_EQ(Wild(0).background->color.a, 1.0f);
    // The hit belongs to a reel that locks in this round; reel 0 was expanded before, so its stop
    // brings none.
    EXPECT_FALSE(Shown(Hit(0)));

    ReelMessage(ReelEvent::ON_SINGLE_REEL_CAN_STOP, 1);
    EXPECT_FLOAT_EQ(Wild(1).background->color.a, 1.0f) << "no slow motion there";
    ReelMessage(ReelEvent::ON_SINGLE_REEL_STOP, 1);
    EXPECT_TRUE(Shown(Hit(1)));
    EXPECT_TRUE(Hit(1).IsPlayClipName("WildButterflyHit"));
    // Reel 2 is free, so its stop shows no butterfly either.
    ReelMessage(ReelEvent::ON_SINGLE_REEL_STOP, 2);
    EXPECT_FALSE(Shown(Hit(2)));
}

TEST_F(ExpandingLockWildViewTest, TheButterfliesPassByOnceOnTheSymbolThatFollowsTwoWildsInARow) {
    constexpr int32_t kSpinStart = -1;
    // Appearances are counted from 0. In the run of four wilds the third one sends the butterflies
    // and the fourth does not send them again. In the new-spin case, the 5 at index 3 would send
    // them if the two wilds before the spin start still counted.
    const struct {
        const char* name;
        int32_t reel;
        std::vector<int32_t> symbols;
        std::vector<size_t> passBys;  // the appearances that send the butterflies down
    } cases[] = {
        {"two wilds, then another symbol", 2, {kWild, kWild, 5}, {2}},
        {"four wilds in a row", 2, {kWild, kWild, kWild, kWild}, {2}},
        {"the run is broken", 3, {kWild, 5, kWild, 5, kWild}, {}},
        {"a new spin starts the count again", 2, {kWild, kWild, kSpinStart, 5, kWild}, {}},
        {"two runs", 1, {kWild, kWild, 4, kWild, kWild, 6}, {2, 5}},
        {"a reel expanded before", 0, {kWild, kWild, 5}, {}},
    };
    // Only reel 0 is expanded, for the last case; the other cases use free reels.
    Lock({2, 0, 0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so each begins with a spin start to clear the counts left by
        // the one before.
        bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
        std::vector<size_t> passBys;
        for (size_t i = 0; i < c.symbols.size(); ++i) {
            // Hidden before every step, so a pass-by found shown was started by this very
            // appearance and not by an earlier one.
            PassBy(c.reel).Hide();
            if (c.symbols[i] == kSpinStart)
                bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
            else
                Appear(c.reel, c.symbols[i]);
            if (Shown(PassBy(c.reel))) {
                passBys.push_back(i);
                EXPECT_TRUE(PassBy(c.reel).left->IsPlayClipName("WildButterflyLight"));
                EXPECT_TRUE(PassBy(c.reel).right->IsPlayClipName("WildButterflyLight"));
            }
        }
        EXPECT_EQ(passBys, c.passBys);
    }
}

TEST_F(ExpandingLockWildViewTest, AnExpansionPlaysItsClipAndItsEndLetsTheExpansionStateGoOn) {
    // The command finds the reel to expand from the lock value 1, here reel 2.
    Lock({0, 0, 1, 0, 0});
    expand.Setup();
    expand.DoReset();
    expand.Execute(nullptr);
    EXPECT_TRUE(Shown(Wild(2)));
    EXPECT_TRUE(Wild(2).foreground->enabled());
    EXPECT_TRUE(Wild(2).IsPlayClipName("Expansion"));
    engine::Engine::RunFor(0.75);
    EXPECT_FALSE(expand.isJobComplete()) << "the state waits for the clip";
    engine::Engine::RunFor(0.5);
    EXPECT_TRUE(expand.isJobComplete());
    EXPECT_FALSE(Wild(2).isPlaying()) << "the clip stops at its end";
    EXPECT_TRUE(Shown(Wild(2))) << "the reel stays covered";

    // A wild that cannot play is reported, and the state still goes on.
    view->animatorController = nullptr;
    // The copies hold a controller of their own, given to them at set-up, so the layout has to run
    // again before they lose it.
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    Lock({0, 0, 0, 1, 0});
    expand.DoReset();
    expand.Execute(nullptr);
    // The clock has not been run since Execute: without a clip to wait for, the job completes at
    // once.
    EXPECT_TRUE(expand.isJobComplete());
    EXPECT_TRUE(log.Contains("no expanding wild can play", engine::LogLevel::Error));

    // A layer that has left its mediator hears nothing.
    root->SetActive(false);
    Lock({2, 0, 0, 0, 0});
    bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_FALSE(Shown(Wild(0)));
    root->SetActive(true);
    // The first spin start was missed while the layer was off screen, so it is sent again.
    bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_TRUE(Shown(Wild(0))) << "and hears again once enabled";
}

TEST_F(ExpandingLockWildViewTest, WinsOnALockedReelSwitchItsWildToTheShowWinLayerAndClearPutsItBack) {
    // With the win below on reels 0 and 1, each case is covered: reel 0 is locked and wins, reel 1
    // wins without a lock, and reel 2 locks without a win.
    Lock({2, 0, 1, 0, 0});
    bus->Broadcast(ReelEvent::ON_REEL_START_ROLLING);
    ReelMessage(ReelEvent::ON_SINGLE_REEL_STOP, 2);
    Korvane::Slot::WinInfo win;
    for (int32_t r = 0; r < 2; ++r)
        win.winSymbolPos.push_back({kWild, engine::Vector2(static_cast<float>(r), 1), true});
    wins->winParseData = Korvane::Slot::WinParseData{{win}};
    wins->haveWin = true;

    bus->Broadcast(WinEvent::ON_SHOW_WIN);
    EXPECT_TRUE(Wild(0).foreground->enabled());
    EXPECT_EQ(Wild(0).foreground->sortingLayerName(), "Game5");
    EXPECT_TRUE(Wild(0).IsPlayClipName("ExpansionWild"));
    EXPECT_EQ(Wild(2).foreground->sortingLayerName(), "Game1") << "no win touches reel 2";
    EXPECT_FALSE(Shown(Wild(1))) << "reel 1 is not locked";

    bus->Broadcast(WinEvent::ON_CLEAR_WIN);
    // The cleared wild rests on Game2, not on the Game1 it was laid out with, and only its
    // background goes on covering the reel.
    EXPECT_EQ(Wild(0).foreground->sortingLayerName(), "Game2");
    EXPECT_FALSE(Wild(0).foreground->enabled());
    EXPECT_FALSE(Wild(0).isPlaying());
    EXPECT_FALSE(Shown(Hit(0)));
    EXPECT_TRUE(Shown(Wild(0))) << "the reel stays covered";

    // The recurring display raises the wild again after a clear, from the same win data.
    bus->Broadcast(WinEvent::ON_SHOW_WIN_RECURRING);
    EXPECT_EQ(Wild(0).foreground->sortingLayerName(), "Game5");
    EXPECT_EQ(Wild(3).foreground->sortingLayerName(), "Game1") << "a wild off screen keeps its layer";
}

}  // namespace
