/*
 * Tests this title's feature model, commands and views against spins played by the devserver's own
 * math. FindSpin searches the seeds for a spin of the wanted shape and returns its outcome with
 * the reply text, so what the client shows can be compared with what the math paid. The fixture
 * holds the shared models and the message bus, feeds replies through the parse command and
 * destroys the objects made with Host. PlayRound walks one round through its states and reports
 * the ends of framework displays that do not run here. Time moves on the manual clock, when a test
 * runs the engine.
 */
#include "core/DummyLogger.h"
#include "core/MessageListenerAttribute.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ellowyn/AssignWinInfoAndShowAllWinCmd.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/FeatureProxy.h"
#include "slot/games/Ellowyn/FeatureSound.h"
#include "slot/games/Ellowyn/FreeGameBackgroundView.h"
#include "slot/games/Ellowyn/FreeRoundInfoChangeCmd.h"
#include "slot/games/Ellowyn/JumpToShowAllWinCmd.h"
#include "slot/games/Ellowyn/PlayBigWinCmd.h"
#include "slot/games/Ellowyn/PlayLandingAnimationCmd.h"
#include "slot/games/Ellowyn/ReelSymbolEffectCmd.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlMediator.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlView.h"
#include "slot/games/Ellowyn/RoundInfoMediator.h"
#include "slot/games/Ellowyn/RoundInfoView.h"
#include "slot/games/Ellowyn/RoundStageOnGameUIView.h"
#include "slot/games/Ellowyn/ScatterMediator.h"
#include "slot/games/Ellowyn/ScatterShowCmd.h"
#include "slot/games/Ellowyn/ScatterView.h"
#include "slot/games/Ellowyn/ShiningRecurringView.h"
#include "slot/games/Ellowyn/ShowWinAndCheckRoundFlowCmd.h"
#include "slot/games/Ellowyn/WaitScatterAnimationCmd.h"
#include "slot/games/Ellowyn/WinParse_ExtendInfoCmd.h"
#include "slot/games/Ellowyn/tests/EllowynCells.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/slotmath/mechanics/StagedRound.h"
#include "tools/devserver/tests/SlotPlayer.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace {

// The stage a free round keeps for its record.
const slotmath::mechanics::StageRound& StageOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::StageRound>();
}

using namespace Korvane::Slot::Ellowyn;
using Korvane::Slot::GameScene;
using slotmath::SpinOutcome;

const slotmath::SlotGame& Ellowyn() { return slottest::sample::TitleGame("200028.json"); }

// The first spin of Ellowyn's math over seeds 1, 2, ... that `wanted` accepts, as the devserver
// replies it (the free game its trigger starts included).
slottest::sample::Spin FindSpin(const std::function<bool(const SpinOutcome&)>& wanted) {
    const slotmath::SlotGame& game = Ellowyn();
    // Seeds are tried in rising order, so a test gets the same spin on each run for as long as the
    // math stays the same.
    for (uint64_t seed = 1; seed < 200'000; ++seed) {
        slotmath::SpinRandom random(seed);
        // Made anew for each seed, so nothing of a refused outcome is left in the accepted one.
        slottest::sample::Spin spin;
        game.Spin(random, {2, 1}, spin.outcome);
        if (!wanted(spin.outcome)) continue;
        const int64_t total = spin.outcome.TotalWin();
        auto result = slotmath::wire::SpinResult(total, slotmath::wire::BaseGameResult(game, spin.outcome),
                                                 slotmath::wire::FeatureGameResult(game, spin.outcome));
        spin.text = slotmath::wire::SpinResponseEntity(std::move(result), "seq", 100'000, 100'000, total).dump();
        return spin;
    }
    // Reached after 199,999 refused seeds. Throwing fails the test that asked, instead of letting
    // it go on with a spin that does not suit it.
    throw std::runtime_error("no seed plays the spin asked for");
}

// The first screen's win plus the wins of the first `steps` clearings. With 0 steps it is the
// first screen's win alone, and a count beyond the chain stops at the chain's end.
int64_t CascadeWinThrough(const slotmath::Round& round, size_t steps) {
    int64_t win = round.wayWin;
    for (size_t k = 0; k < steps && k < round.cascade.size(); ++k) win += round.cascade[k].Win();
    return win;
}

// Counts the true cells of a grid; each bool adds 1 or 0, and the reels may differ in length.
int32_t Marked(const std::vector<std::vector<bool>>& grid) {
    int32_t marked = 0;
    for (const auto& reel : grid)
        for (bool cell : reel) marked += cell;
    return marked;
}

