/*
 * Tests Fennick's free-game features against sampled replies on a manually stepped clock. The
 * fixture holds the commands and shares proxies and the message bus with them, so a test feeds a
 * reply, runs a command or broadcasts a message, advances time and then checks panel, balls,
 * sounds and proxies. ShowPanel, BuildBalls and BuildBoards create the scene parts a test needs,
 * and TearDown destroys whichever exist. The panel must be shown after the reply is set, because
 * it reads the first round when it is enabled.
 */
#include "app/PlayerPrefsSetting.h"
#include "engine/loop/Engine.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/FreeBoardShowScatterFlowCmd.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/games/Fennick/Commands.h"
#include "slot/games/Fennick/FreeBoardViewMediator_Fennick.h"
#include "slot/games/Fennick/MultipllierView.h"
#include "slot/games/Fennick/ScatterTweenTarget.h"
#include "slot/games/Fennick/ScatterView.h"

namespace {

using namespace Korvane::Slot::Fennick;
using Korvane::Slot::GameScene;
using slottest::sample::FreeRoundPlayed;

const slotmath::SlotGame& Fennick() { return slottest::sample::TitleGame("200009.json"); }

// The clip lengths set the moments at which the tests look: the panel reports after 0.6 s, and a
// ball shown at 0.3 s ends its animation at 0.8 s.
constexpr float kPanelClip = 0.6f;
constexpr float kBallClip = 0.5f;
// The order matters: the panel takes the name at multiplier - 2, so the first belongs to 2.
const std::vector<std::string> kUpdateSounds{"Sound_Multiplier01", "Sound_Multiplier02"};
// Indexed by scatter count - 2, so four scatters play the third name.
const std::vector<std::string> kTriggerSounds{"Sound_Trigger2", "Sound_Trigger3", "Sound_Trigger4"};

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

// Fennick's free scene: the multiplier panel, the retrigger balls over a 5 x 4 screen, the round's
// commands, and a mixer that knows the game's sounds.
class FennickFeatureTest : public slottest::SpinModelFixture {
protected:
    // Makes a request for the framework's board mediator yield Fennick's own, which the board test
    // checks by a cast.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.FreeBoardViewMediator</bind>"
               "<to>Korvane.Slot.Fennick.FreeBoardViewMediator_Fennick</to></BindMap>\n";
    }
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Time moves in steps of 1/60 s when a test runs frames, so the results do not depend on
        // the machine's speed.
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200009";
        gameState->curScene = GameScene::Free;
        features = Shared<FeatureProxy_Fennick>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // The commands have to be set up before a test sends data or messages, as several are
        // driven by those and not by a direct call.
        for (Korvane::ICommand* command : Commands()) command->Setup();

        PlayerPrefsSetting::SetSound(true);
        mixerHost = engine::GameObject::Create("Mixer");
        // Kept inactive until the mixer and its sound settings are filled in, so that it does not
        // wake half configured.
        mixerHost->SetActive(false);
        auto* mixer = mixerHost->AddComponent<Korvane::MixerController>();
        mixer->mixer = slottest::GameMixer();
        auto setting = std::make_shared<Korvane::SoundSetting>();
        for (const auto* names : {&kUpdateSounds, &kTriggerSounds})
            for (const std::string& name : *names) setting->audioClips.push_back(slottest::Clip(name, 2));
        mixer->soundSetting = {setting};
        mixerHost->SetActive(true);
        sound = mixer->soundService;

