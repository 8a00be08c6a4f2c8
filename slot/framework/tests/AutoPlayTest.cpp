/*
 * Checks auto-play from the button and its option panel through to the stop rules, the hold after
 * a big win and the stored options. AutoPlayTest plays the part of the base-game flow itself: a
 * spin press heard by FlowEar sets a flag, PlaySeries waits for that flag and PlayRound walks the
 * states and runs the auto-play check. The credit, the win and the clock are all set by the test,
 * so the spin at which a series ends can be worked out by hand. OptionGroupTest covers the panel's
 * number rows on their own.
 */
#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/TestFolders.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/autoplay/AutoPlayButtonView.h"
#include "slot/framework/autoplay/AutoPlayCheckCmd.h"
#include "slot/framework/autoplay/AutoPlayOptionView.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"
#include "slot/framework/autoplay/OptionByIndexModifyGroup.h"
#include "slot/framework/autoplay/OptionModifyGroup.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/store/GameDB.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/LobbyButtonView.h"
#include "slot/framework/ui/SpinButtonView.h"

#include <functional>
#include <string>
#include <vector>

namespace AutoPlayFixture {

// Hears what the base-game flow hears: spin presses and auto-play's state changes.
struct FlowEar {
    // May be empty. SetUp fills it for the flow, and some tests replace it with a plain press
    // counter, after which PlaySeries would see no presses.
    std::function<void()> onSpinDown;
    int stateChanges = 0;
    void OnSpinDown() {
        if (onSpinDown) onSpinDown();
    }
    void OnAutoPlayStateChange() { ++stateChanges; }
};

}  // namespace AutoPlayFixture

ENGINE_TYPE(AutoPlayFixture::FlowEar, "AutoPlayFixture.FlowEar") {
    using AutoPlayFixture::FlowEar;
    // The attributes tie the methods of this plain struct to bus messages once SetUp adds it as a
    // listener.
    type.Method("OnSpinDown", &FlowEar::OnSpinDown, {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)})
        .Method("OnAutoPlayStateChange", &FlowEar::OnAutoPlayStateChange,
                {MessageListenerAttribute(Korvane::Slot::AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE)});
}