// Gives each test the shared models, a 5 x 4 screen and a parse command that answers spin data
// from SetUp to TearDown. Tests change the models directly or broadcast on the bus, then read the
// result from the models and views.
class EllowynFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = "200028";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Ellowyn()));
        // These have to be the instances injected into the commands and views, since the tests
        // write to them and expect the commands to see it.
        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // The reels' 5 x 4 cells, one unit apart.
        reels->allSymbols.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(4));
        // Rows run downwards, so reel 3, row 2 lies at (3, -2).
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 4; ++row)
                reels->allSymbols[reel][row].position = {static_cast<float>(reel), -static_cast<float>(row)};
        parse.Setup();
    }
    void TearDown() override {
        parse.Sleep();
        // The objects go while the models and the bus are still held, because views deregister
        // from their mediators as they are switched off.
        for (engine::GameObject* object : hosts) engine::Object::DestroyImmediate(object);
        // A fresh command takes the place of the used one, which lets go of its injected pointers
        // before the fixture drops its own.
        parse = {};
        features.reset();
        wins.reset();
        reels.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // Feeds the reply in as a base round. The scene has to be set before SetData, because the
    // parse runs on the spin-data message and picks the base or the free record by the scene.
    void TakeBase(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply) {
        gameState->curScene = GameScene::Base;
        parse.DoReset();
        spin->SetData(reply);
    }
    // Feeds the reply in as free round `index`, counted from 0. The model is given the index
    // before it, -1 for the first round, so that SetData arrives at the round asked for.
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(index - 1);
        parse.DoReset();
        spin->SetData(reply);
    }
    // An object the fixture destroys as the test ends.
    engine::GameObject* Host(const char* name) {
        engine::GameObject* host = engine::GameObject::Create(name);
        hosts.push_back(host);
        return host;
    }
    // One made inactive, so that what is added to it wakes only once the test sets it active.
    engine::GameObject* InactiveHost(const char* name) {
        engine::GameObject* host = Host(name);
        host->SetActive(false);
        return host;
    }
    // The overlay of 5 x 4 cells, built from the reels' cells, with the step's timing.
    ReplaceSymbolControlView* BuildOverlay() {
        engine::GameObject* templateHost = InactiveHost("CellTemplate");
        auto* cell = ellowyntest::DressCell(templateHost);
        engine::GameObject* host = InactiveHost("Overlay");
        auto* view = host->AddComponent<ReplaceSymbolControlView>();
        view->symbolview = cell;
        for (int32_t id = 0; id < FeatureProxy::kSymbolCount; ++id)
            view->symbol.push_back(std::make_shared<engine::Sprite>("S" + std::to_string(id), nullptr, engine::Rect{}));
        // The step lasts 0.3 + 0.1 + 0.3 + 0.3 + 0.2 = 1.2 s. The fade of 0.2 s runs beside the
        // wait for the fall and adds nothing to it.
        view->shakeDuration = 0.3f;
        view->delayCallShatterDuration = 0.1f;
        view->alphaDuration = 0.2f;
        view->delayFallDuration = 0.3f;
        view->fallDuration = 0.3f;
        view->delayFallCompleted = 0.2f;
        // The overlay wakes only now that its fields are set, and the setup message that follows
        // makes it build its cells from the reels' positions.
        host->SetActive(true);
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        return view;
    }

    // A round board on a host of its own, with its odds, remaining and next-stage labels, and with
    // `captions` its next- and last-stage captions too; started once its labels are in place.
    RoundInfoView* RoundBoard(bool captions) {
        engine::GameObject* host = InactiveHost("Board");
        auto* view = host->AddComponent<RoundInfoView>();
        const auto label = [host](const char* name) {
            engine::GameObject* part = engine::GameObject::Create(name);
            part->transform()->SetParent(host->transform());
            return engine::Ref<engine::Text>(part->AddComponent<engine::Text>());
        };
        view->odds = label("Odds");
        view->remainRound = label("Remain");
        view->nextStageRound = label("Next");
        if (captions) {
            view->nextStageRoundText = label("NextCaption");
            view->lastStageText = label("LastCaption");
        }
        host->SetActive(true);
        return view;
    }

    WinParse_ExtendInfoCmd parse;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    // Objects made with Host, destroyed in that order as the test ends.
    std::vector<engine::GameObject*> hosts;
};

// Takes an untriggered spin with at least three clearings and compares the model with the math
// before each clearing: the running total, the wins shown and the cells about to shatter.
TEST_F(EllowynFeatureTest, ABaseChainReplaysStepByStepToTheTotalTheServerPays) {
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return !outcome.triggered && outcome.base.cascade.size() >= 3; });
    const slotmath::Round& base = played.outcome.base;
    const auto reply = Reply(played);
    TakeBase(reply);
    const int32_t n = static_cast<int32_t>(base.cascade.size());
    ASSERT_EQ(features->allReplaceTimes, n);
    // The chain's entries count from 0, so with n clearings the screen the round ends on belongs
    // to entry n - 1.
    EXPECT_EQ(features->lastScreenSymbol, features->ChainOf(GameScene::Base).At(n - 1).screenSymbol);
    for (int32_t r = 0; r < n; ++r) {
        SCOPED_TRACE("step " + std::to_string(r));
        features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
        // Before clearing r the screen shows the round's own wins for r = 0, and after that the
        // wins clearing r - 1 brought. At r = 2 these are the wins of base.cascade[1].
        const slotmath::Round& shown = r == 0 ? base : base.cascade[static_cast<size_t>(r - 1)];
        EXPECT_EQ(spin->totalWin, CascadeWinThrough(base, static_cast<size_t>(r)));
        EXPECT_EQ(balance->Win(), spin->totalWin);
        ASSERT_TRUE(wins->winParseData);
        EXPECT_EQ(wins->winParseData->winInfos.size(), shown.wayWins.size());
        // Each win holds its cells as bits. Joining them with or counts a cell that belongs to two
        // wins once, as the grid of hits does.
        uint64_t cells = 0;
        for (const auto& win : shown.wayWins) cells |= win.cells;
        EXPECT_EQ(Marked(features->screenSymbolHitPos), std::popcount(cells)) << "the cells that shatter next";
        // Ends the step, so the next pass reads the following entry of the chain.
        features->OnReplaceSymbolEnd();
    }
    EXPECT_EQ(features->GetTotalWin(GameScene::Base), base.Win()) << "the chain adds up to the round's win";
    EXPECT_EQ(reply->spinResult->baseGameResult->baseGameTotalWin, base.Win());
}

