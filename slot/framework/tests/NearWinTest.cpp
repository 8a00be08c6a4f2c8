/*
 * Tests the anticipation shown when a win is still possible: which reels slow down, which sound
 * they get and which cells are darkened. The parser command reads the finished screen from the
 * spin result and writes a plan into the shared reel and win proxies; the reels then follow it as
 * they stop, and LuckyWinView masks cells of stopped reels. Each spin must go in order: spin
 * request, a short roll, Parse(), then ReelEvent::ON_SPIN_DATA_SETUP to let the reels stop. Sent
 * earlier, that last event could stop reels before a plan exists.
 */
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ReelSceneFixture.h"
#include "slot/framework/win/LuckyWinParserCmd.h"
#include "slot/framework/win/LuckyWinView.h"

#include <set>

using namespace ReelFixture;
using Korvane::Slot::GameType;
using Korvane::Slot::LuckyWinType;

namespace {

constexpr int32_t kScatter = 8;

using Screen5x3 = std::vector<std::vector<int32_t>>;

// A 5 x 3 screen of 1s with the scatter on the given cells (column, row).
Screen5x3 ScreenWith(std::initializer_list<std::pair<int32_t, int32_t>> scatters) {
    // The outer index is the column and the inner one the row, so {0, 1} puts the scatter in the
    // middle of the first reel. The filler 1 is neither the scatter 8 nor the wild 9 used below.
    Screen5x3 screen(5, std::vector<int32_t>(3, 1));
    for (auto [x, y] : scatters) screen[static_cast<size_t>(x)][static_cast<size_t>(y)] = kScatter;
    return screen;
}

// Turns flags into the set of their indices, so {false, false, true, true, false} becomes {2, 3}
// and a failed comparison names the reels.
std::set<int32_t> Flagged(const std::vector<bool>& flags) {
    std::set<int32_t> out;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) out.insert(static_cast<int32_t>(i));
    return out;
}