        reels->allSymbols.assign(5, {});
        // Five reels of four rows, each reel 2 to the right and each row 1 lower: reel 3, row 2
        // lies at (6, 2).
        for (int32_t reel = 0; reel < 5; ++reel)
            for (int32_t row = 0; row < 4; ++row)
                reels->allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 4.0f - row}, "", 0});
        // One entry for each of the five reels, because the rolling info is read by reel index.
        reels->reelRollingInfo.dampingSounds.assign(5, "");
        reels->reelRollingInfo.slowMotionSounds.assign(5, "");
        reels->reelRollingInfo.needSlowMotion.assign(5, false);
    }
    void TearDown() override {
        // The commands stop listening before the scene objects go, so the destruction cannot reach
        // a command still at work.
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // Tests build different parts of the scene, so the pointers of the parts left out are
        // still null.
        for (auto* object : {panelHost, ballsHost, ballPrefab, target, mixerHost, boardsHost})
            if (object) engine::Object::DestroyImmediate(object);
        // Fresh commands replace the used ones and the shared pointers are dropped before the base
        // fixture tears down what they referred to.
        parse = {};
        anticipation = {};
        filter = {};
        retrigger = {};
        update = {};
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        sound.reset();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&parse, &anticipation, &filter, &retrigger, &update}; }

    // The panel, enabled once the reply is in, as the Free scene shows it.
    void ShowPanel() {
        panelHost = engine::GameObject::Create("Multiplier");
        // Inactive while the fields are filled; enabling registers the view, and that may already
        // write to both labels.
        panelHost->SetActive(false);
        panel = panelHost->AddComponent<MultipllierView>();
        panel->number = Child(panelHost, "Number")->AddComponent<engine::Text>();
        panel->numberLight = Child(panelHost, "Light")->AddComponent<engine::Text>();
        engine::GameObject* animation = Child(panelHost, "Animation");
        // The animator knows just the one state that UpdateMultiplier plays, with a length the
        // test can wait for.
        animation->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            ReelFixture::StatesOf({{MultipllierView::MULTIPLIER_START, kPanelClip}}));
        panel->animatorView = animation->AddComponent<Korvane::Slot::SymbolView>();
        panel->updateSoundList = kUpdateSounds;
        // From here the panel shows the first round's multiplier, provided the reply is already
        // in.
        panelHost->SetActive(true);
    }
    void BuildBalls() {
        ballPrefab = engine::GameObject::Create("Ball");
        ballPrefab->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            ReelFixture::StatesOf({{ScatterView::RETRIGGERED, kBallClip}}));
        auto* prefab = ballPrefab->AddComponent<Korvane::Slot::SymbolView>();
        target = engine::GameObject::Create("Counter");
        target->transform()->SetPosition({-10, 9, 0});
        // The component names its own object as the target, so the balls fly to (-10, 9). It
        // exists before the view is enabled, which lets OnEnable pick it up.
        target->AddComponent<ScatterTweenTarget>()->tweenTarget = target;
        ballsHost = engine::GameObject::Create("Balls");
        ballsHost->SetActive(false);
        balls = ballsHost->AddComponent<ScatterView>();
        balls->prefab = prefab;
        balls->soundList = kTriggerSounds;
        ballsHost->SetActive(true);
        // Sent after the view is enabled, since the mediator needs a registered view to build the
        // pool of eight balls.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    }
    // The free scene's boards, as the bundle binds their mediator.
    Korvane::Slot::FreeBoardView* BuildBoards() {
        boardsHost = engine::GameObject::Create("Boards");
        boardsHost->SetActive(false);
        auto* view = boardsHost->AddComponent<Korvane::Slot::FreeBoardView>();
        view->retriggerGroup = slottest::BoardGroup(boardsHost, "Retrigger");
        boardsHost->SetActive(true);
        engine::Engine::RunFrames(1);  // the first frame hides every board
        return view;
    }
    // A round's data arrive and its multiplier state runs.
    void PlayRound(const slottest::sample::Spin& played, size_t round) {
        // The index is set one below the wanted round, so round 0 starts from -1; after the reply
        // the current info is that of `round`.
        spin->SetfreeResultIndex(static_cast<int32_t>(round) - 1);
        // Reset before the data arrive, so that the parse command starts anew for this reply.
        parse.DoReset();
        spin->SetData(Reply(played));
        update.DoReset();
        update.Execute(nullptr);
    }
    std::string Shown() const { return panel->number->text(); }
    // The free round in view, marked as the one that reaches the most triggers or not.
    void MaxTriggerRound(const FreeRoundPlayed& played, bool maxTrigger) {
        const slottest::sample::Spin changed = slottest::sample::WithFreeRound(
            played.spin, played.round,
            [&](auto& round) { round["displayLogicInfo"]["maxTriggerCountFlag"] = maxTrigger; });
        spin->SetfreeResultIndex(static_cast<int32_t>(played.round) - 1);
        gameState->curScene = GameScene::Free;
        spin->SetData(Reply(changed));
    }

    std::shared_ptr<FeatureProxy_Fennick> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::SoundService> sound;
    WinParse_ExtendInfoCmd_Fennick parse;
    SymbolHitParseCmd_Fennick anticipation;
    MaxTriggerWininfoFilterCmd filter;
    RetriggerFeatureCmd retrigger;
    SpinUpdateMultiplierCmd update;
    engine::GameObject* mixerHost = nullptr;
    engine::GameObject* panelHost = nullptr;
    engine::GameObject* ballsHost = nullptr;
    engine::GameObject* ballPrefab = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* boardsHost = nullptr;
    engine::Ref<MultipllierView> panel;
    engine::Ref<ScatterView> balls;
};