// Plays one clearing on the overlay and checks on both sides of its computed end that the command
// completes then and not earlier.
TEST_F(EllowynFeatureTest, AStepShattersFallsAndEndsOnTheClockTheOverlayIsSetFor) {
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return !outcome.triggered && outcome.base.cascade.size() >= 2; });
    TakeBase(Reply(played));
    ReplaceSymbolControlView* view = BuildOverlay();
    ASSERT_TRUE(view->InsteadSymbolInitialized());
    ReelSymbolEffectCmd effect;
    effect.Setup();
    effect.DoReset();
    features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
    const int32_t hits = Marked(features->screenSymbolHitPos);
    ASSERT_GT(hits, 0);
    // The end of the count-up is what starts the step. No count-up runs here, so the test sends
    // its message.
    bus->Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
    EXPECT_TRUE(view->StepRunning());
    // 0.3 s of shake, 0.1 s to the shatter, 0.3 s to the fall, 0.3 s of fall and 0.2 s after it.
    engine::Engine::RunFor(1.15);
    // By now 1.15 s have run, 0.05 s or three frames short of the step's 1.2 s. The 0.1 s run
    // below goes as far past the end, so rounding by a frame does not decide the test.
    EXPECT_FALSE(effect.isJobComplete());
    EXPECT_EQ(features->replaceTimesCount, 0);
    int32_t dark = 0;
    for (const auto& column : view->replaceSymbol)
        for (const auto& cell : column) dark += cell->GetDarkActive();
    EXPECT_EQ(dark, hits) << "each shattered cell is darkened";
    engine::Engine::RunFor(0.1);
    EXPECT_TRUE(effect.isJobComplete());
    EXPECT_EQ(features->replaceTimesCount, 1) << "one step, one rise";
    EXPECT_FALSE(view->StepRunning());
    std::vector<std::string> console;
    // The console text has to agree with the math too: after one clearing the amount is the first
    // screen's win plus that clearing's, written with grouped digits and no decimals.
    view->AppendConsoleLines(console);
    const slotmath::Round& base = played.outcome.base;
    const auto format = [](int64_t amount) { return engine::NetFormat::ToString(amount, "N0"); };
    EXPECT_EQ(console,
              (std::vector<std::string>{"cells: at rest; " + std::to_string(hits) + " shattered this round",
                                        "cascade: 1 of " + std::to_string(base.cascade.size()) + " clearings played, " +
                                            format(CascadeWinThrough(base, 1)) + " won so far"}));
    effect.Sleep();
}

TEST_F(EllowynFeatureTest, AFreeGameReadsEachRoundsStageAndItsChainAddsToTheAccumulatedWin) {
    // Asks for a free game in which a round past the first stage has clearings, so that odds above
    // 1 and a chain meet in the same round.
    const auto played = FindSpin([](const SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        for (const auto& round : outcome.free.rounds)
            if (StageOf(round).stage > 0 && !round.round.cascade.empty()) return true;
        return false;
    });
    const auto reply = Reply(played);
    TakeBase(reply);
    const auto& rounds = played.outcome.free.rounds;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const slotmath::FreeRound& round = rounds[k];
        TakeRound(reply, static_cast<int32_t>(k));
        ASSERT_TRUE(features->currentFreeGameRoundInfo);
        EXPECT_EQ(features->currentFreeGameRoundInfo->currentStage, StageOf(round).stage);
        // The odds double with each stage: stage 0 gives 1, stage 1 gives 2 and stage 3 gives 1 <<
        // 3 = 8.
        EXPECT_EQ(features->currentFreeGameRoundInfo->odds, 1 << StageOf(round).stage);
        EXPECT_EQ(features->nextBonusCount, StageOf(round).nextStageRound);
        // Both numbers count within the stage, so the fourth round of ten leaves 6.
        EXPECT_EQ(features->nowBonusRemain, round.totalRound - round.roundNumber);
        EXPECT_EQ(features->allReplaceTimes, static_cast<int32_t>(round.round.cascade.size()));
        features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Free);
        // What the balance shows now and the clearings still to come have to add up to the free
        // game's win after this round, with the base round's win on top.
        EXPECT_EQ(balance->Win() + features->ChainOf(GameScene::Free).WinFrom(0),
                  round.after + played.outcome.base.Win());
        // Puts the model at the end of the chain without playing it, so the total has to include
        // the win of each clearing.
        features->replaceTimesCount = features->allReplaceTimes;
        EXPECT_EQ(features->GetTotalWin(GameScene::Free), round.after + played.outcome.base.Win());
    }
    EXPECT_EQ(reply->spinResult->playerTotalWin, played.outcome.TotalWin());
}

// A stage's last round with rounds collected changes the stage only once its last clearing ends.
TEST_F(EllowynFeatureTest, TheStageChangesAfterTheLastRoundsLastClearing) {
    // The round sought closes its stage, has rounds collected for the next one, shows no scatter
    // of its own and has clearings. What holds the stage back is then the chain alone.
    const auto played = FindSpin([](const SpinOutcome& outcome) {
        if (!outcome.triggered) return false;
        for (const auto& round : outcome.free.rounds)
            if (round.roundNumber == round.totalRound && StageOf(round).nextStageRound > 0 &&
                round.round.scatterCount == 0 && !round.round.cascade.empty())
                return true;
        return false;
    });
    const auto reply = Reply(played);
    TakeBase(reply);
    const auto& rounds = played.outcome.free.rounds;
    size_t last = 0;
    // The same condition as in the search above, so the loop stops at a round inside the list.
    while (!(rounds[last].roundNumber == rounds[last].totalRound && StageOf(rounds[last]).nextStageRound > 0 &&
             rounds[last].round.scatterCount == 0 && !rounds[last].round.cascade.empty()))
        ++last;
    TakeRound(reply, static_cast<int32_t>(last));
    // Stands before the last clearing, as if the earlier ones had been played.
    features->replaceTimesCount = features->allReplaceTimes - 1;
    FreeRoundInfoChangeCmd change;
    change.Setup();
    change.DoReset();
    bus->Broadcast(FeatureEvent::REQUEST_CHECK_FREE_ROUND_INFO_CHANGE);
    EXPECT_FALSE(change.isJobComplete()) << "the last clearing still plays";
    bus->Broadcast(FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED);
    // No round display listens: the stage moves on at once.
    EXPECT_TRUE(change.isJobComplete());
    EXPECT_EQ(features->nextBonusCount, StageOf(rounds[last]).nextStageRound);
    // A round after `last` exists, because the collected rounds are still to be played; it is the
    // first of the new stage and pays double.
    EXPECT_EQ(rounds[last + 1].totalRound, StageOf(rounds[last]).nextStageRound) << "the next stage starts with them";
    EXPECT_EQ(rounds[last + 1].multiplier, rounds[last].multiplier * 2);
    change.Sleep();
}