namespace {

using Korvane::Slot::AutoPlayButtonView;
using Korvane::Slot::AutoPlayCheckCmd;
using Korvane::Slot::AutoPlayOptionInfo;
using Korvane::Slot::AutoPlayOptionView;
using Korvane::Slot::AutoPlayProxy;
using Korvane::Slot::BalanceProxy;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::GameStateProxy;
using Korvane::Slot::OptionByIndexModifyGroup;
using Korvane::Slot::OptionModifyGroup;
using Korvane::Slot::SpinProxy;
using Korvane::Slot::UIEvent;
using Korvane::Slot::WinScrollingSetting;

// Comes from SetUp's single bet option of 4 on 25 lines, 4 x 25 = 100, which SetUp asserts. Win
// multiples in the tests are wins divided by this.
constexpr int32_t kTotalBet = 100;

// One round as the flow plays it: its win and, when it triggers one, its feature.
struct Round {
    int64_t win = 0;
    // Any text other than noSpecialHit sends the round through ShowScatter as well.
    const char* hit = "noSpecialHit";
};

// A base game with the auto-play button, its panel and the spin button, on the manual clock. The
// test plays the base-game flow: a press in Idle plays one round through Prespin (the bet leaves
// the credit), Spin, ShowWin (the win comes in) and AfterShowWin (the auto-play check) back to
// Idle, where a running auto-play presses spin again after 0.5 s.
class AutoPlayTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // A fresh folder keeps options saved by another test out. It is opened before the proxies
        // are fetched, because AutoPlayProxy reads its stored options when it is set up.
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("slot-autoplay") / "prefs.sqlite"));
        bus = Shared<IListener>();
        state = Shared<GameStateProxy>();
        spin = Shared<SpinProxy>();
        balance = Shared<BalanceProxy>();
        autoPlay = Shared<AutoPlayProxy>();
        Shared<Korvane::Slot::SlotAgentProxy>()->SlotAgent();
        // The credit is handed over as a callback that reads the member, so a test changes the
        // player's credit just by assigning to it.
        GameBridge::Instance()->RegisterGameToLobbyEvent(
            [](Korvane::Slot::SlotGameToLobbyUpdate, const engine::ObjectArray&) {}, [this] { return credit; });
        engine::OrderedMap<int32_t, int32_t> bets;
        bets.Add(1, 4);
        balance->SetBetOptions(bets, 1);
        balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{25, 25, "none"}});
        ASSERT_EQ(balance->TotalBet(), kTotalBet);
        auto table = std::make_shared<WinScrollingSetting>();
        // The second entry makes a win of 10 times the bet, here 1000, a big win; the hold test
        // relies on that threshold.
        table->settings.resize(2);
        table->settings[1].multiple = 10;
        table->settings[1].winEffectType = WinScrollType::BigWin;
        Shared<Korvane::Slot::ScrollingProxy>()->baseScrollingSetting = table;

        // Only a press in Idle asks for a new round. A press during Spin is counted apart, so a
        // test can show that stopping auto-play does not send one.
        ear.onSpinDown = [this] {
            if (state->curState == GameState::Idle) pressed = true;
            if (state->curState == GameState::Spin) ++midSpinPresses;
        };
        bus->AddListener(&ear);
        // The views exist before the first states are entered, so that they are there to react to
        // Init and Idle.
        MakeButton();
        MakePanel();
        spinRoot = engine::GameObject::Create("SpinButton");
        spinRoot->AddComponent<Korvane::Slot::SpinButtonView>();
        Injector::Inject(&check);
        // Setup follows injection, as the command's proxies and bus are there only after Inject.
        check.Setup();
        Enter(GameState::Init);
        Enter(GameState::Idle);
    }
    void TearDown() override {
        // The ear leaves the bus before the views are destroyed, so nothing they send while going
        // reaches it.
        bus->RemoveListener(&ear);
        for (engine::GameObject* root : {buttonRoot, panelRoot, spinRoot})
            if (root) engine::Object::DestroyImmediate(root);
        SlotSceneFixture::TearDown();
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    void MakeButton() {
        buttonRoot = engine::GameObject::Create("AutoPlay");
        // The root stays inactive while the parts are attached, so the view wakes only when every
        // reference it needs is set.
        buttonRoot->SetActive(false);
        button = buttonRoot->AddComponent<AutoPlayButtonView>();
        button->autoplayButtonGroup = Child(buttonRoot, "Group");
        button->autoplayButton = Child(buttonRoot, "Auto")->AddComponent<engine::Button>();
        button->autoplayCancelButton = Child(buttonRoot, "Cancel")->AddComponent<engine::Button>();
        button->autoplayCounterLabel = Child(buttonRoot, "Counter")->AddComponent<engine::Text>();
        button->cover = Child(buttonRoot, "Cover")->AddComponent<engine::Image>();
        buttonRoot->SetActive(true);
    }
    OptionModifyGroup* Group(const std::string& name, int32_t max) {
        engine::GameObject* row = Child(panelRoot, name);
        // Inactive for the same reason as the button: the toggle, label and range must be in place
        // before the group wakes.
        row->SetActive(false);
        auto* group = row->AddComponent<OptionModifyGroup>();
        group->toggle = Child(row, "Toggle")->AddComponent<engine::Toggle>();
        group->valueLabel = Child(row, "Value")->AddComponent<engine::Text>();
        // The lowest amount is 0. The bonus row passes a maximum of 0 as well, since that option
        // is only on or off.
        group->valueRange = {0, max};
        row->SetActive(true);
        return group;
    }
    void MakePanel() {
        panelRoot = engine::GameObject::Create("AutoPlayOption");
        panelRoot->SetActive(false);
        panel = panelRoot->AddComponent<AutoPlayOptionView>();
        panel->autoPlayPanel = Child(panelRoot, "Panel");
        // The panel starts closed, which lets StartSeries prove that the button's click is what
        // opens it.
        panel->autoPlayPanel->SetActive(false);
        panel->bigWinToggleGroup = Group("BigWin", 1000);
        panel->creditLessToggleGroup = Group("CreditLess", 1000000);
        panel->creditUnderToggleGroup = Group("CreditUnder", 1000000);
        panel->bonusToggleGroup = Group("Bonus", 0);
        panelRoot->SetActive(true);
    }

    // The scene is written before ChangeState, so whoever hears the state change already reads the
    // right scene.
    void Enter(GameState next, GameScene scene = GameScene::Base) {
        state->curScene = scene;
        state->nextState = next;
        state->ChangeState();
    }
    // The player opens the panel and starts a series of `count` spins.
    void StartSeries(int32_t count, bool emergencyStop = false) {
        button->OnAutoPlayClick();
        // A failed assertion returns from this helper only; the calling test carries on without a
        // series.
        ASSERT_TRUE(panel->autoPlayPanel->activeSelf());
        if (emergencyStop)
            panel->OnAutoPlayEmgStop(count);
        else
            panel->OnAutoplayClick(count);
        // Gives the start a few frames to take effect, including the first spin press, before the
        // caller checks anything.
        engine::Engine::RunFor(0.05);
    }
    // The credit falls by the bet in Prespin and rises by the win in ShowWin, so the check in
    // AfterShowWin sees both. From 10000, a win of 200 leaves 10100. The check must have the
    // round's result by then, so spin is filled during Spin.
    void PlayRound(const Round& round) {
        ++started;
        Enter(GameState::Prespin);
        credit -= kTotalBet;
        Enter(GameState::Spin);
        spin->totalWin = round.win;
        spin->entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        // The win is stored twice, in the proxy's total and in the response entity, to keep both
        // sources in agreement for whichever the check reads.
        spin->entity->spinResult.emplace().playerTotalWin = round.win;
        Korvane::Protocol::SpecialFeatureResult feature;
        feature.specialHitInfo = round.hit;
        spin->specialFeatureResult = {feature};
        // Runs while the state is Spin, with the number of the round counted from 1, so a test can
        // step in during a chosen spin.
        if (midSpin) midSpin(started);
        // Both baseGame and freeGame_01 pass through here and broadcast the trigger; telling a
        // free game from another hit is left to the code under test.
        if (std::string(round.hit) != "noSpecialHit") {
            Enter(GameState::ShowScatter);
            bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER);
        }
        Enter(GameState::ShowWin);
        credit += round.win;
        Enter(GameState::AfterShowWin);
        // One command serves every round. Without the reset, the completion of the last round
        // would end the wait below before this round's check had run.
        check.DoReset();
        check.Execute(button.Get());
        // Ten seconds leave room for the hold after a big win. If the check does not finish, the
        // helper returns here and ended falls behind started, which the tests compare.
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return check.isJobComplete(); }, engine::RunLimit::Seconds(10)));
        Enter(GameState::Idle);
        ++ended;
        if (autoPlay->isAutoPlaying())
            engine::Tweens::DelayedCall(0.5f, [this] {
                // Asked again when the delay is over, because the player may have cancelled during
                // that half second.
                if (autoPlay->isAutoPlaying()) bus->Broadcast(UIEvent::ON_SPIN_DOWN);
            });
    }
    // Plays rounds for as long as presses come, at most `rounds.size()`; the last round repeats
    // past the list's end up to `limit`.
    int PlaySeries(const std::vector<Round>& rounds, int limit = 30) {
        int played = 0;
        // Two seconds is well past the 0.5 s between spins, so running into this limit means that
        // no further press is coming and the series is over.
        while (played < limit && engine::Engine::RunUntil([this] { return pressed; }, engine::RunLimit::Seconds(2))) {
            // Cleared before the round is played, so that only a press after the return to Idle
            // leads to another one.
            pressed = false;
            // The index stops at the last entry: with three rounds listed, the fourth spin and all
            // later ones repeat the third. An empty list plays rounds without a win.
            PlayRound(rounds.empty() ? Round{} : rounds[std::min<size_t>(played, rounds.size() - 1)]);
            ++played;
        }
        return played;
    }
    // Setamount takes the number in the group's own unit: a bet multiple for big wins, credit for
    // the two credit limits.
    void SwitchOn(Korvane::Slot::BaseOptionModifyGroup* group, int64_t amount) {
        group->SetisActivated(true);
        group->Setamount(amount);
    }

    std::shared_ptr<IListener> bus;
    std::shared_ptr<GameStateProxy> state;
    std::shared_ptr<SpinProxy> spin;
    std::shared_ptr<BalanceProxy> balance;
    std::shared_ptr<AutoPlayProxy> autoPlay;
    // The player's whole credit as the game sees it; PlayRound books bets and wins here.
    int64_t credit = 10000;
    AutoPlayFixture::FlowEar ear;
    bool pressed = false;
    int midSpinPresses = 0;
    // Raised at the start of each round, while ended is raised only after its return to Idle.
    // Equal numbers mean no spin was cut short.
    int started = 0;
    int ended = 0;
    // Stays set until a test replaces or clears it, so it also runs in later series of the same
    // test.
    std::function<void(int round)> midSpin;
    AutoPlayCheckCmd check;
    engine::GameObject* buttonRoot = nullptr;
    engine::GameObject* panelRoot = nullptr;
    engine::GameObject* spinRoot = nullptr;
    // The views are held by engine references, while the roots are plain pointers that TearDown
    // destroys.
    engine::Ref<AutoPlayButtonView> button;
    engine::Ref<AutoPlayOptionView> panel;
};