TEST_F(FennickFeatureTest, ThePanelStartsFromTheFirstRoundAndAnimatesOnlyWhenTheRoundsMultiplierChanges) {
    // A free game whose multiplier rises after a retrigger.
    const FreeRoundPlayed played = slottest::sample::FindFreeRound(
        Fennick(), [](const slotmath::FreeRound& round) { return round.multiplier > 1; });
    // -1 stands before the first free round, the state in which the panel opens.
    spin->SetfreeResultIndex(-1);
    spin->SetData(Reply(played.spin));
    ShowPanel();
    EXPECT_EQ(Shown(), "1 X") << "the first free round's multiplier";
    EXPECT_EQ(panel->numberLight->text(), "1 X");
    // Follows the multiplier the panel should hold, to tell rounds that change it from rounds that
    // do not.
    int32_t shown = 1;
    // Runs up to and including the sampled round, whose multiplier is above 1, so at least one
    // change occurs on the way.
    for (size_t round = 0; round <= played.round; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const int32_t multiplier = played.spin.outcome.free.rounds[round].multiplier;
        PlayRound(played.spin, round);
        ASSERT_TRUE(features->CurrentInfo());
        EXPECT_EQ(features->CurrentInfo()->multiper, multiplier);
        if (multiplier == shown) {
            EXPECT_TRUE(update.isJobComplete()) << "no change, no wait";
            EXPECT_FALSE(sound->IsPlayFX(kUpdateSounds[0]));
            continue;
        }
        EXPECT_EQ(Shown(), MultipllierView::Text(multiplier));
        EXPECT_TRUE(sound->IsPlayFX(panel->UpdateSoundOf(multiplier)));
        EXPECT_FALSE(update.isJobComplete()) << "the panel plays first";
        // Slightly longer than the clip, so that its end falls within the time run.
        engine::Engine::RunFor(kPanelClip + 0.01);
        EXPECT_TRUE(update.isJobComplete());
        shown = multiplier;
    }
    // Guards against a loop that passed without ever meeting a change.
    EXPECT_GT(shown, 1);
}

TEST_F(FennickFeatureTest, AChangeSoundsByItsMultiplierWithinTheList) {
    ShowPanel();
    // 4 lies beyond the two names and takes the last one; 1 would give index -1 and takes none.
    const struct {
        int32_t multiplier;
        const char* sound;
    } cases[] = {{2, "Sound_Multiplier01"}, {3, "Sound_Multiplier02"}, {4, "Sound_Multiplier02"}, {1, ""}};
    for (const auto& c : cases) EXPECT_EQ(panel->UpdateSoundOf(c.multiplier), c.sound) << c.multiplier;
    panel->updateSoundList.clear();
    EXPECT_EQ(panel->UpdateSoundOf(3), "");
}

TEST_F(FennickFeatureTest, AReplyWithoutAReadableFirstRoundShowsOneAndSaysWhy) {
    const FreeRoundPlayed played =
        slottest::sample::FindFreeRound(Fennick(), [](const slotmath::FreeRound&) { return true; });
    // Breaks the text of the first round's extend info; the rest of the reply stays as sampled.
    const slottest::sample::Spin changed = slottest::sample::WithFreeRound(
        played.spin, 0, [](auto& round) { round["extendInfoForFreeGameResult"] = "{multiper"; });
    spin->SetfreeResultIndex(-1);
    spin->SetData(Reply(changed));
    ShowPanel();
    EXPECT_EQ(Shown(), "1 X");
    // The text spans the mediator's own words and the start of the error that GetFirstRoundInfo
    // returned, so it shows that the reason was passed on.
    EXPECT_TRUE(log.Contains("first free round cannot be read", engine::LogLevel::Error));
}