// The game's flow through one spin as the scene's state lists run it, the framework's win
// display and count-up standing by (their ends are broadcast here): the cascade chain of each
// round step by step on the overlay, the scatters, the stages; it stops where the round leaves
// these states.
Korvane::Slot::GameState PlayRound(Korvane::Slot::GameStateProxy& state, IListener& bus, Korvane::ICommand& assign,
                                   Korvane::ICommand& showWin, Korvane::ICommand& effect, Korvane::ICommand& change,
                                   Korvane::ICommand& scatterShow) {
    using Korvane::Slot::GameState;
    GameState now = GameState::ShowAllWin;
    // Ends a flow that keeps going round these states. A clearing takes two steps, ShowAllWin and
    // ShowWin, so 200 steps leave room for about a hundred of them.
    for (int32_t steps = 0; steps < 200; ++steps) {
        // Cleared for each state, so that one which requests nothing leads to None and ends the
        // walk, instead of following the request of the state before.
        state.nextState = GameState::None;
        if (now == GameState::ShowAllWin) {
            assign.DoReset();
            assign.Execute(nullptr);
            // Nothing displays the wins here, so a command still waiting for the display is told
            // that it has ended.
            if (!assign.isJobComplete()) bus.Broadcast(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN_COMPLETE);
        } else if (now == GameState::ShowWin) {
            // The stage check stands in the free scene's ShowWin only.
            const bool free = state.curScene == GameScene::Free;
            // Reset before any of them is set going, because the broadcast below reaches all of
            // them. In the base scene the stage check is neither reset nor waited for.
            for (Korvane::ICommand* command : {&showWin, &change, &effect})
                if (command != &change || free) command->DoReset();
            showWin.Execute(nullptr);
            bus.Broadcast(Korvane::Slot::UIEvent::ON_SCROLLING_END);
            // Runs frames until the clearing and, in the free scene, the stage check are complete.
            // A step that takes more than 10 s counts as stuck and returns None, which no caller
            // expects.
            if (!engine::Engine::RunUntil([&] { return effect.isJobComplete() && (!free || change.isJobComplete()); },
                                          engine::RunLimit::Seconds(10)))
                return GameState::None;
        } else if (now == GameState::ShowScatter && state.curScene == GameScene::Free) {
            // Reached in the free scene only. A base round's ShowScatter falls to the last branch
            // and is returned, since the round leaves these states there.
            scatterShow.DoReset();
            scatterShow.Execute(nullptr);
            if (!scatterShow.isJobComplete()) return GameState::None;
            // No request follows the scatters here, so the walk itself goes back to ShowAllWin,
            // and preState will read AfterScatter when that state runs.
            state.nextState = GameState::ShowAllWin;
            now = GameState::AfterScatter;
        } else {
            return now;
        }
        state.preState = now;
        now = state.nextState;
    }
    return GameState::None;
}

// Plays one spin from the devserver's reply to the end of its free game. After each round the
// balance has to match the accumulated win, and at the end the total the server pays.
TEST_F(EllowynFeatureTest, ASpinOnTheDevserverCascadesIntoAStagedFreeGameThatPaysWhatTheServerHolds) {
    devserver::DevServer::Options options{engine::BuildPaths::Content(),
                                          engine::BuildPaths::Bundles(),
                                          0,
                                          engine::testing::FreshFolder("ellowyn") / "players.sqlite",
                                          {}};
    // The seed makes the spin repeatable. The two base clearings and the two stages asserted below
    // belong to it, so another seed needs other numbers.
    options.gameSlotSeeds = {{"200028", 6454}};
    options.developer = true;  // the level hook opens the title to the player
    devserver::DevServer server(options);
    const int port = server.Start();
    ASSERT_GT(port, 0);
    const devservertest::SlotPlayer player =
        devservertest::SlotPlayer::SignIn(port, "ellowyn", devservertest::SlotPlayer::kEveryTitleLevel);
    const auto text = player.SpinEntity("200028", "ellowyn-1", 1024);
    ASSERT_TRUE(text);
    // The reply passes through the client's own JSON reader, so a field the two sides write
    // differently shows up here as well.
    auto reply = std::make_shared<Korvane::Protocol::SpinResponseEntity>(
        Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(*text));
    ASSERT_TRUE(reply->spinResult && reply->spinResult->freeGameResult) << text->substr(0, 300);

    BuildOverlay();
    AssignWinInfoAndShowAllWinCmd assign;
    ShowWinAndCheckRoundFlowCmd showWin;
    ReelSymbolEffectCmd effect;
    FreeRoundInfoChangeCmd change;
    ScatterShowCmd scatterShow;
    std::vector<Korvane::ICommand*> commands{&assign, &showWin, &effect, &change, &scatterShow};
    for (Korvane::ICommand* command : commands) command->Setup();

    // The base round: a chain of two clearings, then its three scatters start the free game.
    TakeBase(reply);
    const int32_t baseChain = features->allReplaceTimes;
    EXPECT_EQ(baseChain, 2);
    EXPECT_EQ(PlayRound(*gameState, *bus, assign, showWin, effect, change, scatterShow),
              Korvane::Slot::GameState::ShowScatter);
    // The chain ended by itself: the count of played clearings has reached the number the parse
    // announced.
    EXPECT_EQ(features->replaceTimesCount, baseChain) << "every clearing played once";
    EXPECT_EQ(spin->totalWin, reply->spinResult->baseGameResult->baseGameTotalWin);

    // The free game: each round's chain counts up to the accumulated win; a stage follows the first.
    const auto& rounds = *reply->spinResult->freeGameResult->freeGameOneRoundResult;
    int32_t stages = 1;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("free round " + std::to_string(k + 1));
        TakeRound(reply, static_cast<int32_t>(k));
        // Read before the round plays, because a stage change during it replaces both counts.
        const bool lastOfStage = features->nowBonusRemain == 0;
        const int32_t collected = features->NextStageRound();
        const auto next = PlayRound(*gameState, *bus, assign, showWin, effect, change, scatterShow);
        EXPECT_EQ(balance->Win(), spin->afterAccumulateWinWithBaseGameWin);
        if (k + 1 < rounds.size()) {
            // Each round but the last goes back to Idle. At the end of a stage this needs
            // collected rounds, since none are left in the stage itself.
            EXPECT_EQ(next, Korvane::Slot::GameState::Idle);
            if (lastOfStage) {
                EXPECT_GT(collected, 0);
                ++stages;
            }
        } else {
            EXPECT_EQ(next, Korvane::Slot::GameState::FeatureComplete);
        }
    }
    EXPECT_EQ(stages, 2);
    EXPECT_EQ(balance->Win(), reply->spinResult->playerTotalWin) << "what the devserver pays is what the game shows";
    for (Korvane::ICommand* command : commands) command->Sleep();
}

