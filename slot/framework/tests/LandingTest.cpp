/*
 * Drives the landing effects of stopping reels from spin result to report: a command turns the
 * screen of symbol ids into marks per cell on the reel proxy, and the view plays a clip on the
 * marked cells as their reels stop. Command and view share one settings collection, which the
 * tests fill along with the result. A spin needs a fixed order: the request, the command's reset
 * and execution, the proxy's data event, then the event that hands the reels their result. The
 * tests then run the engine up to a given stop and compare clips, sounds, marks and completion
 * reports.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelHitEvent.h"
#include "slot/framework/tests/ReelSceneFixture.h"
#include "slot/framework/win/HitView.h"
#include "slot/framework/win/SymbolHitParseCmd.h"
#include "slot/framework/win/SymbolHitParseCmd_20Reel.h"

namespace LandingFixture {

struct HitWatcher {
    int completes = 0;
    void OnHitComplete() { ++completes; }
};

}  // namespace LandingFixture

// Ties the method to the event. AddListener is handed just the object, so this attribute is what
// leads the broadcast to OnHitComplete.
ENGINE_TYPE(LandingFixture::HitWatcher, "LandingFixture.HitWatcher") {
    type.Method("OnHitComplete", &LandingFixture::HitWatcher::OnHitComplete,
                {MessageListenerAttribute(Korvane::Slot::ReelHitEvent::ON_HIT_COMPLETE)});
}

using namespace ReelFixture;
using Korvane::Slot::HitSymbolView;
using Korvane::Slot::SymbolHitSetting;

namespace {

// Both ids lie outside the strips' 0 to 6 and differ from the screen's filler 1, so a cell matches
// only where a test writes one.
constexpr int32_t kSymbol = 8;
constexpr int32_t kWild = 9;

// Baseline that a test then adjusts: five reels checked, the wild accepted, one clip for all
// reels. The sounds carry the id, so id 8 gives "Hit8" and "End8".
SymbolHitSetting Landing(int32_t id, std::string clip) {
    SymbolHitSetting setting;
    setting.symbolID = id;
    setting.wildID = kWild;
    setting.canMatchWithWild = true;
    setting.CheckReels = std::vector<bool>(5, true);
    setting.SamePlayIDOnAllReel = true;
    setting.clipName = std::move(clip);
    setting.wildClipName = "WildLand";
    setting.endClipName = "LandEnd";
    setting.hitPlaySound = "Hit" + std::to_string(id);
    setting.endPlaySound = "End" + std::to_string(id);
    return setting;
}

// One landing as the view shows it: the cell under it, its id and its clip.
struct Shown {
    // x is the reel and y the row; both stay -1 when a symbol sits on no known cell.
    int32_t x, y, id;
    std::string clip;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) { *os << "(" << s.x << ", " << s.y << ") " << s.id << " " << s.clip; }

class LandingTest : public ReelSceneFixture {
protected:
    void SetUp() override {
        ReelSceneFixture::SetUp();
        std::vector<ReelStrip> strips(5, Strip({0, 1, 2, 3, 4, 5, 6}));
        result->initStrips = strips;
        result->spinStrips = strips;
        result->stops = {1, 1, 1, 1, 1};
        result->screen = std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(3, 1));
        BuildReels(5, 3);
        // Playing() recognises a cell by its position, so the reels must stand apart: at 2.4 a
        // step, reel 3 is at x 7.2.
        for (int32_t c = 0; c < 5; ++c)
            reels->singleReelViews[static_cast<size_t>(c)]->transform()->SetLocalPosition(
                engine::Vector3(2.4f * static_cast<float>(c), 0, 0));
        // Comes after the move, so that the recorded cell positions are those where the landings
        // will be placed.
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
        Shared<IListener>()->AddListener(&hits);

        collection = std::make_shared<Korvane::Slot::SymbolHitSettingCollection>();
        // LandEnd's 0.3 is why tests run 0.35 seconds before they expect the end clips to be over.
        collection->animatorController =
            StatesOf({{"Land", 0.5f}, {"WildLand", 0.5f}, {"LandEnd", 0.3f}, {"Land0", 1}, {"Land1", 1}, {"Land2", 1}});
        engine::GameObject* prefab = engine::GameObject::CreateTemplate("Hit");
        prefab->AddComponent<engine::SpriteRenderer>();
        prefab->AddComponent<engine::Animator>();
        auto* symbol = prefab->AddComponent<HitSymbolView>();
        symbol->foreground = prefab->GetComponent<engine::SpriteRenderer>();
        hitRoot = engine::GameObject::Create("HitView");
        // Inactive until its fields are set, so that the view wakes with its settings, prefab and
        // pool size in place.
        hitRoot->SetActive(false);
        view = hitRoot->AddComponent<Korvane::Slot::HitView>();
        view->symbolHitSettingCollection = collection;
        view->symbolPrefab = symbol;
        view->hitViewNumberInScene = 8;
        hitRoot->SetActive(true);
        engine::Engine::RunFrames(1);

        cmd = std::make_shared<Korvane::Slot::SymbolHitParseCmd>();
        cmd->Setup();
        // The same object as the view holds, so a test that replaces symbolHitSettings changes
        // both sides at once.
        cmd->symbolHitSettingCollection = collection;
    }
    void TearDown() override {
        cmd->Sleep();
        // The listener was given the address of a fixture member, so it has to be taken out before
        // the fixture is gone.
        Shared<IListener>()->RemoveListener(&hits);
        engine::Object::DestroyImmediate(hitRoot);
        ReelSceneFixture::TearDown();
    }
    // Requests a spin, plans the landings as the result arrives and hands the result to the reels.
    void SpinWithPlan() {
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        engine::Engine::RunFor(0.3f);
        cmd->DoReset();
        cmd->Execute(nullptr);
        Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
        ASSERT_TRUE(cmd->isJobComplete());
        Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
    }
    // Counts the stops in the watcher's log, which runs on over spins: a second spin needs
    // watcher.heard cleared first, or the old stops satisfy the wait at once. A failed assert
    // leaves this helper, not the test.
    void RunUntilStopped(size_t reels) {
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.Of("stop").size() >= reels; },
                                             engine::RunLimit::Seconds(10)));
    }
    // Turns the view's playing symbols into comparable values, in the view's own order, which the
    // vector comparisons therefore check too.
    std::vector<Shown> Playing() const {
        std::vector<Shown> shown;
        const auto& cells = watcher.reelProxy->allSymbols;
        for (const auto& ref : view->playingSymbols) {
            HitSymbolView* symbol = ref.Get();
            const engine::Vector3 at = symbol->transform()->position();
            Shown s{-1, -1, symbol->id(), ""};
            for (size_t x = 0; x < cells.size(); ++x)
                for (size_t y = 0; y < cells[x].size(); ++y)
                    if (cells[x][y].position.x == at.x && cells[x][y].position.y == at.y) {
                        s.x = static_cast<int32_t>(x);
                        s.y = static_cast<int32_t>(y);
                    }
            for (const char* clip : {"Land", "WildLand", "LandEnd", "Land0", "Land1", "Land2"})
                if (symbol->IsPlayClipName(clip)) s.clip = clip;
            shown.push_back(s);
        }
        return shown;
    }
    int Played(const std::string& name) const {
        return static_cast<int>(std::count(sound->played.begin(), sound->played.end(), name));
    }

    LandingFixture::HitWatcher hits;
    std::shared_ptr<Korvane::Slot::SymbolHitSettingCollection> collection;
    std::shared_ptr<Korvane::Slot::SymbolHitParseCmd> cmd;
    engine::GameObject* hitRoot = nullptr;
    Korvane::Slot::HitView* view = nullptr;
};

TEST_F(LandingTest, EachStoppingReelPlaysTheLandingsOfItsMarkedCellsAndNoneForAnEmptyOrUnknownSymbol) {
    SymbolHitSetting clipless = Landing(5, "");
    // Otherwise the wild on reel 2 would match this setting as well.
    clipless.canMatchWithWild = false;
    collection->symbolHitSettings = {Landing(kSymbol, "Land"), clipless};
    auto& screen = result->screen;
    screen[0][2] = kSymbol;
    screen[1][0] = kSymbol;
    screen[1][2] = kSymbol;  // two on one reel: each lands once
    screen[2][1] = kWild;
    screen[3][0] = 5;   // a setting without a clip
    screen[3][2] = -1;  // no symbol
    screen[4][1] = 7;   // no landing setting
    SpinWithPlan();
    // Reels 3 and 4 add nothing, so the last row serves for them too: for reel 4, min(4, 2) picks
    // row 2.
    const std::vector<std::vector<Shown>> afterStop = {
        {{0, 2, kSymbol, "Land"}},
        {{0, 2, kSymbol, "Land"}, {1, 0, kSymbol, "Land"}, {1, 2, kSymbol, "Land"}},
        {{0, 2, kSymbol, "Land"}, {1, 0, kSymbol, "Land"}, {1, 2, kSymbol, "Land"}, {2, 1, kWild, "WildLand"}},
    };
    for (size_t reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE(testing::Message() << "after reel " << reel << " stopped");
        RunUntilStopped(reel + 1);
        EXPECT_EQ(Playing(), afterStop[std::min(reel, afterStop.size() - 1)]);
    }
    // One sound a reel, not one a cell: reel 1 has two landings but adds one.
    EXPECT_EQ(Played("Hit8"), 3) << "the hit sound of reels 0, 1 and 2";
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    EXPECT_EQ(Playing().size(), 4u) << "landings hold on until the flow lets them end";

    Broadcast(Korvane::Slot::ReelHitEvent::ON_HIT_CAN_STOP);
    EXPECT_EQ(Played("End8"), 1);
    for (const Shown& s : Playing()) EXPECT_EQ(s.clip, "LandEnd");
    EXPECT_EQ(hits.completes, 0);
    engine::Engine::RunFor(0.35f);
    EXPECT_EQ(hits.completes, 1) << "one report once every end clip has played";
    EXPECT_TRUE(view->playingSymbols.empty());
    EXPECT_EQ(view->idleSymbols.size(), 8u);
    Broadcast(Korvane::Slot::ReelHitEvent::ON_HIT_CAN_STOP);
    EXPECT_EQ(hits.completes, 2) << "nothing playing: answered at once";
}

TEST_F(LandingTest, ThresholdsHoldLandingsBackAndABrokenChainEndsThoseAlreadyPlaying) {
    SymbolHitSetting held = Landing(kSymbol, "");
    // Clip names now come from hitPlayIDOnReel, one entry a reel, which is why clipName is empty
    // above.
    held.SamePlayIDOnAllReel = false;
    held.extraSetting = true;
    held.NumberToPlayHitAnimation = 3;
    for (int32_t r = 0; r < 5; ++r) held.hitPlayIDOnReel.push_back({"Land" + std::to_string(r), "", "", "", false, ""});
    collection->symbolHitSettings = {held};
    result->screen[0][0] = kSymbol;
    result->screen[1][1] = kSymbol;
    result->screen[2][2] = kSymbol;
    SpinWithPlan();
    RunUntilStopped(2);
    EXPECT_TRUE(Playing().empty()) << "two hits are below the threshold";
    RunUntilStopped(3);
    // The order is part of the check: the cell of the reel just stopped comes first, then back to
    // reel 0.
    EXPECT_EQ(Playing(),
              (std::vector<Shown>{{2, 2, kSymbol, "Land2"}, {1, 1, kSymbol, "Land2"}, {0, 0, kSymbol, "Land2"}}))
        << "the third starts all three, with reel 2's clips";
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    // The per-reel entries leave all names but the first empty, so the setting's LandEnd is not
    // played and the report needs no wait.
    Broadcast(Korvane::Slot::ReelHitEvent::ON_HIT_CAN_STOP);
    EXPECT_EQ(hits.completes, 1) << "no end clip: they end at once";

    // A chain that must be unbroken: the symbol and its wild land on reel 0, reel 1 has neither.
    SymbolHitSetting chain = Landing(kSymbol, "Land");
    chain.isSequence = true;
    chain.wildEndClipName = "LandEnd";
    collection->symbolHitSettings = {chain};
    result->screen = std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(3, 1));
    result->screen[0][0] = kWild;
    result->screen[0][1] = kSymbol;
    result->screen[2][0] = kSymbol;
    // Drops the first spin's stops so that RunUntilStopped counts from zero again.
    watcher.heard.clear();
    SpinWithPlan();
    // Reel 0 keeps the chain and reel 1 breaks it; the cancel mark then holds for the rest, even
    // reel 2, which has the symbol.
    EXPECT_EQ(watcher.reelProxy->symbolHitCancel[kSymbol], (std::vector<bool>{false, true, true, true, true}));
    RunUntilStopped(1);
    EXPECT_EQ(Playing(), (std::vector<Shown>{{0, 0, kWild, "WildLand"}, {0, 1, kSymbol, "Land"}}));
    RunUntilStopped(2);
    EXPECT_EQ(Playing(), (std::vector<Shown>{{0, 0, kWild, "LandEnd"}, {0, 1, kSymbol, "LandEnd"}}))
        << "the wild's landing ends with the symbol's";
    RunUntilStopped(3);
    for (const Shown& shown : Playing()) EXPECT_NE(shown.x, 2) << "reel 2's symbol comes after the break: no landing";
    engine::Engine::RunFor(0.35f);
    EXPECT_TRUE(Playing().empty());

    // A hit limit: the fourth matching cell is still marked, the fifth is not.
    SymbolHitSetting limited = Landing(kSymbol, "Land");
    limited.NumberOfMaxTrigger = 3;
    collection->symbolHitSettings = {limited};
    result->screen = std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(3, kSymbol));
    // allStops is not cleared with heard: 2 means that the second spin is over and a third may be
    // requested.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 2; }, engine::RunLimit::Seconds(10)));
    SpinWithPlan();
    const auto& marked = watcher.reelProxy->symbolHit[kSymbol];
    // Cells count reel by reel and by rising row: reel 0 takes three, and row 0 of reel 1 is the
    // fourth.
    EXPECT_EQ(marked[0], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(marked[1], (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marked[2], (std::vector<bool>{false, false, false}));
}

TEST_F(LandingTest, TheCancelCountEndsAChainThatCanNoLongerReachItAndSoundsGoWhereTheSettingSays) {
    SymbolHitSetting counted = Landing(kSymbol, "Land");
    counted.extraSetting = true;
    counted.NumberToCancelAnimation = 3;
    counted.overRideDampingSound = true;
    collection->symbolHitSettings = {counted};
    result->screen[0][1] = kSymbol;
    Korvane::Slot::ReelRollingInfo& info = watcher.reelProxy->reelRollingInfo;
    SpinWithPlan();
    // At reel 2, 1 hit and 2 reels left still make 3; at reel 3 they make 2.
    EXPECT_EQ(watcher.reelProxy->symbolHitCancel[kSymbol], (std::vector<bool>{false, false, false, true, true}));
    // The sound moves over rather than being copied, so the reel's entry in hitSounds stays empty.
    EXPECT_EQ(info.dampingSounds[0], "Hit8") << "the hit sound in place of the stop sound";
    EXPECT_EQ(info.hitSounds[0], "");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(10)));

    // A title whose every cell is a reel keeps one sound per cell, x + y x reels.
    auto cells = std::make_shared<Korvane::Slot::SymbolHitParseCmd_20Reel>();
    cells->Setup();
    cells->symbolHitSettingCollection = collection;
    collection->symbolHitSettings = {Landing(kSymbol, "Land")};
    result->screen[0][1] = 1;
    result->screen[1][2] = kSymbol;
    info.hitSounds.assign(15, "");
    // No Execute here: the reset and the broadcast are enough to complete the job.
    cells->DoReset();
    Broadcast("SpinProxyEvent.ON_SPIN_DATA_SETUP");
    EXPECT_TRUE(cells->isJobComplete());
    // x 1 and y 2 with 5 reels: 1 + 2 x 5 = 11.
    EXPECT_EQ(info.hitSounds[11], "Hit8");
    EXPECT_EQ(std::count(info.hitSounds.begin(), info.hitSounds.end(), "Hit8"), 1);
    // This command is not the fixture's, so TearDown does not put it to sleep.
    cells->Sleep();
}

// Two settings share reel 0 and differ in showWhileScatterTrigger, so one stop starts both
// landings and the trigger sorts them.
TEST_F(LandingTest, AFeatureTriggerEndsEveryLandingButThoseMeantToPlayOnThroughIt) {
    SymbolHitSetting scatter = Landing(kSymbol, "Land");
    scatter.showWhileScatterTrigger = true;
    SymbolHitSetting other = Landing(7, "Land");
    other.canMatchWithWild = false;
    collection->symbolHitSettings = {scatter, other};
    result->screen[0][0] = kSymbol;
    result->screen[0][1] = 7;
    SpinWithPlan();
    RunUntilStopped(1);
    ASSERT_EQ(Playing().size(), 2u);
    Broadcast("WinEvent.ON_SCATTER_TRIGGER");
    EXPECT_EQ(Playing(), (std::vector<Shown>{{0, 0, kSymbol, "Land"}}));
    // The ended landing goes straight back to the pool: 8 less the one still playing.
    EXPECT_EQ(view->idleSymbols.size(), 7u);
    EXPECT_EQ(hits.completes, 0) << "an abrupt end is no completion";
}

}  // namespace