class NearWinTest : public ReelSceneFixture {
protected:
    void SetUp() override {
        ReelSceneFixture::SetUp();
        std::vector<ReelStrip> strips;
        for (int32_t c = 0; c < 5; ++c) strips.push_back(Strip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        result->initStrips = strips;
        result->spinStrips = strips;
        result->stops = {1, 2, 3, 4, 5};
        BuildReels(5, 3);
        // The reels report their cells here before any mask view exists. A view built later with
        // BuildMasks(false) depends on this one report.
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
        collection = std::make_shared<Korvane::Slot::LuckyWinSettingCollection>();
        // Each name carries its reel's index, so the test can tell that a slowed reel got its own
        // entry and not a neighbour's.
        collection->slowMotionSound = {"", "", "Slow2", "Slow3", "Slow4"};
        collection->hitSound = {"Hit0", "Hit1", "Hit2", "Hit3", "Hit4"};
        cmd = std::make_shared<Korvane::Slot::LuckyWinParserCmd>();
        cmd->Setup();
        cmd->luckyWinSettingCollection = collection;
        // The same symbol that the settings below watch.
        cmd->C1SymbolID = kScatter;
    }
    void TearDown() override {
        cmd->Sleep();
        if (maskRoot) engine::Object::DestroyImmediate(maskRoot);
        ReelSceneFixture::TearDown();
    }
    // The check as the spin model's data arrival runs it.
    void Parse() {
        // One command serves every spin of a test, so the state of the previous check is cleared
        // before it runs again.
        cmd->DoReset();
        cmd->Execute(nullptr);
        // This is the spin model's event, on which the check is made. The reels wait for
        // ReelEvent::ON_SPIN_DATA_SETUP instead, which tests send afterwards, so the plan is
        // complete before a reel can stop.
        Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
    }
    // With `askPositions` the reels report their cells again once the view is there; without it
    // the view comes after the reels' one set-up, as a free game's view does.
    Korvane::Slot::LuckyWinView* BuildMasks(bool askPositions = true) {
        engine::GameObject* prefab = engine::GameObject::CreateTemplate("Mask");
        prefab->AddComponent<engine::SpriteRenderer>();
        maskRoot = engine::GameObject::Create("LuckyWin");
        // Inactive until the prefab, sorting layer and setting are assigned, because the view uses
        // them once it is shown.
        maskRoot->SetActive(false);
        auto* view = maskRoot->AddComponent<Korvane::Slot::LuckyWinView>();
        view->maskPrefab = prefab;
        view->maskSortingLayerName = "Game3";
        view->setting = collection;
        maskRoot->SetActive(true);
        if (askPositions) Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
        return view;
    }
    // Which masks show, [reel][row].
    static std::vector<std::vector<bool>> Masks(const Korvane::Slot::LuckyWinView& view) {
        // Reads each mask's own active flag. A view whose masks were not built yields fewer rows
        // and so fails the comparison, even where every mask should be hidden.
        std::vector<std::vector<bool>> shown;
        for (const auto& reel : view.maskPool) {
            shown.emplace_back();
            for (const auto& mask : reel) shown.back().push_back(mask->activeSelf());
        }
        return shown;
    }

    std::shared_ptr<Korvane::Slot::LuckyWinSettingCollection> collection;
    std::shared_ptr<Korvane::Slot::LuckyWinParserCmd> cmd;
    engine::GameObject* maskRoot = nullptr;
};

TEST_F(NearWinTest, TheScreenDecidesBeforeTheStopWhichReelsSlowAndTheReelsThenSlowExactlyThose) {
    Korvane::Slot::LuckyWinSetting ways;
    ways.symbolID = kScatter;
    ways.wildSymboID = -1;
    // One threshold for each reel, met by the scatters on the reels before it; -1 means the reel
    // does not slow. Two scatters on reels 0 and 1 meet the 2 of reel 2, but not the 3 of reel 3.
    // A third on reel 2 makes reel 3 slow as well, while reel 4 still lacks its 4.
    ways.luckyWin_Reel = {-1, -1, 2, 3, 4};
    ways.Reel5SpeciaHit = 2;
    Korvane::Slot::LuckyWinSetting lines = ways;
    // For line games the number compared is how many lines are still alive, so a single live line
    // is enough from reel 2 on.
    lines.luckyWin_Reel = {-1, -1, 1, 1, 1};
    struct Case {
        const char* what;
        GameType type;
        LuckyWinType rule;
        Screen5x3 screen;
        bool maxTrigger;
        std::set<int32_t> slowed;
        // In every case here these are the slowed reels minus one: a reel is marked when the one
        // after it will slow, so slowed {2, 3} goes with masked {1, 2}.
        std::set<int32_t> masked;
        bool lastReelHit;
    } cases[] = {
        {"no scatter", GameType::WayGame, LuckyWinType::Count, ScreenWith({}), false, {}, {}, false},
        {"two scatters on the first two reels: reel 2 slows",
         GameType::WayGame,
         LuckyWinType::Count,
         ScreenWith({{0, 1}, {1, 0}}),
         false,
         {2},
         {1},
         false},
        {"a third on reel 2: reel 3 follows",
         GameType::WayGame,
         LuckyWinType::Count,
         ScreenWith({{0, 1}, {1, 0}, {2, 2}}),
         false,
         {2, 3},
         {1, 2},
         false},
        {"a scatter on the last reel only",
         GameType::WayGame,
         LuckyWinType::Count,
         ScreenWith({{4, 2}}),
         false,
         {},
         {},
         false},
        {"the last two reels complete the special hit",
         GameType::WayGame,
         LuckyWinType::Count,
         ScreenWith({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
         false,
         {2, 3, 4},
         {1, 2, 3},
         true},
        {"odds: 2 x 1 cells meet 2 at reel 2, reel 2 empty stops the chain",
         GameType::WayGame,
         LuckyWinType::Odds,
         ScreenWith({{0, 0}, {0, 2}, {1, 1}}),
         false,
         {2},
         {1},
         false},
        {"a maximum-trigger round never slows for the watched symbol",
         GameType::WayGame,
         LuckyWinType::Count,
         ScreenWith({{0, 1}, {1, 0}}),
         true,
         {},
         {},
         false},
        {"lines: the middle line alive on reels 0 and 1",
         GameType::LineGame,
         LuckyWinType::Odds,
         ScreenWith({{0, 1}, {1, 1}}),
         false,
         {2},
         {1},
         false},
        {"lines: the scatters on different lines keep none alive",
         GameType::LineGame,
         LuckyWinType::Odds,
         ScreenWith({{0, 1}, {1, 0}}),
         false,
         {},
         {},
         false},
        {"lines, count rule: no anticipation",
         GameType::LineGame,
         LuckyWinType::Count,
         ScreenWith({{0, 1}, {1, 1}}),
         false,
         {},
         {},
         false},
    };
    // Each line gives a row for each reel, so these are the three straight rows. Scatters at {0,
    // 1} and {1, 1} share the middle line; {0, 1} and {1, 0} share none.
    result->lines = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}};
    auto proxy = Shared<Korvane::Slot::LuckyWinProxy>();
    // A reference to the live plan, not a copy: it is read once after the check and again after
    // the stop, when it must be empty.
    Korvane::Slot::ReelRollingInfo& info = watcher.reelProxy->reelRollingInfo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        collection->gameType = c.type;
        collection->luckyWinType = c.rule;
        collection->luckyWinSetting = {c.type == GameType::LineGame ? lines : ways};
        result->screen = c.screen;
        result->maxTrigger = c.maxTrigger;
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        // The reels are already rolling when the check runs, as they would be while a reply is on
        // its way.
        engine::Engine::RunFor(0.3f);
        Parse();
        EXPECT_TRUE(cmd->isJobComplete());
        EXPECT_EQ(Flagged(info.needSlowMotion), c.slowed) << "planned before any reel stops";
        EXPECT_EQ(Flagged(proxy->needShowLuckyWinReel), c.masked);
        EXPECT_EQ(proxy->Reel5SpeciaHit, c.lastReelHit);
        for (int32_t reel : c.slowed)
            EXPECT_EQ(info.slowMotionSounds[static_cast<size_t>(reel)], "Slow" + std::to_string(reel));

        Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
        std::set<int32_t> slowing;
        // The watcher counts over all cases, so each spin's end is seen as a change from this
        // number.
        const int before = watcher.allStops;
        // Stepped one frame at a time because isSlowing holds only while a reel slows; the set
        // gathers every reel seen doing so. The frame limit turns reels that do not stop into a
        // failure at the assertion below.
        for (int frame = 0; frame < 1500 && watcher.allStops == before; ++frame) {
            engine::Engine::Tick();
            for (const auto& column : reels->singleReelViews)
                if (column->isSlowing) slowing.insert(column->index);
        }
        ASSERT_GT(watcher.allStops, before);
        EXPECT_EQ(slowing, c.slowed) << "the reels slow exactly where the plan says";
        EXPECT_TRUE(Flagged(info.needSlowMotion).empty()) << "the plan ends with the spin";
    }
}