// Counts the completed stage changes. The registration at the end of the file binds OnChanged to
// the message.
struct StageChanged {
    int count = 0;
    void OnChanged() { ++count; }
};

// A stage change on the board: the collected rounds counted into the rounds left, the doubled
// odds with their sound, and at 16X the last-stage caption; the change ends once.
TEST_F(EllowynFeatureTest, TheBoardMovesToTheNextStageAndAtSixteenTimesShowsTheLastStage) {
    // From 2X the board moves to 4X and still names a next stage; from 8X it reaches 16X, after
    // which no stage follows.
    const struct {
        int32_t odds;
        const char* sound;
        bool last;
    } cases[] = {{2, "Sound_FreeUpFeature_Level03", false}, {8, "Sound_FreeUpFeature_Level05", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.odds) + "X");
        auto* view = RoundBoard(true);
        FeatureExtendInfoForFreeGameResult round;
        round.odds = c.odds;
        round.nextStageRound = 6;
        features->currentFreeGameRoundInfo = round;
        features->nextBonusCount = 6;
        StageChanged changed;
        bus->AddListener(&changed);
        bus->Broadcast(FeatureEvent::REQUEST_CHANGE_ROUND_INFO_TO_NEXT_LEVEL);
        EXPECT_TRUE(engine::Engine::RunUntil([&] { return changed.count > 0; }, engine::RunLimit::Seconds(5)));
        // Runs on for 2 s after the first completion, so that a second one sent late would be
        // counted.
        engine::Engine::RunFor(2);
        EXPECT_EQ(changed.count, 1);
        EXPECT_EQ(view->odds->text(), std::to_string(c.odds * 2) + "X");
        EXPECT_EQ(view->remainRound->text(), "6");
        EXPECT_EQ(view->nextStageRound->text(), "0");
        EXPECT_EQ(view->GetOddsSound(), c.sound);
        EXPECT_EQ(view->lastStageText->gameObject()->activeSelf(), c.last);
        EXPECT_EQ(view->nextStageRoundText->gameObject()->activeSelf(), !c.last);
        // The listener lives on this pass's stack and has to leave the bus before the pass ends.
        bus->RemoveListener(&changed);
        // Switched off so that the board of the next case is the one that answers the messages.
        view->gameObject()->SetActive(false);
    }
}

TEST_F(EllowynFeatureTest, TheFreeBackgroundFollowsTheStageThatEnds) {
    const struct {
        int32_t stage;
        const char* background;
    } cases[] = {{0, "Free_Background_LV1"},
                 {1, "Free_Background_LV2"},
                 {2, "Free_Background_LV2"},
                 {3, "Free_Background_LV3"},
                 {4, "Free_Background_LV3"}};
    // One view serves the cases in their order, because stages 2 and 4 are judged by the
    // background the case before them left.
    engine::GameObject* host = Host("FreeBackground");
    auto* view = host->AddComponent<FreeGameBackgroundView>();
    EXPECT_EQ(view->shownBackground(), "Free_Background_LV1");
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        FeatureExtendInfoForFreeGameResult round;
        round.currentStage = c.stage;
        features->currentFreeGameRoundInfo = round;
        bus->Broadcast(FeatureEvent::REQUEST_CHANGE_FREE_GAME_BACKGROUND);
        EXPECT_EQ(view->shownBackground(), c.background) << "stages 2 and 4 keep the one before";
    }
}