TEST_F(AutoPlayTest, ASeriesOfNSpinsPlaysNSpinsAndStops) {
    // All three series run on the same scene, so each also proves that the one before left
    // auto-play ready to start again. The counters are reset because they would otherwise add up.
    for (int32_t count : {1, 3, 10}) {
        SCOPED_TRACE(count);
        started = ended = ear.stateChanges = 0;
        StartSeries(count);
        EXPECT_TRUE(autoPlay->isAutoPlaying());
        EXPECT_TRUE(Shared<Korvane::Slot::SlotAgentProxy>()->GameToLobbyData().isHanging) << "the lobby hears it";
        EXPECT_FALSE(panel->autoPlayPanel->activeSelf());
        EXPECT_FALSE(button->autoplayButton->gameObject()->activeSelf());
        EXPECT_TRUE(button->autoplayCancelButton->gameObject()->activeSelf());
        // No round has been played yet, so the label still shows the full count; it first drops in
        // Prespin.
        EXPECT_EQ(button->autoplayCounterLabel->text(), std::to_string(count));

        EXPECT_EQ(PlaySeries({}), count);
        EXPECT_EQ(ended, count) << "the last spin plays to its end";
        EXPECT_FALSE(autoPlay->isAutoPlaying());
        EXPECT_FALSE(Shared<Korvane::Slot::SlotAgentProxy>()->GameToLobbyData().isHanging);
        EXPECT_EQ(ear.stateChanges, 2) << "on once, off once";
        EXPECT_EQ(button->autoplayCounterLabel->text(), "0");
        EXPECT_TRUE(button->autoplayButton->gameObject()->activeSelf());
        EXPECT_FALSE(button->autoplayCancelButton->gameObject()->activeSelf());
    }
}

