/*
 * Drives Hesperyn's free-game views with broadcasts and a manual clock, and checks what they show,
 * which sounds they ask for and when they report back. The fixture shares one feature proxy, reel
 * proxy and bus with the views. A test puts a round record in the proxy, broadcasts the event that
 * makes a view read it, then runs the engine until a report arrives. Reports come in through the
 * listener methods registered at the end. Reports and sounds pile up until taken, so a wait for a
 * report must start from an empty list.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/tests/TestHosts.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/UITextBoardLabel.h"
#include "slot/games/Hesperyn/ExtraRoundBoardGroup.h"
#include "slot/games/Hesperyn/FeatureEvent.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/FreeBoardGroup_200019.h"
#include "slot/games/Hesperyn/FreeBoardView_200019.h"
#include "slot/games/Hesperyn/LockWildView.h"
#include "slot/games/Hesperyn/NextRoundCountView.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Korvane::Slot::Hesperyn;

// The sounds and music asked for, by name.
struct NamedSounds : Korvane::SoundService {
    std::vector<std::string> played;
    std::shared_ptr<SoundBehavior> PlayFX(const std::string& name, Sound::Channel) override {
        played.push_back(name);
        return nullSoundBehavior;
    }
    std::shared_ptr<SoundBehavior> PlayBGM(const std::string& name) override {
        // The prefix tells music from effects in the one list, so a test can check the order
        // across both.
        played.push_back("music " + name);
        return nullSoundBehavior;
    }
    void StopFX(const std::string&, Sound::Channel) override {}
};

// When the views' reports arrive, in engine seconds.
struct ViewReports {
    std::vector<std::string> heard;
    void Note(const std::string& what) {
        // Sixteen bytes are ample for a test's few seconds, as in "1.80"; snprintf would cut a
        // longer text, not overrun.
        char at[16];
        std::snprintf(at, sizeof(at), "%.2f", engine::Time::time());
        heard.push_back(what + " at " + at);
    }
    void OnMoveComplete() { Note("moved"); }
    void OnScattersAdded() { Note("added"); }
    void OnStartBoard() { Note("start board done"); }
    void OnClick() { Note("click"); }
};

// Hesperyn's free-game views over reels of 5 x 3 cells, cell (reel, row) at (2 reel, -row).
class HesperynViewsTest : public slottest::SpinModelFixture {
protected:
    // Swaps the framework's board mediator for this game's, so a view that asks for the general
    // type gets the Hesperyn one.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.FreeBoardViewMediator</bind>"
               "<to>Korvane.Slot.Hesperyn.FreeBoardViewMediator_200019</to></BindMap>\n";
    }
    void SetUp() override {
        SpinModelFixture::SetUp();
        // One frame is 0.01 seconds, so the 0.03 tolerances in the tests allow three frames.
        engine::Engine::UseManualClock(1.0f / 100);
        // The layer list belongs to the engine, not to this fixture, so TearDown has to reset it.
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game7"});
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        reels->allSymbols.assign(5, {});
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 3; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back(
                    {{2.0f * static_cast<float>(reel), -static_cast<float>(row)}, "Game2", 0});
        bus = Shared<IListener>();
        bus->AddListener(&reports);
    }
    void TearDown() override {
        // The hosts go first, while bus and proxies still exist, because a view stopped in
        // mid-slide still sends its report.
        slottest::DestroyHosts(hosts);
        bus->RemoveListener(&reports);
        features.reset();
        reels.reset();
        bus.reset();
        engine::SortingLayer::Reset();
        SpinModelFixture::TearDown();
    }
    engine::GameObject* Host(const std::string& name, engine::GameObject* parent = nullptr) {
        return slottest::Host(hosts, name, parent);
    }
    // Fields not set here keep the record's defaults. Tests follow this with the event that makes
    // a view read the record.
    void Bout(int32_t bout, int32_t collected = 0) {
        FeatureExtendInfoForFreeGameResult record;
        record.currentBout = bout;
        record.nextBoutSpinTime = collected;
        features->SetCurrentRoundInfo(record);
    }
    // The lock-wild layer, its wilds made from the reel layout.
    LockWildView* BuildLockWilds() {
        engine::GameObject* wild = Host("Wild");
        wild->SetActive(false);
        wild->AddComponent<engine::SpriteRenderer>();
        wild->AddComponent<engine::Animator>();
        engine::GameObject* host = Host("LockWilds");
        // The host is inactive while it is put together, so the view wakes with its template and
        // mask already in place.
        host->SetActive(false);
        auto* view = host->AddComponent<LockWildView>();
        view->symbolView = wild;
        view->wildMask = Host("Mask", host);
        host->SetActive(true);
        // Set after activation, because waking is when a view is given its own sound service,
        // which would replace this one. The broadcast then makes the wilds from the reel cells
        // filled in SetUp.
        view->soundService = sounds;
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        return view;
    }
    static std::vector<bool> Shown(const LockWildView& view) {
        return {view.IsShown(0), view.IsShown(1), view.IsShown(2)};
    }
    static float X(const LockWildView& view, int32_t wild) {
        return view.lockWild[static_cast<size_t>(wild)]->transform()->position().x;
    }
    // The next-bout counter with its label; scatters fly to (10, 5).
    NextRoundCountView* BuildCounter() {
        engine::GameObject* scatter = Host("Scatter");
        scatter->SetActive(false);
        auto* symbol = scatter->AddComponent<Korvane::Slot::SymbolView>();
        symbol->foreground = scatter->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* host = Host("NextRoundCount");
        // Inactive until label, scatter template and target are set, for the same reason as the
        // lock-wild host.
        host->SetActive(false);
        auto* view = host->AddComponent<NextRoundCountView>();
        view->nextRoundLabel = slottest::TextLabel(host, "Count");
        view->symbolView = symbol;
        engine::GameObject* target = Host("Target", host);
        target->transform()->SetPosition({10, 5, 0});
        view->scatterFlyTargetPos = target->transform();
        host->SetActive(true);
        view->soundService = sounds;
        return view;
    }
    // Takes the reports and leaves the list empty, so that an old report cannot end the next wait
    // at once.
    std::vector<std::string> Heard() { return std::exchange(reports.heard, {}); }
    // Likewise for sounds: a check sees only what was asked for since the last call.
    std::vector<std::string> Played() { return std::exchange(sounds->played, {}); }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<NamedSounds> sounds = std::make_shared<NamedSounds>();
    ViewReports reports;
    std::vector<engine::GameObject*> hosts;
};

TEST_F(HesperynViewsTest, TheLockWildsStandOverTheirReelsBoutByBoutAndEachNewOneSlidesInFromOneThere) {
    LockWildView* view = BuildLockWilds();
    ASSERT_EQ(view->lockWild.size(), 3u);
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("wild " + std::to_string(k));
        EXPECT_EQ(X(*view, k), 2.0f * static_cast<float>(k + 1)) << "over the top cell of reel k + 1";
        EXPECT_EQ(view->lockWild[static_cast<size_t>(k)]->transform()->position().y, 0.0f);
        auto* sprite = view->lockWild[static_cast<size_t>(k)]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sprite->sortingLayerName(), "Game2");
        // All three share one layer, so the order decides the overlap: wild 1 with 210 is in
        // front, then wild 2 with 205, then wild 0 with 200.
        EXPECT_EQ(sprite->sortingOrder(), (std::vector<int32_t>{200, 210, 205})[static_cast<size_t>(k)]);
    }
    const engine::Animator* first = view->lockWild[0].Get();
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    EXPECT_EQ(view->lockWild[0].Get(), first) << "a second layout makes no new wilds";

    // Bout 1: nothing with the data; wild 0 once the first wins are shown.
    Bout(1);
    bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    EXPECT_EQ(Shown(*view), (std::vector<bool>{false, false, false}));
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN);
    EXPECT_EQ(Shown(*view), (std::vector<bool>{true, false, false}));
    std::vector<std::string> console;
    view->AppendConsoleLines(console);
    // Wild k stands over reel index k + 1 and the console counts reels from 1, so wild 0 reads as
    // reel 2.
    EXPECT_EQ(console, std::vector<std::string>{"lock wild: over reel 2"});

    // Bout 2's first spin: wild 2 starts at wild 0 and slides to reel 3 in 0.8 seconds; the move
    // ends 1 second after the slide.
    struct Move {
        // moving is the wild's index, from and to are x positions. {2, 2, 2, 6} slides wild 2 from
        // wild 0's place at x 2 to x 6; {3, 1, 6, 4} slides wild 1 from wild 2's place at x 6 back
        // to x 4.
        int32_t bout, moving, from, to;
        std::vector<bool> shown;
        const char* console;
    };
    for (const Move& move : {Move{2, 2, 2, 6, {true, false, true}, "lock wilds: over reels 2 and 4"},
                             Move{3, 1, 6, 4, {true, true, true}, "lock wilds: over reels 2, 3 and 4"}}) {
        SCOPED_TRACE("bout " + std::to_string(move.bout));
        Bout(move.bout);
        bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
        // The data event alone shows the new wild; the slide has not been asked for yet.
        EXPECT_EQ(Shown(*view), move.shown);
        const float start = engine::Time::time();
        bus->Broadcast(FeatureEvent::ON_LOCKWILD_MOVE_START);
        // No frame has run since the broadcast, so the jump to the start place, the mask and the
        // sound must all happen inside the handler.
        EXPECT_EQ(X(*view, move.moving), static_cast<float>(move.from));
        EXPECT_TRUE(view->wildMask->activeSelf());
        EXPECT_EQ(Played(), std::vector<std::string>{"Sound_FreeWILDMove"});
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return !reports.heard.empty(); }, engine::RunLimit::Seconds(3)));
        // 0.8 seconds of slide and 1 second of rest before the report.
        EXPECT_NEAR(engine::Time::time() - start, 1.8f, 0.03f);
        EXPECT_EQ(X(*view, move.moving), static_cast<float>(move.to));
        EXPECT_FALSE(view->wildMask->activeSelf());
        // Dropped so that the next bout's wait does not end on this bout's report.
        Heard();
        console.clear();
        view->AppendConsoleLines(console);
        EXPECT_EQ(console, std::vector<std::string>{move.console});
    }

    // The free game's end hides them; the next free game shows them bout by bout again.
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE);
    EXPECT_EQ(Shown(*view), (std::vector<bool>{false, false, false}));
    Bout(1);
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN);
    EXPECT_EQ(Shown(*view), (std::vector<bool>{true, false, false}));
}

TEST_F(HesperynViewsTest, AMoveTheLayerCannotPlayStillEndsAndABoutOutOfDefineIsLogged) {
    LockWildView* view = BuildLockWilds();
    // Bout 1 has no wild to slide in and bout 4 lies beyond the three bouts. Each must still
    // report exactly once, or the spin waiting for the move would never go on.
    for (int32_t bout : {1, 4}) {
        SCOPED_TRACE(bout);
        view->MoveLockWild(bout);
        EXPECT_EQ(Heard().size(), 1u) << "the waiting spin goes on";
    }
    EXPECT_TRUE(log.Contains("[LockWildView] currentBout out of define", engine::LogLevel::Error));
    // A slide cut short by the layer going away ends too.
    Bout(2);
    bus->Broadcast(FeatureEvent::ON_LOCKWILD_MOVE_START);
    EXPECT_TRUE(Heard().empty());
    // No frame has run since the slide began, so the report counted next can come only from the
    // layer being switched off.
    view->gameObject()->SetActive(false);
    EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(HesperynViewsTest, TheCounterStartsFromTheSpinBeforeAndRisesAsEachScatterArrives) {
    NextRoundCountView* view = BuildCounter();
    EXPECT_EQ(view->nextRoundLabel->text(), "0");
    // The counter starts from the count of the spin before, kept in lastExtendInfo, and not from
    // the current record; the scatters of the current spin are then added one by one.
    features->lastExtendInfo.nextBoutSpinTime = 3;
    bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    EXPECT_EQ(view->nextRoundSpinTimes(), 3);

    // One scatter with the counter at 3: it reads 4 after half a second, the second collect sound.
    features->scatterPos = {{2, 0}};
    const float start = engine::Time::time();
    bus->Broadcast(FeatureEvent::ON_UPDATE_NEXT_ROUND_COUNT);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !reports.heard.empty(); }, engine::RunLimit::Seconds(2)));
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 0.03f);
    EXPECT_EQ(view->nextRoundLabel->text(), "4");
    // The sound follows the count before the scatter lands: 3 gives number 2, although the label
    // then reads 4.
    EXPECT_EQ(Played(), std::vector<std::string>{"Sound_FreeCollectSpins02"});
    Heard();

    // Three scatters from 0: arrivals half a second apart, the report after the third.
    features->lastExtendInfo.nextBoutSpinTime = 0;
    bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    // By the fixture's layout these are cells (0, 0), (1, 1) and (4, 2). Their distances to the
    // target differ, yet each flight takes the same half second.
    features->scatterPos = {{0, 0}, {2, -1}, {8, -2}};
    const float second = engine::Time::time();
    bus->Broadcast(FeatureEvent::ON_UPDATE_NEXT_ROUND_COUNT);
    std::vector<float> arrivals;
    int32_t seen = 0;
    ASSERT_TRUE(engine::Engine::RunUntil(
        [&] {
            // The condition is polled frame by frame, so a rise in the count marks an arrival.
            // Rounding to a tenth absorbs the frame error, and 0.5, 1.0 and 1.5 are exact as
            // floats, which lets the list be compared for equality.
            if (view->nextRoundSpinTimes() > seen) {
                seen = view->nextRoundSpinTimes();
                arrivals.push_back(std::round((engine::Time::time() - second) * 10) / 10);
            }
            return !reports.heard.empty();
        },
        engine::RunLimit::Seconds(3)));
    EXPECT_EQ(arrivals, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    // The counts before the three arrivals are 0, 1 and 2, which give numbers 1, 1 and 2.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Sound_FreeCollectSpins01", "Sound_FreeCollectSpins01",
                                                  "Sound_FreeCollectSpins02"}));
    std::vector<std::string> console;
    Bout(1, 3);
    view->AppendConsoleLines(console);
    EXPECT_EQ(console, std::vector<std::string>{"bout 1 of 3, 3 spins collected for the next bout"});

    // Neighbouring counts share a number and the row starts again at ten: 9 gives 5, 10 gives 1,
    // and 13 gives 2 just as 3 does above. The negative count in the table gives 1, so the sound
    // name stays a valid one.
    const struct {
        int32_t count, number;
    } numbers[] = {{0, 1}, {1, 1}, {2, 2}, {5, 3}, {7, 4}, {9, 5}, {10, 1}, {13, 2}, {-4, 1}};
    for (const auto& n : numbers) EXPECT_EQ(NextRoundCountView::CollectSoundNumber(n.count), n.number) << n.count;
}

// Adds the two boards shown between bouts, and the round total they count into, to the views
// fixture.
class HesperynBoardsTest : public HesperynViewsTest {
protected:
    // The free game's boards; both bout boards count out into the total "8".
    FreeBoardView_200019* BuildBoards() {
        // The boards are handed no pointer to this label. The two object names are all that marks
        // it out in the scene, so keep them as they are.
        engine::GameObject* roundInfo = Host("RoundInfo");
        total = slottest::TextLabel(roundInfo, "TMP_FreeSpinTotalRoundText");
        total->SetText("8");
        engine::GameObject* host = Host("Boards");
        host->SetActive(false);
        auto* view = host->AddComponent<FreeBoardView_200019>();
        using Board = std::pair<engine::Ref<Korvane::Slot::FreeBoardGroup>*, const char*>;
        // Each entry pairs a field of the view with the name of its board, so one loop builds and
        // assigns both.
        for (auto [board, name] :
             {Board{&view->extraRoundBoardR2, "BoutTwo"}, Board{&view->extraRoundBoardR3, "BoutThree"}}) {
            engine::Text* text = slottest::TextLabel(host, name);
            auto* label = text->gameObject()->AddComponent<Korvane::Slot::UITextBoardLabel>();
            label->tmpLabel = text;
            auto* group = text->gameObject()->AddComponent<FreeBoardGroup_200019>();
            group->lable = label;
            *board = group;
        }
        host->SetActive(true);
        view->soundService = sounds;
        // A board wakes, and is given its sound service, when it first shows.
        for (auto* board : {view->extraRoundBoardR2.Get(), view->extraRoundBoardR3.Get()}) {
            board->SetVisible(true);
            board->SetVisible(false);
            // The cast holds because the loop above put a FreeBoardGroup_200019 in both fields.
            static_cast<FreeBoardGroup_200019*>(board)->soundService = sounds;
        }
        return view;
    }
    engine::Text* total = nullptr;
};

TEST_F(HesperynBoardsTest, ABoutsBoardCountsTheCollectedSpinsIntoTheTotalAndEndsAsAStartThatWaitsForNoTouch) {
    NextRoundCountView* counter = BuildCounter();
    FreeBoardView_200019* view = BuildBoards();
    EXPECT_FALSE(view->extraRoundBoardR2->gameObject()->activeSelf());
    counter->SetnextRoundSpinTimes(3);
    Bout(1, 3);
    const float start = engine::Time::time();
    bus->Broadcast(FeatureEvent::ON_EXTRA_ROUND_START);
    EXPECT_TRUE(view->extraRoundBoardR2->gameObject()->activeSelf());
    // The first collected spin moves over at once, taking the total from 8 to 9 and the counter
    // from 3 to 2. The other two follow within 0.4 seconds, ending at 11 and 0.
    EXPECT_EQ(total->text(), "9");
    EXPECT_EQ(counter->nextRoundSpinTimes(), 2);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return total->text() == "11"; }, engine::RunLimit::Seconds(1)));
    EXPECT_NEAR(engine::Time::time() - start, 0.4f, 0.03f);
    EXPECT_EQ(counter->nextRoundSpinTimes(), 0);
    // The board's own label keeps the number collected, 3, while the counter runs down to 0.
    EXPECT_EQ(view->extraRoundBoardR2->lable->text(), "3");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !reports.heard.empty(); }, engine::RunLimit::Seconds(4)));
    EXPECT_NEAR(engine::Time::time() - start, 2.6f, 0.03f) << "2.2 seconds after the last step";
    EXPECT_EQ(reports.heard.size(), 2u);
    // The order matters: the board first reports its end as a start board, then sends the click
    // itself, so play goes on without a touch.
    EXPECT_NE(reports.heard[0].find("start board done"), std::string::npos);
    EXPECT_NE(reports.heard[1].find("click"), std::string::npos);
    EXPECT_FALSE(view->extraRoundBoardR2->gameObject()->activeSelf());
    EXPECT_FALSE(view->ignoreWaitForClick) << "the free game's own start waits for a touch again";
    EXPECT_EQ(Played(), (std::vector<std::string>{"music Sound_FreeBackgroundR2", "Sound_FreeAddNum01",
                                                  "Sound_FreeAddNum02", "Sound_FreeAddNum03"}));
    Heard();

    // After bout 2 the bout-3 board with its music; with nothing counted it ends after 2 seconds.
    Bout(2, 1);
    const float third = engine::Time::time();
    bus->Broadcast(FeatureEvent::ON_EXTRA_ROUND_START);
    EXPECT_TRUE(view->extraRoundBoardR3->gameObject()->activeSelf());
    EXPECT_EQ(Played(), std::vector<std::string>{"music Sound_FreeBackgroundR3"});
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !reports.heard.empty(); }, engine::RunLimit::Seconds(3)));
    EXPECT_NEAR(engine::Time::time() - third, 2.0f, 0.03f);
    EXPECT_EQ(total->text(), "11");

    // The two-digit endings of the add sounds, by step counted from 0. The table fixes where the
    // numbering starts over: step 9 gives 10 and step 10 gives 01 again, step 29 gives 20, and
    // step 30 starts from 00.
    const struct {
        int32_t step;
        const char* index;
    } indexes[] = {{0, "01"}, {9, "10"}, {10, "01"}, {29, "20"}, {30, "00"}, {31, "01"}};
    for (const auto& i : indexes) EXPECT_EQ(FreeBoardGroup_200019::AddNumIndex(i.step), i.index) << i.step;
}

TEST_F(HesperynBoardsTest, TheShortBoutBoardEndsAfterThreeSecondsAndABoardHiddenEarlyStillEnds) {
    engine::GameObject* host = Host("Short");
    auto* board = host->AddComponent<ExtraRoundBoardGroup>();
    // Below zero means not ended yet, since an end in the very first frame would give 0.
    float ended = -1;
    const float start = engine::Time::time();
    board->PlayBoard("", nullptr, [&] { ended = engine::Time::time() - start; });
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return ended >= 0; }, engine::RunLimit::Seconds(4)));
    EXPECT_NEAR(ended, 3.0f, 0.03f);

    NextRoundCountView* counter = BuildCounter();
    FreeBoardView_200019* view = BuildBoards();
    counter->SetnextRoundSpinTimes(5);
    Bout(1, 5);
    bus->Broadcast(FeatureEvent::ON_EXTRA_ROUND_START);
    // Three spins took 0.4 seconds to count above, so after 0.3 seconds a board with five is still
    // counting when it is hidden. Both reports must come all the same, or the free game would stop
    // between bouts.
    engine::Engine::RunFor(0.3f);
    view->extraRoundBoardR2->SetVisible(false);
    EXPECT_EQ(reports.heard.size(), 2u) << "the next bout starts";
}

}  // namespace

ENGINE_TYPE(ViewReports, "HesperynTest.ViewReports") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::Hesperyn::FeatureEvent;
    // The attribute ties each method to the event that calls it; a new report needs an entry here
    // as well as a method in the struct.
    type.Method("OnMoveComplete", &ViewReports::OnMoveComplete,
                {MessageListenerAttribute(FeatureEvent::ON_LOCKWILD_MOVE_COMPLETE)})
        .Method("OnScattersAdded", &ViewReports::OnScattersAdded,
                {MessageListenerAttribute(FeatureEvent::ON_SCATTER_ADD_COMPLETE)})
        .Method("OnStartBoard", &ViewReports::OnStartBoard,
                {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnClick", &ViewReports::OnClick, {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)});
}