// The base game's highlight: every winning cell at once, then one win at a time in turn.
TEST_F(EllowynFeatureTest, TheHighlightOutlinesAllWinsThenEachInTurn) {
    engine::GameObject* templateHost = InactiveHost("BoxTemplate");
    auto* box = templateHost->AddComponent<Korvane::Slot::SymbolView>();
    // Inactive until the prefab is set; as it wakes, the view gets its mediator and registers, so
    // the setup message below can reach it.
    engine::GameObject* host = InactiveHost("Shining");
    auto* view = host->AddComponent<ShiningRecurringView>();
    view->shiningBoxPrefab = box;
    host->SetActive(true);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    ASSERT_TRUE(view->ShiningSymbolInitialized());
    Korvane::Slot::WinParseData data;
    // Three wins, each with two cells on a reel of its own: together they light 3 x 2 = 6 boxes,
    // one alone lights 2, and the reel tells which win is shown.
    for (int32_t reel = 0; reel < 3; ++reel) {
        Korvane::Slot::WinInfo& win = data.winInfos.emplace_back();
        win.AddCell(6, reel, 0, true);
        win.AddCell(6, reel, 1, false);
    }
    wins->winParseData = data;
    wins->haveWin = true;
    bus->Broadcast(Korvane::Slot::WinEvent::REQUEST_SHOW_ALL_WIN);
    EXPECT_EQ(view->playingBoxsPool.size(), 6u);
    // The reel on which the shown boxes lie, found by looking each up in the grid. It is -1 when
    // they lie on several reels or when none is shown.
    const auto shownReel = [&] {
        std::set<int32_t> reels;
        for (const auto& shown : view->playingBoxsPool)
            for (size_t reel = 0; reel < view->shiningBoxs.size(); ++reel)
                for (const auto& cell : view->shiningBoxs[reel])
                    if (cell.Get() == shown.Get()) reels.insert(static_cast<int32_t>(reel));
        return reels.size() == 1 ? *reels.begin() : -1;
    };
    // The fourth message comes back to the first win, which proves the wrap after the third.
    for (int32_t expected : {0, 1, 2, 0}) {
        bus->Broadcast(Korvane::Slot::WinEvent::ON_SHOW_WIN_RECURRING);
        EXPECT_EQ(view->playingBoxsPool.size(), 2u);
        EXPECT_EQ(shownReel(), expected);
    }
    bus->Broadcast(Korvane::Slot::WinEvent::ON_CLEAR_WIN);
    EXPECT_TRUE(view->playingBoxsPool.empty());
}

// Landed scatters hold the Spin state until the last one's hit clip (0.5 s here) has played.
TEST_F(EllowynFeatureTest, TheSpinWaitsOneClipAfterTheReelOfTheLastScatterStops) {
    engine::GameObject* clips = Host("ScatterClips");
    clips->AddComponent<engine::Animator>();
    auto* symbolView = clips->AddComponent<Korvane::Slot::SymbolView>();
    // The hit state has to carry the name in SCATTER_HIT_CLIP, by which the command looks up its
    // length. Idle stands first with a length of 0, so a lookup that took the first state would
    // fail the test.
    symbolView->SetRuntimeAnimatorController(engine::RuntimeAnimatorController::FromJson(
        R"({"name": "Clips", "states": [{"name": "Idle", "length": 0}, {"name": "Base_SymbolC1Hit", "length": 0.5}],
            "defaultState": "Idle"})",
        "Clips.controller.json"));
    WaitScatterAnimationCmd wait;
    wait.Setup();
    wait.symbolView = symbolView;
    const struct {
        const char* name;
        std::vector<engine::Vector2> scatters;
        int32_t stopsBeforeLast;  // reel stops reported before the last scatter's reel
    } cases[] = {{"none", {}, -1}, {"on reels 1 and 3", {{1, 0}, {3, 2}}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features->scatterIndex.assign(c.scatters.begin(), c.scatters.end());
        // One command serves both cases, so the reset has to reopen the job that the case without
        // scatters completed.
        wait.DoReset();
        wait.Execute(nullptr);
        EXPECT_FLOAT_EQ(wait.animationDuration, 0.5f);
        if (c.scatters.empty()) {
            EXPECT_TRUE(wait.isJobComplete()) << "nothing to wait for";
            continue;
        }
        // The stops of reels 0 to 3 come 0.2 s apart, and the job has to be open before each of
        // them. The loop ends 0.2 s after reel 3 stopped; the two runs below bring that to 0.4 s
        // and 0.6 s, on either side of the 0.5 s clip.
        for (int32_t reel = 0; reel <= c.stopsBeforeLast; ++reel) {
            EXPECT_FALSE(wait.isJobComplete());
            bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP);
            engine::Engine::RunFor(0.2);
        }
        engine::Engine::RunFor(0.2);
        EXPECT_FALSE(wait.isJobComplete()) << "0.4 s after reel 3 stopped";
        engine::Engine::RunFor(0.2);
        EXPECT_TRUE(wait.isJobComplete()) << "0.6 s after it";
    }
    wait.Sleep();
}

TEST_F(EllowynFeatureTest, TheBottomBarCountsTheStagesAndStartsAtOneWhenShownAgain) {
    engine::GameObject* host = Host("StageBar");
    auto* view = host->AddComponent<RoundStageOnGameUIView>();
    engine::GameObject* label = engine::GameObject::Create("TMP_FreeSpinRound");
    label->transform()->SetParent(host->transform());
    view->TMP_FreeSpinRound = label->AddComponent<engine::Text>();
    // The language table's caption, which the view read when it was made.
    view->freeSpinRoundText = "Stage 1";
    // The caption was set after the view woke, so the host is switched off and on to make the bar
    // write its label from it.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_EQ(view->TMP_FreeSpinRound->text(), "Stage 1");
    bus->Broadcast(FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED);
    EXPECT_EQ(view->TMP_FreeSpinRound->text(), "Stage 2");
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_EQ(view->TMP_FreeSpinRound->text(), "Stage 1");
}