TEST_F(AutoPlayTest, TheCounterShowsTheSpinsLeftAndAnEndlessSeriesRunsUntilStopped) {
    StartSeries(10);
    midSpin = [this](int round) {
        if (round == 1) {
            EXPECT_EQ(button->autoplayCounterLabel->text(), "9") << "counted in the first Prespin";
        }
    };
    // The limit of 1 returns after one round, with the delayed press for the second still pending.
    PlaySeries({}, 1);

    button->OnAutoPlayCancelClick();
    // Runs the clock until no press comes, so the pending one passes with auto-play off and cannot
    // leak into the endless series. The midSpin hook stays set but is silent, as started has moved
    // past 1.
    PlaySeries({});
    // A count of -1 asks for a series without end, shown as an infinity sign instead of a number.
    StartSeries(-1);
    EXPECT_EQ(button->autoplayCounterLabel->text(), "<size=30>\u221e");
    EXPECT_EQ(PlaySeries({}, 25), 25) << "no count ends it";
    EXPECT_TRUE(autoPlay->isAutoPlaying());
    // A feature grants a spin: -1 turns 0, and the next Prespin brings it back to -1.
    button->UpdateAutoPlayCount(-1);
    bus->Broadcast(UIEvent::REQUEST_ADD_ONE_AUTO_PLAY_TIMES);
    EXPECT_EQ(button->autoplayCounterLabel->text(), "0");
    EXPECT_EQ(PlaySeries({}, 3), 3);
    // Three Prespins took the count from 0 to -1, -2 and -3, and passing below zero did not end
    // the series.
    EXPECT_EQ(button->autoPlayRemainTimes(), -3);
}