TEST_F(FennickFeatureTest, TheScatterAnticipatesFromTheSecondAndFourthReelsOutsideTheMaxTriggerRound) {
    // Reel indices 1 and 3 are the second and fourth reels. A scatter on reel 1 sounds and slows
    // reel 3; without it, reel 3 sounds only with two scatters and is not slowed. In the
    // max-trigger round neither happens.
    const struct {
        const char* name;
        int32_t onReel1, onReel3;
        GameScene scene;
        bool maxTrigger;
        std::string damp1, damp3;
        bool slow;
    } cases[] = {
        {"one on each", 1, 1, GameScene::Base, false, "Sound_C1Hit01", "Sound_C1Hit02", true},
        {"two on the fourth reel only", 0, 2, GameScene::Base, false, "", "Sound_C1Hit01", false},
        {"one on the fourth reel only", 0, 1, GameScene::Base, false, "", "", false},
        {"one on the second reel only", 1, 0, GameScene::Base, false, "Sound_C1Hit01", "", true},
        {"a free round", 1, 1, GameScene::Free, false, "Sound_C1Hit01", "Sound_C1Hit02", true},
        {"the max-trigger free round", 1, 1, GameScene::Free, true, "", "", false},
    };
    const FreeRoundPlayed played =
        slottest::sample::FindFreeRound(Fennick(), [](const slotmath::FreeRound&) { return true; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaxTriggerRound(played, c.maxTrigger);
        // Set after MaxTriggerRound, which leaves the scene on Free.
        gameState->curScene = c.scene;
        // The sampled screen is overwritten, so the scatters placed below are the only ones that
        // count.
        spin->screenSymbol.assign(5, std::vector<int32_t>(4, 5));
        for (int32_t row = 0; row < c.onReel1; ++row) spin->screenSymbol[1][static_cast<size_t>(row)] = SymbolID::C1;
        // Two scatters on this reel take rows 2 and 3, the lower half of its four rows.
        for (int32_t row = 0; row < c.onReel3; ++row)
            spin->screenSymbol[3][static_cast<size_t>(row + 2)] = SymbolID::C1;
        // The lists outlive a case; without clearing them a sound from the case before could pass
        // for a result of this one.
        reels->reelRollingInfo.dampingSounds.assign(5, "");
        reels->reelRollingInfo.slowMotionSounds.assign(5, "");
        reels->reelRollingInfo.needSlowMotion.assign(5, false);
        anticipation.DoReset();
        anticipation.OnDataSetUp();
        EXPECT_TRUE(anticipation.isJobComplete());
        EXPECT_EQ(reels->reelRollingInfo.dampingSounds[1], c.damp1);
        EXPECT_EQ(reels->reelRollingInfo.dampingSounds[3], c.damp3);
        EXPECT_EQ(reels->reelRollingInfo.needSlowMotion[3], c.slow);
        EXPECT_EQ(reels->reelRollingInfo.slowMotionSounds[3], c.slow ? "Sound_SlowMotion" : "");
    }
}

TEST_F(FennickFeatureTest, TheMaxTriggerRoundDropsItsRespinWinsAndTheWinWithThemWhenNothingElsePays) {
    const FreeRoundPlayed played =
        slottest::sample::FindFreeRound(Fennick(), [](const slotmath::FreeRound&) { return true; });
    // Every case starts from the same four entries. In the max-trigger round the two reSpin
    // entries go, and the win flag goes too when the total is 0, even though two entries remain.
    const struct {
        const char* name;
        bool maxTrigger;
        int64_t totalWin;
        std::vector<std::string> kept;  // specialHitInfo of the entries left; "-" for none
        bool haveWin;
    } cases[] = {
        {"max trigger, nothing else pays", true, 0, {"-", "freeGame_01"}, false},
        {"max trigger with a win", true, 40, {"-", "freeGame_01"}, true},
        {"no max trigger", false, 0, {"reSpin_03", "-", "freeGame_01", "reSpin_10"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaxTriggerRound(played, c.maxTrigger);
        // Replaces the reply's total, so that the case alone decides whether anything else pays.
        spin->totalWin = c.totalWin;
        wins->winParseData.emplace();
        for (const char* hit : {"reSpin_03", "-", "freeGame_01", "reSpin_10"}) {
            Korvane::Slot::WinInfo info;
            if (std::string(hit) != "-") info.specialHitInfo = hit;
            wins->winParseData->winInfos.push_back(info);
        }
        // Starts as true, so a false at the end can only come from the filter.
        wins->haveWin = true;
        filter.DoReset();
        filter.Execute(nullptr);
        EXPECT_TRUE(filter.isJobComplete());
        std::vector<std::string> kept;
        // An entry without hit info is written as "-", to match the lists in the cases.
        for (const auto& info : wins->winParseData->winInfos) kept.push_back(info.specialHitInfo.value_or("-"));
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(wins->haveWin, c.haveWin);
    }
}

TEST_F(FennickFeatureTest, RetriggerBallsShowOneAfterAnotherFlyTogetherAndThenReleaseTheAddedSpins) {
    // Four scatters fix the numbers below: four balls, and the third of the trigger sounds.
    const FreeRoundPlayed played = slottest::sample::FindFreeRound(Fennick(), [](const slotmath::FreeRound& round) {
        return round.addRound > 0 && round.round.scatterCount == 4;
    });
    BuildBalls();
    spin->SetfreeResultIndex(static_cast<int32_t>(played.round) - 1);
    spin->SetData(Reply(played.spin));
    // The trigger must be present, because without it the retrigger command completes at once and
    // holds nothing.
    wins->scatterInfo.emplace();
    retrigger.DoReset();
    retrigger.Execute(nullptr);
    ASSERT_FALSE(retrigger.isJobComplete());
    EXPECT_EQ(features->addRound, played.Round().addRound);
    EXPECT_EQ(spin->roundInfo->addRound, 0) << "held back while the balls fly";

    // The first message schedules the trigger's sound, the second starts the balls; both are sent
    // at time 0, from which the times below are counted.
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER);
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
    EXPECT_EQ(balls->targetIndex, 4);
    // Half an interval in, so the looks at 0.05, 0.15, 0.25 and 0.35 s fall between the
    // appearances at 0, 0.1, 0.2 and 0.3 s.
    engine::Engine::RunFor(0.05);
    for (int32_t shown = 1; shown <= 4; ++shown) {
        EXPECT_EQ(balls->ActiveBalls(), shown) << "one more every 0.1 s";
        engine::Engine::RunFor(0.1);
    }
    EXPECT_FALSE(sound->IsPlayFX(kTriggerSounds[2])) << "the trigger's sound waits 0.8 s";
    engine::Engine::RunFor(0.1);  // 0.55 s: the first ball's animation has ended
    EXPECT_EQ(balls->curIndex, 1);
    // The last ball appears at 0.3 s and plays for 0.5 s, so the flight starts at about 0.8 s, the
    // same moment as the delayed sound.
    engine::Engine::RunFor(0.3);  // 0.85 s: the last one's too
    EXPECT_EQ(balls->curIndex, 4) << "all fly together";
    EXPECT_EQ(balls->ActiveBalls(), 4);
    EXPECT_FALSE(retrigger.isJobComplete());
    EXPECT_TRUE(sound->IsPlayFX(kTriggerSounds[2])) << "four scatters: the third name";
    // The flight began shortly before this wait, so a full move duration and a little more covers
    // it.
    engine::Engine::RunFor(balls->moveDuration + 0.01);
    EXPECT_EQ(balls->ActiveBalls(), 0);
    EXPECT_TRUE(retrigger.isJobComplete());
    EXPECT_EQ(spin->roundInfo->addRound, played.Round().addRound) << "released with the last ball";
}

TEST_F(FennickFeatureTest, TheRetriggerBoardReadsTheSpinsTheBallsHoldBackFromTheRound) {
    const FreeRoundPlayed played =
        slottest::sample::FindFreeRound(Fennick(), [](const slotmath::FreeRound& round) { return round.addRound > 0; });
    // Shows that the binding took effect; with the framework's mediator the held spins would be
    // missing from the count.
    ASSERT_TRUE(
        std::dynamic_pointer_cast<FreeBoardViewMediator_Fennick>(Shared<Korvane::Slot::FreeBoardViewMediator>()));
    BuildBalls();
    Korvane::Slot::FreeBoardView* boards = BuildBoards();
    // A hidden board reads as "-", which keeps it apart from a visible board that shows "0".
    const auto retriggerBoard = [&] {
        return boards->retriggerGroup->gameObject()->activeInHierarchy() ? boards->retriggerGroup->lable->text() : "-";
    };
    const int32_t added = played.Round().addRound;
    // The second case adds nothing, so the balls are skipped, yet the board must still open and
    // show 0.
    const struct {
        const char* name;
        int32_t addRound;
        std::string shown;
    } cases[] = {{"the round's retrigger", added, std::to_string(added)}, {"a retrigger that adds nothing", 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const slottest::sample::Spin changed = slottest::sample::WithFreeRound(
            played.spin, played.round, [&](auto& round) { round["roundInfo"]["addRound"] = c.addRound; });
        spin->SetfreeResultIndex(static_cast<int32_t>(played.round) - 1);
        spin->SetData(Reply(changed));
        wins->scatterInfo.emplace();
        // The ShowScatter list: the trigger's hold, then the board.
        Korvane::Slot::FreeBoardShowScatterFlowCmd boardFlow;
        // This command is local to the case, so it is set up here and put to sleep at the end of
        // the loop body.
        boardFlow.Setup();
        retrigger.DoReset();
        // The retrigger command runs before the board's flow, so the spins are already held back
        // when the board asks for its count.
        retrigger.Execute(nullptr);
        boardFlow.DoReset();
        boardFlow.Execute(nullptr);
        ASSERT_EQ(spin->roundInfo->addRound, 0) << "held back";
        bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
        EXPECT_EQ(retriggerBoard(), c.shown) << "while the balls hold them";
        // Long enough even for a full pool: the eighth ball appears at 0.7 s, plays for 0.5 s and
        // flies for 1 s, which ends at 2.2 s.
        engine::Engine::RunFor(2.5);
        EXPECT_TRUE(retrigger.isJobComplete());
        // The spins have moved from the feature proxy back to the round. Both are checked, since a
        // value left in both places would be counted twice by the board.
        EXPECT_EQ(spin->roundInfo->addRound, c.addRound) << "released once";
        EXPECT_EQ(features->addRound, 0);
        EXPECT_EQ(retriggerBoard(), c.shown) << "the board keeps its count";
        EXPECT_FALSE(boardFlow.isJobComplete());
        // The board outlasts the balls: it is still up at 2.5 s and has closed by 3.1 s, and its
        // flow completes with it.
        engine::Engine::RunFor(0.6);
        EXPECT_EQ(retriggerBoard(), "-");
        EXPECT_TRUE(boardFlow.isJobComplete());
        // Stops the command before it goes out of scope, so the bus does not keep a listener from
        // this case.
        boardFlow.Sleep();
    }
}

TEST_F(FennickFeatureTest, ARetriggerThatAddsNothingCompletesAtOnce) {
    const FreeRoundPlayed played =
        slottest::sample::FindFreeRound(Fennick(), [](const slotmath::FreeRound& round) { return round.addRound > 0; });
    BuildBalls();
    // The scatter trigger stays while its added spins become 0, so the command has to run through
    // the message and back without any ball.
    const slottest::sample::Spin changed = slottest::sample::WithFreeRound(
        played.spin, played.round, [](auto& round) { round["roundInfo"]["addRound"] = 0; });
    spin->SetfreeResultIndex(static_cast<int32_t>(played.round) - 1);
    spin->SetData(Reply(changed));
    wins->scatterInfo.emplace();
    retrigger.DoReset();
    retrigger.Execute(nullptr);
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
    EXPECT_TRUE(retrigger.isJobComplete());
    EXPECT_EQ(balls->ActiveBalls(), 0);
    EXPECT_EQ(spin->roundInfo->addRound, 0);

    // Without a trigger the command completes inside Execute; no message is needed.
    wins->scatterInfo.reset();
    retrigger.DoReset();
    retrigger.Execute(nullptr);
    EXPECT_TRUE(retrigger.isJobComplete()) << "no scatter trigger, nothing to hold";
}

TEST_F(FennickFeatureTest, TheTransitionKeyIsSetOrCleared) {
    auto transitions = Shared<Korvane::Slot::TransitionProxy>();
    ChangeTransitionKeyCmd change;
    // Not one of the fixture's commands, so the test itself pairs this with Sleep at its end.
    change.Setup();
    change.changeKey = "ToFree";
    change.Execute(nullptr);
    EXPECT_TRUE(change.isJobComplete());
    EXPECT_EQ(transitions->nextTransitionKey(), std::optional<std::string>("ToFree"));
    change.changeKey.clear();
    // Clears the completed state of the first run, so that the second one starts afresh with an
    // empty key, which removes the stored transition.
    change.DoReset();
    change.Execute(nullptr);
    EXPECT_FALSE(transitions->nextTransitionKey());
    change.Sleep();
}

}  // namespace