TEST_F(EllowynFeatureTest, TheEntranceAndABaseRoundWithoutAWinPassStraightOn) {
    PlayLandingAnimationCmd landing;
    landing.Setup();
    // An ordinary entrance, a replay and a return from the free game.
    const struct {
        bool replay;
        bool backFromFree;
    } entries[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& entry : entries) {
        recovery->isReplay = entry.replay;
        gameState->preScene = GameScene::Free;
        gameState->isBackFromSceneFlag = entry.backFromFree;
        landing.DoReset();
        landing.Execute(nullptr);
        EXPECT_TRUE(landing.isJobComplete()) << "the state never waits for the entrance";
    }
    // Both flags go back to false, so the base round below runs as an ordinary one.
    recovery->isReplay = false;
    gameState->isBackFromSceneFlag = false;
    landing.Sleep();

    // A base round with no win: RollComplete goes to ShowAllWin, which counts nothing up.
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return outcome.base.Win() == 0 && !outcome.triggered; });
    TakeBase(Reply(played));
    EXPECT_EQ(features->allReplaceTimes, 0);
    JumpToShowAllWinCmd jump;
    AssignWinInfoAndShowAllWinCmd assign;
    PlayBigWinCmd bigWin;
    for (Korvane::ICommand* command : std::initializer_list<Korvane::ICommand*>{&jump, &assign, &bigWin}) {
        command->Setup();
        command->DoReset();
    }
    jump.Execute(nullptr);
    EXPECT_EQ(gameState->nextState, Korvane::Slot::GameState::ShowAllWin);
    // Any value other than 1 would do: the check below then shows that the command wrote the
    // setting instead of finding it so.
    features->curBaseScrollingSetting.duration = 5;
    assign.Execute(nullptr);
    EXPECT_EQ(features->curBaseScrollingSetting.duration, 1);
    EXPECT_EQ(features->curBaseScrollingSetting.winEffectType, WinScrollType::None);
    EXPECT_EQ(features->curBaseScrollingSetting.scrollingSoundName, FeatureSound::GAME_SCORING);
    EXPECT_EQ(balance->Win(), 0);
    bigWin.Execute(nullptr);
    EXPECT_TRUE(bigWin.isJobComplete()) << "no chain: no big win to wait for";
    for (Korvane::ICommand* command : std::initializer_list<Korvane::ICommand*>{&jump, &assign, &bigWin})
        command->Sleep();
}

struct CaptionCase {
    std::string caption;
    int32_t stage;
    std::string label;
};

class StageCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(StageCaptionTest, TheCaptionsLastCharacterTurnsIntoTheStage) {
    EXPECT_EQ(RoundStageOnGameUIView::StageLabel(GetParam().caption, GetParam().stage), GetParam().label);
}

// An empty caption gives the bare number, and a caption of one character is replaced whole. The
// cut has to fall between characters, not bytes, which the last case shows.
INSTANTIATE_TEST_SUITE_P(Captions, StageCaptionTest,
                         testing::Values(CaptionCase{"Stage 1", 2, "Stage 2"}, CaptionCase{"", 3, "3"},
                                         CaptionCase{"X", 1, "1"},
                                         // A caption ending in a character of several bytes.
                                         CaptionCase{"\xE7\xAC\xAC\xE4\xB8\x80", 2,
                                                     "\xE7\xAC\xAC"
                                                     "2"}));

// Spoils one entry of a valid chain in three ways and expects the client to drop the chain as a
// whole and still show the round.
TEST_F(EllowynFeatureTest, ARoundsChainThatDoesNotFitTheScreenIsRefusedAndTheRoundShowsItsFirstScreen) {
    const auto played =
        FindSpin([](const SpinOutcome& outcome) { return !outcome.triggered && outcome.base.cascade.size() >= 2; });
    struct Fault {
        const char* what;
        std::function<void(slotmath::wire::Json&)> change;
    };
    // The changes leave four reels of five, put symbol 99 where the ids end below
    // FeatureProxy::kSymbolCount, and mark a hit in the fifth row of a screen with four.
    const Fault faults[] = {
        {"a reel short", [](slotmath::wire::Json& step) { step["screenSymbol"].erase(4); }},
        {"a symbol the game has not", [](slotmath::wire::Json& step) { step["screenSymbol"][0][0] = 99; }},
        {"a win beyond the screen",
         [](slotmath::wire::Json& step) {
             step["waysGameResult"]["waysResult"] = slotmath::wire::Json::array(
                 {{{"symbolID", 2}, {"symbolWin", 10}, {"screenHitData", {{false, false, false, false, true}}}}});
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Parsed again from the unchanged text for each fault, so the changes do not add up.
        slotmath::wire::Json reply = slotmath::wire::Json::parse(played.text);
        fault.change(reply["spinResult"]["baseGameResult"]["extendInfoForbaseGameResult"]["baseGameResultList"][1]);
        slottest::sample::Spin changed = played;
        changed.text = reply.dump();
        TakeBase(Reply(changed));
        // One bad entry refuses the entire chain: no clearings are left to play, and the total
        // shown is the first screen's win.
        EXPECT_EQ(features->allReplaceTimes, 0);
        features->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
        EXPECT_EQ(spin->totalWin, played.outcome.base.wayWin);
    }
}

// Counts the reports that a scatter flight has ended, bound to the message in the registration at
// the end of the file.
struct FlightDone {
    int count = 0;
    void OnEnd() { ++count; }
};

TEST_F(EllowynFeatureTest, MoreScattersThanFiguresFlyThoseThePoolHoldsAndTheFlightEnds) {
    engine::GameObject* templateHost = InactiveHost("FigureTemplate");
    auto* figure = templateHost->AddComponent<ScatterSymbolView>();
    engine::GameObject* host = InactiveHost("Scatters");
    auto* view = host->AddComponent<ScatterView>();
    view->symbolview = figure;
    host->SetActive(true);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    ASSERT_EQ(view->scatterPool.size(), 5u) << "one figure per reel";
    features->scatterPosition.clear();
    // Seven positions on five reels, the last two back on reels 0 and 1, which is two more than
    // the pool has figures.
    for (int32_t k = 0; k < 7; ++k) features->scatterPosition.push_back({static_cast<float>(k % 5), -1});
    FlightDone done;
    bus->AddListener(&done);
    bus->Broadcast(FeatureEvent::REQUEST_SCATTER_SHOW);
    EXPECT_EQ(view->ShownCount(), 5);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return done.count > 0; }, engine::RunLimit::Seconds(3)));
    // Leaves another second in which a figure could still send a report of its own.
    engine::Engine::RunFor(1);
    EXPECT_EQ(done.count, 1) << "one report for the whole flight";
    bus->RemoveListener(&done);
}