TEST_F(NearWinTest, StoppedReelsDarkenExceptTheCellsThatMayStillWinAndAnEmergencyStopClearsEveryMask) {
    Korvane::Slot::LuckyWinSetting ways;
    ways.symbolID = kScatter;
    ways.wildSymboID = 9;
    ways.luckyWin_Reel = {-1, -1, 2, 3, 4};
    collection->gameType = GameType::WayGame;
    collection->luckyWinSetting = {ways};
    Korvane::Slot::LuckyWinView* view = BuildMasks();
    ASSERT_EQ(view->maskPool.size(), 5u);

    result->screen = ScreenWith({{0, 1}, {1, 0}});
    // Column 1 now holds 8, 1, 9 from top to bottom, so only its middle cell can be darkened.
    result->screen[1][2] = 9;  // the wild stays bright too
    Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.3f);
    Parse();
    Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return watcher.Of("stop").size() == 1; }, engine::RunLimit::Seconds(10)));
    EXPECT_EQ(Masks(*view), std::vector<std::vector<bool>>(5, std::vector<bool>(3, false)))
        << "reel 0: no anticipation yet";
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return watcher.Of("stop").size() == 2; }, engine::RunLimit::Seconds(10)));
    // Column 0 is 1, 8, 1, so its outer cells darken. Reel 0 gets its masks only now, when reel 1
    // has stopped and reel 2 is about to slow; the reels still spinning have none.
    const std::vector<std::vector<bool>> darkened = {
        {true, false, true}, {false, true, false}, {false, false, false}, {false, false, false}, {false, false, false}};
    EXPECT_EQ(Masks(*view), darkened) << "while reel 2 spins on";
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(10)));
    // Reel 2 stopped without a scatter, and once all reels are down no mask is left on any of
    // them.
    EXPECT_EQ(Masks(*view), std::vector<std::vector<bool>>(5, std::vector<bool>(3, false)));

    reels->enableEmgStop = true;
    Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.3f);
    Parse();
    Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
    // Stops add up over both spins: five from the first and two from this one make 7, the moment
    // at which the masks are up.
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return watcher.Of("stop").size() == 7; }, engine::RunLimit::Seconds(10)));
    EXPECT_EQ(Masks(*view), darkened);
    // Pressed only after the masks are shown, so the test covers clearing visible masks and not
    // merely leaving them out.
    Broadcast("UIEvent.ON_SPIN_DOWN");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 2; }, engine::RunLimit::Seconds(10)));
    EXPECT_EQ(Masks(*view), std::vector<std::vector<bool>>(5, std::vector<bool>(3, false))) << "no mask stays";
}

TEST_F(NearWinTest, AViewFirstShownAfterTheReelsWereSetUpBuildsItsMasksOnceAndHidden) {
    Korvane::Slot::LuckyWinView* view = BuildMasks(false);
    const std::vector<std::vector<bool>> hidden(5, std::vector<bool>(3, false));
    EXPECT_EQ(Masks(*view), hidden);
    maskRoot->SetActive(false);
    maskRoot->SetActive(true);
    // Hiding, showing and a fresh report of the cells are the occasions on which a view could
    // build its masks a second time.
    Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
    EXPECT_EQ(Masks(*view), hidden);
    // Five reels of three rows make 15; a second build would leave 30. Counting the children also
    // finds masks that are no longer in the pool.
    EXPECT_EQ(maskRoot->transform()->childCount(), 15) << "one mask a cell, however often it shows again";
}

}  // namespace