// Each stop option, set on the panel before the start, ends a series of ten at the right spin.
TEST_F(AutoPlayTest, EachStopOptionThePlayerSetsStopsTheSeriesAtTheRightSpin) {
    struct Case {
        const char* what;
        std::function<void(AutoPlayOptionView&)> set;
        std::vector<Round> rounds;
        // Traced with a bet of 100: wins of 100, 499 and 500 are 1, 4.99 and 5 times the bet, so a
        // limit of 5 stops at spin 3. Losing rounds take the credit to 9900, 9800 and 9700, also
        // spin 3. Wins of 200 gain 100 a round, so 10200 is reached at spin 2.
        int spins;  // played before auto-play stops
    } cases[] = {
        {"nothing set", [](AutoPlayOptionView&) {}, {{0}, {5000}, {0}}, 10},
        {"a win of zero times the bet or more: every round reaches it",
         [this](AutoPlayOptionView& p) { SwitchOn(p.bigWinToggleGroup.Get(), 0); },
         {{0}, {0}, {20}, {0}},
         1},
        {"a win of five times the bet or more",
         [this](AutoPlayOptionView& p) { SwitchOn(p.bigWinToggleGroup.Get(), 5); },
         {{100}, {499}, {500}, {0}},
         3},
        {"credit down to 9,700",
         [this](AutoPlayOptionView& p) { SwitchOn(p.creditLessToggleGroup.Get(), 9700); },
         {{0}},
         3},
        {"credit up to 10,200",
         [this](AutoPlayOptionView& p) { SwitchOn(p.creditUnderToggleGroup.Get(), 10200); },
         {{200}},
         2},
        {"a free game",
         [this](AutoPlayOptionView& p) { SwitchOn(p.bonusToggleGroup.Get(), 0); },
         {{0}, {0, "baseGame"}, {0, "freeGame_01"}, {0}},
         3},
        {"a free game, option off", [](AutoPlayOptionView&) {}, {{0}, {0, "freeGame_01"}, {0}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        credit = 10000;
        // Clears the limits and the flags that mark them as set by the player, so no case inherits
        // a rule from the one before.
        autoPlay->optionInfo = {};
        // The panel's rows keep their own switches between cases, so they are turned off as well
        // as the stored options.
        for (auto group : {panel->bigWinToggleGroup, panel->creditLessToggleGroup, panel->creditUnderToggleGroup,
                           panel->bonusToggleGroup})
            group->SetisActivated(false);
        // The panel is opened before the case sets its options, because opening it writes the
        // default credit limits into the rows and would overwrite them.
        button->OnAutoPlayClick();
        c.set(*panel);
        panel->OnAutoplayClick(10);
        engine::Engine::RunFor(0.05);
        // PlaySeries has not begun, so no round is lost by the reset; the first press is already
        // waiting in pressed.
        started = ended = 0;
        EXPECT_EQ(PlaySeries(c.rounds), c.spins);
        EXPECT_EQ(ended, started) << "every spin played to its end";
        EXPECT_FALSE(autoPlay->isAutoPlaying());
    }
}

TEST_F(AutoPlayTest, TheStoredOptionsAreHonouredAndExactLimitsStop) {
    // Calls the rule directly, without playing rounds. The cases sit on each limit and just beside
    // it, which shows that reaching a limit exactly is enough to stop.
    struct Case {
        const char* what;
        AutoPlayOptionInfo options;
        int64_t credit;
        // The win divided by the total bet, so 4.99 stands just short of a limit of 5. The first
        // case passes 100 to show that a large win stops nothing while its rule is off.
        float winMultiple;
        bool stops;
    } cases[] = {
        {"new record", {}, 0, 100, false},
        {"credit at the lower limit", {.stopWhenCreditLess = true, .creditLessLimit = 800}, 800, 0, true},
        {"credit above the lower limit", {.stopWhenCreditLess = true, .creditLessLimit = 800}, 801, 0, false},
        {"credit at the upper limit", {.stopWhenCreditUnder = true, .creditUnderLimit = 1200}, 1200, 0, true},
        {"credit below the upper limit", {.stopWhenCreditUnder = true, .creditUnderLimit = 1200}, 1199, 0, false},
        {"win multiple at the limit", {.stopWhenWinMultipleOver = true, .winMultipleLimit = 5}, 0, 5, true},
        {"win multiple under the limit", {.stopWhenWinMultipleOver = true, .winMultipleLimit = 5}, 0, 4.99f, false},
        // A limit of 0, which no panel option sets, is reached by every round, a loss included.
        {"a limit of 0, none won", {.stopWhenWinMultipleOver = true}, 0, 0, true},
        {"a limit of 0, a little won", {.stopWhenWinMultipleOver = true}, 0, 0.01f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoPlayCheckCmd::ShouldStop(c.options, c.credit, c.winMultiple), c.stops) << c.what;
}

TEST_F(AutoPlayTest, TheCancelButtonEndsTheSeriesAfterTheSpinUnderWay) {
    StartSeries(10);
    midSpin = [this](int round) {
        // Cancelling in round 2 leaves round 1 as proof that the series was running by itself.
        if (round != 2) return;
        button->OnAutoPlayCancelClick();
        EXPECT_FALSE(autoPlay->isAutoPlaying());
        EXPECT_EQ(state->curState, GameState::Spin) << "the spin runs on";
    };
    // The spin under way still counts, so two rounds are played of the ten asked for. Its closing
    // delayed press is not scheduled, as auto-play is already off.
    EXPECT_EQ(PlaySeries({}), 2);
    EXPECT_EQ(ended, 2) << "the stopped spin played to its end";
    EXPECT_EQ(midSpinPresses, 0) << "stopping auto-play never presses spin";
    EXPECT_EQ(state->curState, GameState::Idle);
    midSpin = {};
}

// The lobby menu only reports its press and broadcasts it: none of auto play's stop rules is a
// menu opened, so the series plays its count whether the menu opens, stays open or closes.
TEST_F(AutoPlayTest, TheLobbyMenuOpenedAndClosedLeavesTheSeriesRunning) {
    engine::GameObject* lobbyRoot = engine::GameObject::Create("LobbyMenu");
    engine::Ref<Korvane::Slot::LobbyButtonView> lobby = lobbyRoot->AddComponent<Korvane::Slot::LobbyButtonView>();
    StartSeries(10);
    midSpin = [this, &lobby](int round) {
        // Two presses three rounds apart, so that rounds are also played between them and after
        // the second.
        if (round != 2 && round != 5) return;
        lobby->OnMenuClick();
        EXPECT_TRUE(autoPlay->isAutoPlaying()) << "round " << round;
    };
    EXPECT_EQ(PlaySeries({}), 10);
    EXPECT_EQ(ended, 10);
    EXPECT_FALSE(autoPlay->isAutoPlaying()) << "the count ended it";
    // The hook refers to the local lobby variable, so it is dropped before that goes out of scope.
    midSpin = {};
    lobby->OnMenuClick();
    // The wait for a press runs its full two seconds, so a spin started late by the menu would be
    // noticed too.
    EXPECT_EQ(PlaySeries({}), 0) << "the menu with auto-play off starts nothing";
    engine::Object::DestroyImmediate(lobbyRoot);
}

TEST_F(AutoPlayTest, ABigWinHoldsTheNextSpinForTheHoldTimeUnlessPressedOrInTheEmergencySeries) {
    check.holdTime = 2;
    // Runs the check alone, without the states of a round. The reset is needed as the same command
    // is used again and again.
    auto afterShowWin = [this](int64_t win) {
        spin->totalWin = win;
        spin->entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        spin->entity->spinResult.emplace().playerTotalWin = win;
        check.DoReset();
        check.Execute(button.Get());
    };
    autoPlay->SetisAutoPlaying(true);
    // 500 is 5 times the bet, below the big-win multiple of 10 set in SetUp; the 1000 used
    // afterwards reaches it exactly.
    afterShowWin(500);
    EXPECT_TRUE(check.isJobComplete()) << "no big win: on at once";

    afterShowWin(1000);
    // The checks fall on both sides of the 2 s hold, at 1.75 s and at 2.25 s, leaving a margin for
    // the frame length.
    engine::Engine::RunFor(1.75);
    EXPECT_FALSE(check.isJobComplete()) << "held";
    engine::Engine::RunFor(0.5);
    EXPECT_TRUE(check.isJobComplete());

    afterShowWin(1000);
    engine::Engine::RunFor(0.5);
    bus->Broadcast(UIEvent::ON_SPIN_DOWN);
    EXPECT_TRUE(check.isJobComplete()) << "a press ends the hold";
    // The hold of that round ends nothing later.
    afterShowWin(1000);
    // The hold ended by the press began 0.5 s before this one and would have run out 1.5 s into
    // it. At 1.6 s that moment has passed, while this hold still has 0.4 s to go, so a leftover
    // timer would show.
    engine::Engine::RunFor(1.6);
    EXPECT_FALSE(check.isJobComplete());
    // Ends the running hold, so that none is left over for the checks that follow.
    bus->Broadcast(UIEvent::ON_SPIN_DOWN);

    // A command that goes during its hold is not reached when the hold ends; a host that is not
    // running cannot hold the game.
    auto gone = std::make_unique<AutoPlayCheckCmd>();
    Injector::Inject(gone.get());
    gone->Setup();
    gone->DoReset();
    gone->Execute(button.Get());
    // Confirms that the hold is really under way, without which destroying the command would prove
    // nothing.
    EXPECT_FALSE(gone->isJobComplete());
    gone->Sleep();  // its state ends and leaves the bus
    gone.reset();
    // Lets time pass after the command has been freed; a delayed call that still pointed to it
    // would fire in here.
    engine::Engine::RunFor(3);
    // The button is the host passed to Execute, and disabling it leaves the command with nothing
    // to run its wait on.
    button->SetEnabled(false);
    afterShowWin(1000);
    EXPECT_TRUE(check.isJobComplete()) << "no host to wait on";
    button->SetEnabled(true);

    autoPlay->isAutoPlayEmgStop = true;
    int presses = 0;
    // From here each press counts, whatever the state. The one expected below is sent by the check
    // itself.
    ear.onSpinDown = [&presses] { ++presses; };
    afterShowWin(1000);
    EXPECT_TRUE(check.isJobComplete()) << "the emergency series skips the hold";
    EXPECT_EQ(presses, 1) << "and the big-win presentation";

    autoPlay->isAutoPlayEmgStop = false;
    // The win of 10 times the bet now reaches both the big-win multiple and the stop limit of 5,
    // and the stop takes precedence over the hold.
    autoPlay->optionInfo.stopWhenWinMultipleOver = true;
    autoPlay->optionInfo.winMultipleLimit = 5;
    afterShowWin(1000);
    EXPECT_TRUE(check.isJobComplete()) << "a stop on a big win does not hold";
    EXPECT_FALSE(autoPlay->isAutoPlaying());
    // The stop above has switched auto-play off, so the same big win now passes with no hold.
    afterShowWin(1000);
    EXPECT_TRUE(check.isJobComplete()) << "off: nothing to check";
}

TEST_F(AutoPlayTest, TheOptionsAreReadFromTheStoreAndSavedWithTheRecoveryData) {
    {
        // A separate proxy, not the shared one, so that its options can come only from the store;
        // SetUp opened that store empty.
        AutoPlayProxy fresh;
        Injector::Inject(&fresh);
        fresh.Setup();
        EXPECT_EQ(fresh.optionInfo, AutoPlayOptionInfo{}) << "nothing stored: every rule off";
    }
    ear.stateChanges = 0;
    // Auto-play is already off here, so this sets the value it has. The state change must be
    // announced on a real change only.
    autoPlay->SetisAutoPlaying(false);
    EXPECT_EQ(ear.stateChanges, 0) << "an unchanged value announces nothing";
    EXPECT_FALSE(autoPlay->isSpeedUp());
    autoPlay->optionInfo.isSpeedUp = true;
    EXPECT_FALSE(autoPlay->isSpeedUp()) << "only while auto-playing";
    autoPlay->SetisAutoPlaying(true);
    EXPECT_TRUE(autoPlay->isSpeedUp());

    autoPlay->optionInfo.creditLessLimit = 750;
    autoPlay->optionInfo.hasSetupCreditLessLimit = true;
    // Options changed in memory reach the store with the recovery data; the raw read below
    // confirms that something was written.
    Shared<Korvane::Slot::RecoveryProxy>()->ExecuteSave();
    // Read without a key, so GameDB uses the type's registered full name, the same text that is
    // looked up in the preferences two lines on.
    const AutoPlayOptionInfo stored = Korvane::Slot::GameDB::Read<AutoPlayOptionInfo>();
    EXPECT_EQ(stored, autoPlay->optionInfo);
    EXPECT_FALSE(engine::PlayerPrefs::GetString("Korvane.Slot.AutoPlayOptionInfo").empty());

    // Stands for the next start of the game: injected and set up anew, it shares nothing with
    // autoPlay but the store.
    AutoPlayProxy next;
    Injector::Inject(&next);
    next.Setup();
    EXPECT_EQ(next.optionInfo, stored) << "a new game reads them back";
}

TEST_F(AutoPlayTest, TheDefaultCreditLimitsFollowTheCreditUntilThePlayerSetsThem) {
    struct Case {
        int64_t credit;
        int64_t less;
        // The defaults are 80 and 120 percent of the credit: 1000 gives 800 and 1200, and 5 gives
        // 4 and 6. A negative credit gives 0 for both, not a negative limit.
        int64_t under;
    } cases[] = {{1000, 800, 1200}, {0, 0, 0}, {-50, 0, 0}, {5, 4, 6}};
    for (const Case& c : cases) {
        credit = c.credit;
        button->OnAutoPlayClick();
        EXPECT_EQ(autoPlay->optionInfo.creditLessLimit, c.less) << c.credit;
        EXPECT_EQ(autoPlay->optionInfo.creditUnderLimit, c.under) << c.credit;
        EXPECT_EQ(panel->creditLessToggleGroup->amount(), c.less) << "shown on the panel";
        // Closes the panel, so that the next case's click opens it again and works out the limits
        // afresh.
        panel->OnCancelClick();
    }
    EXPECT_FALSE(autoPlay->isAutoPlaying()) << "cancel starts nothing";

    // The player sets the lower limit: it stays when the credit moves.
    credit = 1000;
    button->OnAutoPlayClick();
    // Differs from the default of 800 for this credit, so the later check can tell a kept value
    // from a recomputed one.
    SwitchOn(panel->creditLessToggleGroup.Get(), 300);
    panel->OnAutoplayClick(5);
    engine::Engine::RunFor(0.05);
    // The flag is what separates a limit chosen by the player from a default; it is set by
    // starting the series from the panel.
    EXPECT_TRUE(autoPlay->optionInfo.hasSetupCreditLessLimit);
    button->OnAutoPlayCancelClick();
    credit = 5000;
    button->OnAutoPlayClick();
    EXPECT_EQ(autoPlay->optionInfo.creditLessLimit, 300);
    // Only the lower limit was chosen by the player. The upper one still follows the credit: 120
    // percent of 5000 is 6000.
    EXPECT_EQ(autoPlay->optionInfo.creditUnderLimit, 6000);
}

TEST_F(AutoPlayTest, TheAutoPlayButtonSkipsAShownWinInsteadOfOpeningThePanel) {
    int presses = 0;
    // Replaces the flow's handler, so presses are counted in any state and no rounds are played.
    ear.onSpinDown = [&presses] { ++presses; };
    Enter(GameState::Prespin);
    EXPECT_FALSE(button->autoplayButton->interactable());
    EXPECT_TRUE(button->cover->enabled());
    Enter(GameState::ShowWin);
    EXPECT_TRUE(button->autoplayButton->interactable());
    EXPECT_FALSE(button->cover->enabled());
    // During ShowWin the click sends a spin press, which skips the presentation, and the panel has
    // to stay closed.
    button->OnAutoPlayClick();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(panel->autoPlayPanel->activeSelf());
    Enter(GameState::Idle);
    button->OnAutoPlayClick();
    // Back in Idle the same click opens the panel and sends no press, so the count stays at 1.
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(panel->autoPlayPanel->activeSelf());

    // A free game hides the group, and its spins never count down.
    panel->OnAutoplayClick(3);
    engine::Engine::RunFor(0.05);
    Enter(GameState::Init, GameScene::Free);
    EXPECT_FALSE(button->autoplayButtonGroup->activeSelf());
    Enter(GameState::Prespin, GameScene::Free);
    // A Prespin of the base game would have brought the count to 2; in the free scene it stays at
    // 3.
    EXPECT_EQ(button->autoPlayRemainTimes(), 3);
}

// The panel's number rows, on 10 ms frames so that held buttons step at their intervals.
class OptionGroupTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // Shorter frames than the fastest repeat interval used here, 0.05 s, so that no step of a
        // held button is swallowed by a long frame.
        engine::Engine::UseManualClock(0.01f);
    }
    void TearDown() override {
        // Null when a test has already destroyed its last row itself.
        if (root) engine::Object::DestroyImmediate(root);
        SlotSceneFixture::TearDown();
    }
    // Builds one row of the given group type, with toggle and label on the same object. It is
    // activated only once both are set, and root then points to the newest row, the only one
    // TearDown destroys.
    template <class Group>
    Group* Make() {
        root = engine::GameObject::Create("Row");
        root->SetActive(false);
        auto* group = root->AddComponent<Group>();
        group->toggle = root->AddComponent<engine::Toggle>();
        group->valueLabel = root->AddComponent<engine::Text>();
        root->SetActive(true);
        return group;
    }
    engine::GameObject* root = nullptr;
    // Empty event data: the handlers take one by their signature, and the tests set nothing in it.
    engine::BaseEventData press;
};

TEST_F(OptionGroupTest, AnIndexGroupStepsToTheFirstOptionPastItsAmountAndClampsOrWrapsAtTheEnds) {
    struct Case {
        std::vector<int32_t> options;
        bool loop;
        int32_t from;
        bool add;
        int32_t to;
    } cases[] = {
        {{10, 20, 50, 100, 500}, false, 100, false, 10},  // the first option below, not the next one down
        {{10, 20, 50, 100, 500}, false, 20, false, 10},
        {{10, 20, 50, 100, 500}, false, 10, false, 10},  // clamped at the bottom
        {{10, 20, 50, 100, 500}, true, 10, false, 500},  // wraps to the top
        {{10, 20, 50, 100, 500}, false, 50, true, 100},
        {{10, 20, 50, 100, 500}, false, 500, true, 500},  // clamped at the top
        {{10, 20, 50, 100, 500}, true, 500, true, 10},
        {{500, 100, 50, 20, 10}, false, 20, true, 500},  // listed high to low: the first above is the top
        {{500, 100, 50, 20, 10}, false, 100, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.add ? " up" : " down") << (c.loop ? " looping" : ""));
        auto* group = Make<OptionByIndexModifyGroup>();
        group->options = c.options;
        group->canLoopValue = c.loop;
        // Set before the step because a step is searched from the current amount, from the start
        // of the list. From 100 downwards, 10 is the first smaller entry and wins over 50.
        group->Setamount(c.from);
        if (c.add)
            group->OnAddDown(press);
        else
            group->OnReduceDown(press);
        EXPECT_EQ(group->amount(), c.to);
        // The label shows the amount in the credit format, so the expected text is made by the
        // same function.
        EXPECT_EQ(group->valueLabel->text(), CustomStringExtension::ToCredit(int64_t{c.to}));
        EXPECT_TRUE(group->isActivated()) << "a step switches the option on";
        // Destroyed and cleared in each pass, as Make overwrites root and the earlier row would
        // otherwise be left behind.
        engine::Object::DestroyImmediate(root);
        root = nullptr;
    }
    auto* group = Make<OptionByIndexModifyGroup>();
    group->options = {10, 20};
    group->Setamount(15);
    EXPECT_EQ(group->amount(), 10) << "a value not offered selects the first option";
}