// The scene's figure is one picture: its own renderer, drawn as SymbolFG above the reels, and its
// own transform as the root that shrinks on the way to the counter.
TEST_F(EllowynFeatureTest, AFlyingScatterIsDrawnAboveTheReelsAndShrinksOnItsWayToTheCounter) {
    engine::SortingLayer::SetLayers({"Default", "Game7"});
    // The layer list is shared by the whole engine. A destructor puts it back, which also happens
    // when a failed ASSERT leaves the test early.
    struct LayersBack {
        ~LayersBack() { engine::SortingLayer::Reset(); }
    } layersBack;
    engine::GameObject* templateHost = InactiveHost("FigureTemplate");
    auto* picture = templateHost->AddComponent<engine::SpriteRenderer>();
    auto* figure = templateHost->AddComponent<ScatterSymbolView>();
    // These references point at the template's own parts. Each figure in the pool has to point at
    // its own copies instead, or they would all draw and shrink the template.
    figure->foreground = picture;
    figure->SymbolFG = picture;
    figure->root = templateHost->transform();
    engine::GameObject* host = InactiveHost("Scatters");
    auto* view = host->AddComponent<ScatterView>();
    view->symbolview = figure;
    host->SetActive(true);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    ASSERT_EQ(view->scatterPool.size(), 5u);
    ScatterSymbolView* first = view->scatterPool.front().Get();
    ASSERT_TRUE(first->SymbolFG && first->root);
    EXPECT_NE(first->SymbolFG.Get(), picture) << "each figure draws its own picture";
    EXPECT_EQ(first->SymbolFG->gameObject(), first->gameObject());
    EXPECT_EQ(first->SymbolFG->sortingLayerName(), "Game7");
    EXPECT_EQ(first->SymbolFG->sortingOrder(), 12);
    EXPECT_EQ(picture->sortingLayerName(), "Default") << "the template itself is left as it was";
    // Two scatters for a pool of five; the first figure is among those that fly and is the one
    // measured below.
    features->scatterPosition = {{0, -1}, {2, -1}};
    FlightDone done;
    bus->AddListener(&done);
    bus->Broadcast(FeatureEvent::REQUEST_SCATTER_SHOW);
    EXPECT_FLOAT_EQ(first->root->localScale().x, 1);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return done.count > 0; }, engine::RunLimit::Seconds(3)));
    EXPECT_NEAR(first->root->localScale().x, 0.5f, 1e-3f) << "the default shrink ends at half the size";
    EXPECT_NEAR(first->root->localScale().y, 0.5f, 1e-3f);
    bus->RemoveListener(&done);
}

// Keeps the errors the board logs.
class ErrorRecorder : public DummyLogger {
public:
    std::vector<std::string> errors;
    // Keeps a copy of the text, because the characters behind the view need not outlive the call.
    void LogError(std::string_view message, Where = Where::current()) override { errors.emplace_back(message); }
};

// The first stage's rounds by the trigger's scatters; a count outside 3 to 5 logs its error and
// starts with 10.
TEST_F(EllowynFeatureTest, TheFirstStageTakesItsRoundsFromTheScatterCount) {
    // Scatter counts of 3, 4 and 5 give 10, 15 and 20 rounds. 6 and 2 lie just outside on either
    // side and take the fallback of 10 with an error.
    const struct {
        int32_t scatters;
        const char* rounds;
        bool error;
    } cases[] = {{3, "10", false}, {4, "15", false}, {5, "20", false}, {6, "10", true}, {2, "10", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scatters) + " scatters");
        auto* view = RoundBoard(false);
        ASSERT_TRUE(view->mediator);
        auto recorder = std::make_shared<ErrorRecorder>();
        // Put in before the message is sent, and new for each case, so the list holds this board's
        // errors alone.
        view->mediator->logger = recorder;
        features->scatterPosition.clear();
        // The number of positions is what matters here, not where they lie; the sixth stands on a
        // reel the screen does not have.
        for (int32_t k = 0; k < c.scatters; ++k) features->scatterPosition.push_back({static_cast<float>(k), -1});
        bus->Broadcast(FeatureEvent::REQUEST_SET_START_PARAMETER);
        EXPECT_EQ(view->remainRound->text(), c.rounds);
        EXPECT_EQ(view->odds->text(), "1X");
        EXPECT_EQ(view->nextStageRound->text(), "0");
        EXPECT_EQ(recorder->errors, c.error ? std::vector<std::string>{"ERROR : Scatter Count Is Out of Range"}
                                            : std::vector<std::string>{});
        // Keeps this board from answering the message of the next case.
        view->gameObject()->SetActive(false);
    }
}

}  // namespace

// The attribute is what ties OnChanged to the message; AddListener is given only the object, so
// the count depends on this registration.
ENGINE_TYPE(StageChanged, "EllowynTest.StageChanged") {
    type.Method(
        "OnChanged", &StageChanged::OnChanged,
        {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED)});
}

// Ties OnEnd to the end of the flight in the same way.
ENGINE_TYPE(FlightDone, "EllowynTest.FlightDone") {
    type.Method("OnEnd", &FlightDone::OnEnd,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_SCATTER_SHOW_COMPLETED)});
}
