/*
 * Tests the free game's boards, its round counter and its idle pause without a running game: a
 * test sets the shared proxies by hand, broadcasts events on the shared bus and steps the manual
 * clock. Boards and Counter build a view under an inactive root and then wake it, so that its
 * fields are set before it starts to listen. BoardReports sits on the same bus and writes down
 * what the views report, and the tests compare that list, order included. FreeBoardSoundTest puts
 * a mixer and a preferences store on top of the same setup.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Text.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/FreeIdleFlowCmd.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/FreeRoundInfoView.h"
#include "slot/framework/ui/UITextBoardLabel.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot;
using Strings = std::vector<std::string>;

// The boards and the counter of a free scene, without animations, on the manual clock (a frame
// is a quarter second); the round record is set by hand.
class FreeBoardsTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        bus = Shared<IListener>();
        bus->AddListener(&reports);
        spin = Shared<SpinProxy>();
        balance = Shared<BalanceProxy>();
        win = Shared<WinProxy>();
        gameState = Shared<GameStateProxy>();
        gameState->curScene = GameScene::Free;
        // Round 4 of 10 with 5 rounds added: the start board shows the 10, the retrigger board the
        // 5.
        spin->roundInfo = Korvane::Protocol::RoundInfo{4, 10, 5};
    }
    // The views go first, while the bus and the proxies still exist. The bus was given a plain
    // pointer to `reports`, a member of this fixture, so it has to be taken off before the fixture
    // goes away.
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root.Get());
        bus->RemoveListener(&reports);
        bus.reset();
        spin.reset();
        balance.reset();
        win.reset();
        gameState.reset();
        SlotSceneFixture::TearDown();
    }

    static engine::GameObject* Group(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        return object;
    }
    // Looks at the whole chain of parents, so a board under a switched-off root does not count as
    // shown.
    static bool Shows(const engine::Ref<FreeBoardGroup>& group) {
        return group && group->gameObject()->activeInHierarchy();
    }
    static std::string Text(const engine::Ref<FreeBoardGroup>& group) { return group ? group->lable->text() : "-"; }

    // `configure` sets the view's authored fields before it comes alive.
    FreeBoardView* Boards(const std::function<void(FreeBoardView&)>& configure = {}) {
        root = engine::GameObject::Create("Boards");
        // The view must not wake before its groups are set. `configure` runs last and can
        // therefore override what is set here, needShowStartBoard included.
        root->SetActive(false);
        auto* view = root->AddComponent<FreeBoardView>();
        view->needShowStartBoard = true;
        view->startGroup = slottest::BoardGroup(root, "Start");
        view->retriggerGroup = slottest::BoardGroup(root, "Retrigger");
        view->completeGroup = slottest::BoardGroup(root, "Complete");
        view->completeGroup_NoFreeWin = slottest::BoardGroup(root, "CompleteNoWin");
        view->waitClickGroup = slottest::BoardGroup(root, "WaitClick");
        if (configure) configure(*view);
        root->SetActive(true);
        engine::Engine::RunFrames(1);  // the first frame hides every board
        return view;
    }

    // Listeners have run by the time this returns, which is why tests check the boards right after
    // it without stepping a frame.
    void Send(const char* name) { bus->Broadcast(name); }

    slottest::BoardReports reports;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<SpinProxy> spin;
    std::shared_ptr<BalanceProxy> balance;
    std::shared_ptr<WinProxy> win;
    std::shared_ptr<GameStateProxy> gameState;
    engine::Ref<engine::GameObject> root;
};

TEST_F(FreeBoardsTest, TheStartBoardClosesOnItsTimeAndTheWaitForClickBoardOnlyOnATap) {
    FreeBoardView* view = Boards();
    EXPECT_FALSE(Shows(view->startGroup));
    // A press before the board is asked for must leave nothing behind that later counts as a
    // click.
    Send(UIEvent::ON_SPIN_DOWN);
    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    EXPECT_TRUE(Shows(view->startGroup));
    EXPECT_EQ(Text(view->startGroup), "10");
    Send(UIEvent::ON_SPIN_DOWN);
    // Eleven quarter-second frames stop just short of the board's three seconds; the two frames
    // after them reach 3.25 s and close it.
    engine::Engine::RunFor(2.75);
    EXPECT_TRUE(reports.heard.empty()) << "a press before the wait-for-click board sends no click";
    engine::Engine::RunFor(0.5);
    EXPECT_FALSE(Shows(view->startGroup));
    EXPECT_TRUE(Shows(view->waitClickGroup));
    EXPECT_EQ(reports.heard, (Strings{"start done", "wait click"}));
    engine::Engine::RunFor(30);
    EXPECT_EQ(reports.heard.size(), 2u) << "the wait-for-click board waits for the tap";
    Send(UIEvent::ON_SPIN_DOWN);
    EXPECT_FALSE(Shows(view->waitClickGroup));
    // The board is gone after the first tap, so this second press must not add another click.
    Send(UIEvent::ON_SPIN_DOWN);
    EXPECT_EQ(reports.heard, (Strings{"start done", "wait click", "click"}));
}

TEST_F(FreeBoardsTest, WithoutAStartBoardOrUnderAutoPlayTheStartIsPressedForThePlayerAfterFiveSeconds) {
    struct Case {
        const char* name;
        bool needShowStartBoard;
        bool autoPlaying;
        bool ignoreWaitForClick;
        Strings heard;
    };
    // With ignoreWaitForClick the click follows the start at once and no board waits; without it
    // the wait-for-click board shows and the list ends at "wait click".
    const std::vector<Case> cases = {
        {"no start board", false, false, true, {"start done", "click"}},
        {"auto-play", true, true, false, {"start done", "wait click"}},
    };
    // A case builds its own view and destroys it at the end; a view left over would answer the
    // next case's request too and double the reports.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.heard.clear();
        FreeBoardView* view = Boards([&](FreeBoardView& v) {
            v.needShowStartBoard = c.needShowStartBoard;
            v.ignoreWaitForClick = c.ignoreWaitForClick;
            v.startBoardDuration = 30;  // only the simulated press can start it in time
        });
        Shared<AutoPlayProxy>()->SetisAutoPlaying(c.autoPlaying);
        Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
        EXPECT_EQ(Shows(view->startGroup), c.needShowStartBoard);
        // 4.75 s is the last frame before the simulated press at five seconds, and the half second
        // below carries the clock to 5.25 s.
        engine::Engine::RunFor(4.75);
        EXPECT_TRUE(reports.heard.empty());
        engine::Engine::RunFor(0.5);
        if (c.needShowStartBoard) {
            // An animated board would close on its PlayShow animation; a still one is closed by the scene.
            EXPECT_TRUE(reports.heard.empty());
            view->OnStartComplete();
        }
        EXPECT_EQ(reports.heard, c.heard);
        engine::Object::DestroyImmediate(root.Get());
    }
}

TEST_F(FreeBoardsTest, UnderAutoPlayTheWaitForClickBoardIsTappedForThePlayerAfterFiveSecondsUnlessTheyTapFirst) {
    // A short start board brings the wait-for-click board up after about a second, so the five
    // seconds of its simulated tap can be measured on their own.
    FreeBoardView* view = Boards([](FreeBoardView& v) { v.startBoardDuration = 1; });
    Shared<AutoPlayProxy>()->SetisAutoPlaying(true);
    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return Shows(view->waitClickGroup); }, engine::RunLimit::Seconds(2)));
    EXPECT_EQ(reports.heard, (Strings{"start done", "wait click"}));
    // The board came in the last frame, which its delay counts in.
    engine::Engine::RunFor(4.5);
    EXPECT_EQ(reports.heard, (Strings{"start done", "wait click"})) << "the tap comes five seconds after the board";
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(reports.heard, (Strings{"start done", "wait click", "click"}));
    EXPECT_FALSE(Shows(view->waitClickGroup));

    // The player taps first: theirs is the one tap, also when the next board shows before the
    // simulated one would have come.
    reports.heard.clear();
    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    // Closes the one-second start board, so the wait-for-click board is up when the player taps
    // two seconds later.
    engine::Engine::RunFor(1.25);
    engine::Engine::RunFor(2);
    Send(UIEvent::ON_SPIN_DOWN);
    Shared<AutoPlayProxy>()->SetisAutoPlaying(false);
    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    // A simulated tap left over from the first showing would fall about three seconds into these
    // ten, when the next wait-for-click board is already up, and would add a second "click" to the
    // list.
    engine::Engine::RunFor(10);
    EXPECT_EQ(reports.heard, (Strings{"start done", "wait click", "click", "start done", "wait click"}));
    EXPECT_TRUE(Shows(view->waitClickGroup)) << "without auto play the board waits for the player";
}

TEST_F(FreeBoardsTest, ARealPressOrHidingTheBoardsCancelsTheSimulatedOne) {
    FreeBoardView* view = Boards([](FreeBoardView& v) { v.needShowStartBoard = false; });
    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    engine::Engine::RunFor(2);
    // The press itself reports nothing here, so a "start done" in the ten seconds after it could
    // come only from a simulated press that was not cancelled.
    view->OnClickFreeGameStart();
    engine::Engine::RunFor(10);
    EXPECT_TRUE(reports.heard.empty());

    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    engine::Engine::RunFor(2);
    // Switched off and on again without a frame between, so the view is active for the whole wait
    // and only a cancelled timer explains the silence.
    root->SetActive(false);
    root->SetActive(true);
    engine::Engine::RunFor(10);
    EXPECT_TRUE(reports.heard.empty()) << "a hidden view pressed start for the player";
}

TEST_F(FreeBoardsTest, TheRetriggerBoardShowsTheAddedSpinsForItsTime) {
    FreeBoardView* view = Boards();
    // The text is the added rounds of the record from SetUp, 5, and not the total of 10.
    Send(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
    EXPECT_TRUE(Shows(view->retriggerGroup));
    EXPECT_EQ(Text(view->retriggerGroup), "5");
    // 2.75 s leaves the board one frame short of its three seconds, and 3.25 s is past them.
    engine::Engine::RunFor(2.75);
    EXPECT_TRUE(reports.heard.empty());
    engine::Engine::RunFor(0.5);
    EXPECT_FALSE(Shows(view->retriggerGroup));
    EXPECT_EQ(reports.heard, (Strings{"retrigger done"}));
}

// A win picks the complete board and a zero win the one for no win. The first case closes by the
// button after one second, the second by time.
TEST_F(FreeBoardsTest, TheCompleteBoardShowsTheWinAndClosesOnceOnItsButtonOrItsTime) {
    struct Case {
        int64_t win;
        bool button;
        const char* group;
        const char* text;
    };
    for (const Case& c : {Case{12500, true, "Complete", "12,500"}, Case{0, false, "CompleteNoWin", "0"}}) {
        SCOPED_TRACE(c.text);
        reports.heard.clear();
        FreeBoardView* view = Boards();
        balance->SetWin(c.win);
        Send(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
        // A reference into the view, so it is good only until the root is destroyed at the end of
        // the case.
        const engine::Ref<FreeBoardGroup>& shown = c.win ? view->completeGroup : view->completeGroup_NoFreeWin;
        // The group was chosen above by the same condition as the win, so its name is checked
        // against the case's own.
        EXPECT_EQ(shown->gameObject()->name(), c.group);
        EXPECT_TRUE(Shows(shown));
        EXPECT_EQ(Text(shown), c.text);
        engine::Engine::RunFor(1);
        if (c.button) view->OnClickButtonCompleteBoard();
        EXPECT_EQ(reports.heard.size(), c.button ? 1u : 0u);
        // Brings the clock to 3.5 s, past the board's own time: the button's case must not report
        // again, and the untouched board must have reported by now.
        engine::Engine::RunFor(2.5);
        EXPECT_EQ(reports.heard, (Strings{"complete done"})) << "one report per showing";
        EXPECT_TRUE(Shows(shown)) << "the complete board stays until the transition covers the screen";
        Send(TransitionEvent::ON_SHOW_COMPLETE);
        EXPECT_FALSE(Shows(shown));
        engine::Object::DestroyImmediate(root.Get());
    }
}

TEST_F(FreeBoardsTest, ADisabledBoardViewLeavesTheBus) {
    FreeBoardView* view = Boards();
    root->SetActive(false);
    Send(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
    EXPECT_FALSE(Shows(view->retriggerGroup));
    // Waking the view puts it back on the bus, so a request sent from here on shows its board
    // again.
    root->SetActive(true);
    Send(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
    EXPECT_TRUE(Shows(view->retriggerGroup));
}

TEST_F(FreeBoardsTest, APressDuringTheIdlePauseStartsTheNextRoundAtOnceAndOtherwiseDoesNothing) {
    auto idle = std::make_shared<FreeIdleFlowCmd>();
    idle->Setup();
    // The state before decides the pause: after AfterShowWin the command waits, after FeatureStart
    // it completes within Execute.
    gameState->preState = GameState::AfterShowWin;
    // One command object is run three times; DoReset clears the finished mark of the run before,
    // without which the checks of isJobComplete would see the old result.
    idle->DoReset();
    idle->Execute(nullptr);
    EXPECT_FALSE(idle->isJobComplete());
    Send(UIEvent::ON_SPIN_DOWN);
    EXPECT_TRUE(idle->isJobComplete());
    EXPECT_EQ(gameState->nextState, GameState::Prespin);

    // Left alone, the pause lasts 0.8 s; the first round after the start board does not wait.
    idle->DoReset();
    // Clears the Prespin that the first run asked for.
    gameState->nextState = GameState::None;
    idle->Execute(nullptr);
    // Two steps of half a second lie on either side of the 0.8 s pause.
    engine::Engine::RunFor(0.5);
    EXPECT_FALSE(idle->isJobComplete());
    engine::Engine::RunFor(0.5);
    EXPECT_TRUE(idle->isJobComplete());
    gameState->preState = GameState::FeatureStart;
    idle->DoReset();
    idle->Execute(nullptr);
    EXPECT_TRUE(idle->isJobComplete());
}

// With the scene's mixer: the free game's music "free" (60 s) and the start button's sound.
class FreeBoardSoundTest : public FreeBoardsTest {
protected:
    void SetUp() override {
        FreeBoardsTest::SetUp();
        // The fresh folder keeps settings of earlier runs out. The store opens before the mixer is
        // built and closes last in TearDown, after the views, the mixer and the sound service are
        // gone.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("freeboards") / "prefs.sqlite"));
        mixerHost = slottest::MixerWith({slottest::Clip("free", 60), slottest::Clip("button", 1)});
        sound = mixerHost->GetComponent<Korvane::MixerController>()->soundService;
        ASSERT_TRUE(sound);
    }
    void TearDown() override {
        // The view goes before the mixer it plays through; the check of `root` in the base
        // TearDown then finds nothing left to destroy.
        if (root) engine::Object::DestroyImmediate(root.Get());
        if (mixerHost) engine::Object::DestroyImmediate(mixerHost.Get());
        sound.reset();
        FreeBoardsTest::TearDown();
        engine::PlayerPrefs::Close();
    }
    engine::Ref<engine::GameObject> mixerHost;
    std::shared_ptr<Korvane::SoundService> sound;
};

TEST_F(FreeBoardSoundTest, UnderAutoPlayTheFreeMusicThatTheStartBoardBeganKeepsPlayingPastTheSimulatedPress) {
    Boards([](FreeBoardView& v) {
        v.freeGameBGM = "free";
        v.startButtonSound = "button";
    });
    Shared<AutoPlayProxy>()->SetisAutoPlaying(true);
    Send(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    engine::Engine::RunFor(3.25);
    ASSERT_EQ(reports.heard, (Strings{"start done", "wait click"}));
    EXPECT_TRUE(sound->IsPlayBGM());
    EXPECT_EQ(sound->GetCurrentBGMName(), "free");
    // Reaches 8.25 s after the request, well past the five-second press, which now falls after the
    // start board has closed. The music lasts 60 s, so it cannot have ended by itself.
    engine::Engine::RunFor(5);
    EXPECT_TRUE(sound->IsPlayBGM()) << "the start pressed for the player after five seconds stopped the music";
}

class FreeRoundInfoTest : public FreeBoardsTest {
protected:
    FreeRoundInfoView* Counter() {
        root = engine::GameObject::Create("RoundInfo");
        // As in Boards, the labels and groups are set before the view wakes.
        root->SetActive(false);
        auto* view = root->AddComponent<FreeRoundInfoView>();
        view->freeSpinTimesLabel = slottest::TextLabel(root, "Times");
        view->freeSpinTotalTimesLabel = slottest::TextLabel(root, "Total");
        view->freeSpinTimesGroup = Group(root, "Counter");
        view->maxSpinGroup = Group(root, "Max");
        view->freeGameText = Group(root, "Caption");
        root->SetActive(true);
        return view;
    }
    static std::string Shown(const FreeRoundInfoView* view) {
        return view->freeSpinTimesLabel->text() + " of " + view->freeSpinTotalTimesLabel->text();
    }
    // Stands for a scatter found in the round: the counter is told by the event and finds the
    // scene it leads to in scatterInfo.
    void Retrigger(GameScene next) {
        win->scatterInfo.emplace();
        win->scatterInfo->nextScene = next;
        Send(WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
    }
};

TEST_F(FreeRoundInfoTest, ARetriggerCountsTheTotalUpOverTwoSecondsWhileTheSpinNumberStays) {
    FreeRoundInfoView* view = Counter();
    spin->roundInfo = Korvane::Protocol::RoundInfo{4, 10, 0};
    Send(UIEvent::UPDATE_ROUND_INFO);
    EXPECT_EQ(Shown(view), "4 of 10");
    spin->roundInfo = Korvane::Protocol::RoundInfo{4, 10, 5};
    Retrigger(GameScene::Free);
    // Keeps a value only when it differs from the last one, so the list shows the numbers passed
    // and not the frames each one stayed.
    Strings seen{Shown(view)};
    // Twelve frames are three seconds, enough for the two-second count. Five added rounds give a
    // step every 0.4 s, longer than a frame, so no number is skipped.
    for (int frame = 0; frame < 12; ++frame) {
        engine::Engine::RunFrames(1);
        if (seen.back() != Shown(view)) seen.push_back(Shown(view));
    }
    EXPECT_EQ(seen, (Strings{"4 of 10", "4 of 11", "4 of 12", "4 of 13", "4 of 14", "4 of 15"}));

    // A new round record stops a count under way and shows its own numbers.
    spin->roundInfo = Korvane::Protocol::RoundInfo{5, 15, 5};
    Retrigger(GameScene::Free);
    // Half a second in, the count from 15 towards 20 is under way when the new record arrives.
    engine::Engine::RunFrames(2);
    spin->roundInfo = Korvane::Protocol::RoundInfo{6, 20, 0};
    Send(UIEvent::UPDATE_ROUND_INFO);
    engine::Engine::RunFor(3);
    EXPECT_EQ(Shown(view), "6 of 20");
}

TEST_F(FreeRoundInfoTest, AScatterToAnotherSceneLeavesTheCounterAndTheMaximumLabelFollowsTheNextRound) {
    FreeRoundInfoView* view = Counter();
    Send(UIEvent::UPDATE_ROUND_INFO);
    // The record from SetUp still has 5 added rounds, so it is the scene, Link instead of Free,
    // that keeps the total at 10.
    Retrigger(GameScene::Link);
    engine::Engine::RunFor(3);
    EXPECT_EQ(Shown(view), "4 of 10");

    // The maximum label and the caption swap places: opening one hides the other, and closing it
    // brings the caption back.
    Send(UIEvent::REQUEST_OPEN_FREE_SPIN_MAX_LABEL);
    EXPECT_TRUE(view->maxSpinGroup->activeSelf());
    EXPECT_FALSE(view->freeGameText->activeSelf());
    Send(UIEvent::REQUEST_CLOSE_FREE_SPIN_MAX_LABEL);
    EXPECT_FALSE(view->maxSpinGroup->activeSelf());
    EXPECT_TRUE(view->freeGameText->activeSelf());
    Send(UIEvent::REQUEST_CLOSE_FREE_SPIN_TIMES_GROUP);
    EXPECT_FALSE(view->freeSpinTimesGroup->activeSelf());
    Send(UIEvent::REQUEST_OPEN_FREE_SPIN_TIMES_GROUP);
    EXPECT_TRUE(view->freeSpinTimesGroup->activeSelf());
}

}  // namespace