TEST_F(OptionGroupTest, ARangeGroupStepsWhileHeldFasterLaterAndStopsOrWrapsAtTheEnds) {
    auto* group = Make<OptionModifyGroup>();
    group->valueRange = {0, 40};
    // Each pair is the time held and the step interval from then on: every 0.2 s at first, every
    // 0.05 s once a second has passed.
    group->intervalSettings = {{0, 0.2f}, {1, 0.05f}};
    group->Setamount(0);
    group->OnAddDown(press);
    EXPECT_EQ(group->amount(), 1) << "one step at the press";
    // Stops just short of the switch to the faster interval. The press gives 1, and steps near
    // 0.2, 0.4, 0.6 and 0.8 s make 5; the upper bound of 6 allows for frame timing.
    engine::Engine::RunFor(0.99);
    const int64_t atOneSecond = group->amount();
    EXPECT_GE(atOneSecond, 5);
    EXPECT_LE(atOneSecond, 6) << "every 0.2 s for the first second";
    // Half a second at 0.05 s makes about ten steps; asking for seven leaves room for the change
    // of interval and for frames.
    engine::Engine::RunFor(0.5);
    EXPECT_GE(group->amount(), atOneSecond + 7) << "every 0.05 s after";
    // Less than 40 steps remain, about 2 s at the fast interval, so the button is still held long
    // after the top is reached.
    engine::Engine::RunFor(5);
    EXPECT_EQ(group->amount(), 40) << "stops at the top";
    group->OnAddUp(press);
    group->OnReduceDown(press);
    // Pressed and released without a frame between, so only the step made by the press itself
    // counts: 40 becomes 39, and the second that follows must add nothing.
    group->OnReduceUp(press);
    engine::Engine::RunFor(1);
    EXPECT_EQ(group->amount(), 39) << "released: one step only";

    // One past either end shows the difference: with looping, 41 gives 0 and -1 gives 40; without
    // it, -1 stays at 0.
    group->canLoopValue = true;
    group->Setamount(41);
    EXPECT_EQ(group->amount(), 0);
    group->Setamount(-1);
    EXPECT_EQ(group->amount(), 40);
    group->canLoopValue = false;
    group->Setamount(-1);
    EXPECT_EQ(group->amount(), 0);

    // The number: a tap goes to the top, the next to the bottom; typed text must be a number.
    group->OnInputFieldDown(press);
    EXPECT_EQ(group->amount(), 40);
    group->OnInputFieldDown(press);
    EXPECT_EQ(group->amount(), 0);
    group->OnInputFieldSubmit("25");
    EXPECT_EQ(group->amount(), 25);
    // A number above the range is held to its top, 40, though 25 was accepted as typed.
    group->OnInputFieldSubmit("99");
    EXPECT_EQ(group->amount(), 40);
    // The leading digit must not be taken as a 7: text that is not wholly a number leaves the
    // amount and the label as they were.
    group->OnInputFieldSubmit("7x");
    EXPECT_EQ(group->amount(), 40);
    EXPECT_EQ(group->valueLabel->text(), "40");
}

}  // namespace
