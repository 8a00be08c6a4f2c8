/*
 * Runs chains of boards for the start, retrigger and complete moments of a free game and checks
 * their order, texts, reports and sounds. A test adds boards to a chain, broadcasts a request on
 * the shared bus, and advances the manual clock; the view plays the chain, and a listener records
 * what is announced. Taps arrive as ON_SPIN_DOWN on the same bus. Boards must be in the chain
 * before its request goes out, as an empty chain finishes at once.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Text.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/Board.h"
#include "slot/framework/ui/CompleteBoardExtraView.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardExtendGroup.h"
#include "slot/framework/ui/FreeBoardExtendView.h"
#include "slot/framework/ui/UITextBoardLabel.h"
#include "ui/core/QORException.h"

#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot;
using Strings = std::vector<std::string>;

// Chains of still boards (each stays its skipDuration) under one view, on the manual clock (a
// frame is a quarter second), with a mixer holding sounds of 1, 2 and 3 seconds and a track.
class ChainedBoardsTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // A fresh folder keeps preferences saved by an earlier run out of the test.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("chainedboards") / "prefs.sqlite"));
        // The lengths matter to the sound test, which works out from them when the music is due.
        mixerHost = slottest::MixerWith({slottest::Clip("one", 1), slottest::Clip("two", 2), slottest::Clip("three", 3),
                                         slottest::Clip("music", 60)});
        sound = mixerHost->GetComponent<Korvane::MixerController>()->soundService;
        bus = Shared<IListener>();
        bus->AddListener(&reports);
        // The start boards are expected to show the second of these numbers, 10.
        Shared<SpinProxy>()->roundInfo = Korvane::Protocol::RoundInfo{4, 10, 5};

        root = engine::GameObject::Create("Boards");
        // Kept inactive until all three chains are assigned, so the view wakes with its fields
        // complete.
        root->SetActive(false);
        view = root->AddComponent<FreeBoardExtendView>();
        view->startBoardGroup = Chain("Start");
        view->triggerBoardGroup = Chain("Retrigger");
        view->completeBoardGroup = Chain("Complete");
        root->SetActive(true);
    }
    // The boards and the mixer go while the bus is still held, and the listener, a member of this
    // fixture, is taken off the bus before the fixture lets go of it.
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root.Get());
        if (mixerHost) engine::Object::DestroyImmediate(mixerHost.Get());
        bus->RemoveListener(&reports);
        bus.reset();
        sound.reset();
        SlotSceneFixture::TearDown();
        engine::PlayerPrefs::Close();
    }

    // Makes an empty chain that starts hidden, linked back to the view; the request for it is what
    // shows it.
    FreeBoardExtendGroup* Chain(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(root->transform());
        object->SetActive(false);
        auto* chain = object->AddComponent<FreeBoardExtendGroup>();
        chain->freeBoardView = view;
        return chain;
    }

    // Appends to the chain, so the order of calls is the order of play. The object starts
    // inactive, so a board is seen only when the chain reaches it.
    Board* AddBoard(const engine::Ref<FreeBoardExtendGroup>& chain, const std::string& name, PlayBoard timing) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(chain->transform());
        object->SetActive(false);
        auto* label = object->AddComponent<UITextBoardLabel>();
        label->tmpLabel = object->AddComponent<engine::Text>();
        auto* board = object->AddComponent<Board>();
        board->label = label;
        board->playBoard = timing;
        chain->boards.emplace_back(board);
        return board;
    }

    // Sets just the duration and leaves the other timing options at their defaults. One second is
    // four frames of this clock.
    static PlayBoard Still(float seconds) {
        PlayBoard timing;
        timing.skipDuration = seconds;
        return timing;
    }
    // Looks at the whole hierarchy, so a board that is itself active under a hidden chain does not
    // count as shown.
    static bool Shows(const Board* board) { return board && board->gameObject()->activeInHierarchy(); }
    static std::string Text(const Board* board) { return board->label->text(); }

    slottest::BoardReports reports;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::SoundService> sound;
    engine::Ref<engine::GameObject> mixerHost;
    engine::Ref<engine::GameObject> root;
    engine::Ref<FreeBoardExtendView> view;
};

TEST_F(ChainedBoardsTest, AChainPlaysItsBoardsInTurnKeepsAShowingOneAndWaitsForTheTapOnlyOnceTheLastIsDone) {
    PlayBoard keep = Still(1);
    keep.keepShowing = true;
    PlayBoard clicks = Still(1);
    clicks.sendClickEvent = true;
    PlayBoard waits = Still(1);
    waits.onOverWaitClick = true;
    Board* first = AddBoard(view->startBoardGroup, "Title", keep);
    Board* second = AddBoard(view->startBoardGroup, "Count", clicks);
    Board* third = AddBoard(view->startBoardGroup, "Press", waits);
    // The listener adds this text in brackets to a report as it arrives, so "click [1]" means that
    // the first board alone was visible at that moment. Tests that leave it unset get reports
    // without brackets.
    reports.shown = [&] {
        return std::string(Shows(first) ? "1" : "") + (Shows(second) ? "2" : "") + (Shows(third) ? "3" : "");
    };

    bus->Broadcast(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
    EXPECT_EQ(reports.shown(), "1");
    EXPECT_EQ(Text(first), "10");
    engine::Engine::RunFor(1);
    EXPECT_EQ(reports.shown(), "12") << "the first board keeps showing";
    EXPECT_EQ(Text(second), "10") << "every board of the chain gets its text";
    engine::Engine::RunFor(0.5);
    // This tap comes at 1.5 s, within the second board's run from 1 s to 2 s. Reported at once it
    // would read [12], and after the third board's start [13]; the expected [1] pins it between
    // the two boards.
    bus->Broadcast(UIEvent::ON_SPIN_DOWN);
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(reports.heard, (Strings{"click [1]"}))
        << "the click goes out once the second board is done, before the third starts";
    EXPECT_EQ(reports.shown(), "13");
    engine::Engine::RunFor(1);
    EXPECT_EQ(reports.heard, (Strings{"click [1]", "wait click [13]"}));
    // Far longer than the board's one second, to show that no timeout stands in for the tap.
    engine::Engine::RunFor(20);
    EXPECT_EQ(reports.heard.size(), 2u) << "the last board waits for the tap";
    // The chain must finish inside this broadcast: the checks below run without another frame.
    bus->Broadcast(UIEvent::ON_SPIN_DOWN);
    EXPECT_EQ(reports.heard, (Strings{"click [1]", "wait click [13]", "start done []"}));
    EXPECT_EQ(view->startBoardGroup->curBoardIndex, 0) << "ready to play again";
    EXPECT_FALSE(view->startBoardGroup->gameObject()->activeSelf());
}

TEST_F(ChainedBoardsTest, AnEmptyChainIsDoneAtOnce) {
    // SetUp left this chain without boards, and no frame runs before the check, so the report has
    // to come during the broadcast itself.
    bus->Broadcast(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
    EXPECT_EQ(reports.heard, (Strings{"retrigger done"}));
}

TEST_F(ChainedBoardsTest, TheCompleteChainShowsTheBoardForAWinOrForNoneWhereEitherStoodAndStaysUntilTheTransition) {
    Board* intro = AddBoard(view->completeBoardGroup, "Intro", Still(1));
    Board* won = AddBoard(view->completeBoardGroup, "Won", Still(2));
    Board* none = nullptr;
    {
        // Built by hand because AddBoard would also append it to the chain, which should hold only
        // one of the two complete boards at a time.
        engine::GameObject* object = engine::GameObject::Create("None");
        object->transform()->SetParent(view->completeBoardGroup->transform());
        object->SetActive(false);
        auto* label = object->AddComponent<UITextBoardLabel>();
        label->tmpLabel = object->AddComponent<engine::Text>();
        none = object->AddComponent<Board>();
        none->label = label;
        none->playBoard = Still(2);
        none->playBoard.keepShowing = true;
    }
    // The chain's object is still inactive, so this component gets its three fields before it
    // wakes.
    auto* choice = view->completeBoardGroup->gameObject()->AddComponent<CompleteBoardExtraView>();
    choice->freeBoardExtendGroup = view->completeBoardGroup;
    choice->completeBoard_HavWin = won;
    choice->completeBoard_NoWin = none;

    struct Case {
        int64_t win;
        Board* shown;
        const char* text;
    };
    // The order tests both swaps: a win of 0 puts `none` in the place of `won`, then 12,500 puts
    // `won` back in the place of `none`. The chain stays at two boards throughout.
    for (const Case& c : {Case{0, none, "0"}, Case{12500, won, "12,500"}}) {
        SCOPED_TRACE(c.text);
        reports.heard.clear();
        // Set before the request, since the board is chosen and put in place during that
        // broadcast.
        Shared<BalanceProxy>()->SetWin(c.win);
        bus->Broadcast(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
        ASSERT_EQ(view->completeBoardGroup->boards.size(), 2u);
        EXPECT_EQ(view->completeBoardGroup->boards[1].Get(), c.shown) << "put where either complete board stood";
        EXPECT_TRUE(Shows(intro));
        engine::Engine::RunFor(1);
        EXPECT_TRUE(Shows(c.shown));
        EXPECT_EQ(Text(c.shown), c.text);
        // The intro ran from 0 s to 1 s and the chosen board lasts 2 s, so the chain is done at 3
        // s.
        engine::Engine::RunFor(2);
        EXPECT_EQ(reports.heard, (Strings{"complete done"}));
        EXPECT_TRUE(view->completeBoardGroup->gameObject()->activeInHierarchy()) << "the complete chain stays";
        bus->Broadcast(TransitionEvent::ON_SHOW_COMPLETE);
        EXPECT_FALSE(view->completeBoardGroup->gameObject()->activeInHierarchy());
    }

    // With neither complete board in the chain there is no place to put the chosen one, and that
    // is an error rather than an append.
    choice->freeBoardExtendGroup->boards = {intro};
    EXPECT_THROW(choice->SetCompleteBoard(true), QORException);
}

TEST_F(ChainedBoardsTest, BoardSoundsPlayTogetherOrInTurnAndTheMusicFollowsTheLastToEnd) {
    struct Case {
        PlayBoardSoundType type;
        Strings sounds;
        double musicAt;  // seconds after the board starts
    };
    // Together, the wait is for the longest sound, 3 s, which is listed first so that waiting on
    // the last listed would fail. In turn, 1 s and 2 s add up to 3 s, and the name without a clip
    // adds no time and does not break the sequence.
    const std::vector<Case> cases = {
        {PlayBoardSoundType::Together, {"three", "one", "two"}, 3},
        {PlayBoardSoundType::AfterPrevious, {"one", "missing", "two"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Music left from the first case would fail the check that none is playing yet.
        sound->StopBGM();
        view->triggerBoardGroup->boards.clear();
        // Lasts 10 s, well past the sounds, so music at 3 s can only follow from them and not from
        // the board's end.
        Board* board = AddBoard(view->triggerBoardGroup, "Sounding", Still(10));
        board->soundControl.boardSounds = c.sounds;
        board->soundControl.playBoardSoundType = c.type;
        board->soundControl.bgmSound = "music";
        board->soundControl.bgmPlayOrder = PlayBGMType::AfterFXSound;
        bus->Broadcast(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
        // Stops one frame short of the due time, at 2.75 s; the next run ends one frame past it,
        // at 3.25 s.
        engine::Engine::RunFor(c.musicAt - 0.25);
        EXPECT_FALSE(sound->IsPlayBGM());
        engine::Engine::RunFor(0.5);
        EXPECT_TRUE(sound->IsPlayBGM());
        EXPECT_EQ(sound->GetCurrentBGMName(), "music");
        // Carries the clock to 13.25 s, past the board's 10 s, so the chain is over before the
        // next case requests it again.
        engine::Engine::RunFor(10);
    }
}

}  // namespace
