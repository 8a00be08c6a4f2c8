/*
 * Plays sample spins through the Joskavel commands and checks totals, messages and state changes
 * at each step. Replies come from the same math outcomes that the expectations are read from, so
 * the numbers need no hard-coded wins. The face change tests load a free round, run the show-win
 * command twice and look at what is held back and given back between the passes. The bonus tests
 * follow the trigger, the wheel and its closing, both through messages and on the reel alone.
 * Counters and proxies are shared within a test, so the order of its steps matters.
 */
#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/tests/CommandRun.h"
#include "slot/framework/tests/FeatureFlowFixture.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Joskavel/BonusGameView_Joskavel.h"
#include "slot/games/Joskavel/BonusParserCmd_Joskavel.h"
#include "slot/games/Joskavel/BonusReelView.h"
#include "slot/games/Joskavel/FaceChangeFlowCmds.h"
#include "slot/games/Joskavel/FeatureEvent_Joskavel.h"
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"
#include "slot/games/Joskavel/FreeGameMediator_Joskavel.h"
#include "slot/games/Joskavel/FreeGameView_Joskavel.h"
#include "slot/games/Joskavel/WinParse_ExtendInfoCmd_Joskavel.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Slot::Joskavel;
using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;

// The spin search and the wire records use this same game, so an outcome and the JSON written from
// it agree.
const slotmath::SlotGame& Joskavel() { return slottest::sample::TitleGame("200040.json"); }

// Counts the feature messages. The counts run on within a test, so looped cases compare against
// the count taken before their own step.
struct Heard {
    int featureStart = 0;
    int bonusStart = 0;
    int scatterTrigger = 0;
    void OnFeatureStart() { ++featureStart; }
    void OnBonusStart() { ++bonusStart; }
    void OnScatterTrigger() { ++scatterTrigger; }
};

// Holds the commands under test as members, so a test can reset, run and inspect each one on its
// own while they share the fixture's proxies and bus.
class JoskavelFeatureTest : public slottest::FeatureFlowFixture<FeatureProxy_Joskavel, Heard> {
protected:
    // A command added as a member has to be listed here too for the fixture to know of it.
    std::vector<Korvane::ICommand*> Commands() override { return {&parse, &afterShowWin, &holdBack, &relabel, &bonus}; }
    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        // Round 0 is loaded by setting -1 first, so that the step forward lands on 0.
        spin->SetfreeResultIndex(index - 1);  // the data step on to the round taken
        // Reset before the data is set: the parse does its work and completes on the data message,
        // not in Execute.
        parse.DoReset();
        spin->SetData(reply);
    }

    WinParse_ExtendInfoCmd_Joskavel parse;
    AfterShowWinCmd_Joskavel afterShowWin;
    AfterScatterCmd_TotalWinChange_Joskavel holdBack;
    AfterShowWinCmd_SetWininfo_Joskavel relabel;
    BonusParserCmd_Joskavel bonus;
};

// The devserver's record of a spin's first free round, as it writes it.
slotmath::wire::Json FirstFreeRecord(const slotmath::SpinOutcome& outcome) {
    return slotmath::wire::FreeGameResult(Joskavel(), outcome.free, outcome.base.Win())["freeGameOneRoundResult"][0];
}

// The first spin whose first free round changes faces.
const slottest::sample::Spin& FaceChangeSpin() {
    // The static keeps the search to one run; later callers get the same spin and must not change
    // it.
    static const slottest::sample::Spin played =
        slottest::sample::FindIn(Joskavel(), [](const slotmath::SpinOutcome& outcome) {
            // The trigger is tested first, so no free-round record is built for a spin that won no
            // free game.
            return outcome.triggered &&
                   FirstFreeRecord(outcome)["extendInfoForFreeGameResult"]["isFaceChangeFlag"] == true;
        });
    return played;
}

// Follows one face change from parse to end. The change's win leaves both totals, comes back with
// the first completion message, and the second pass closes the round.
TEST_F(JoskavelFeatureTest, AFaceChangeRoundHoldsItsChangeBackOnceAndEndsAtTheReplysTotals) {
    const auto& played = FaceChangeSpin();
    const slotmath::FreeRound& round = played.outcome.free.rounds.front();
    const auto sent = FirstFreeRecord(played.outcome);
    const auto reply = Reply(played);
    TakeRound(reply, 0);
    ASSERT_TRUE(features->FaceChange());
    // Read from the JSON as sent, not from the parsed record, so a parse that got the win wrong
    // would show up.
    const int64_t change = sent["extendInfoForFreeGameResult"]["waysGameResult"]["playerWin"].get<int64_t>();
    const int64_t replyTotal = sent["playerWin"].get<int64_t>();
    // With a round win of 500 of which the change makes 300, the total shows 200 until the faces
    // have turned.
    EXPECT_EQ(spin->totalWin, replyTotal - change);
    EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, round.after - change);
    // The scene may list the AfterScatter hold-back as well: the win is held back once.
    slottest::RunOnce(holdBack);
    EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, round.after - change);

    afterShowWin.DoReset();
    afterShowWin.Execute(nullptr);
    // The first pass only announces the feature; the command then waits for the completion
    // message.
    EXPECT_FALSE(afterShowWin.isJobComplete());
    EXPECT_EQ(heard.featureStart, 1);
    // One report per changed cell: the first one changes the totals.
    for (int i = 0; i < 3; ++i) bus->Broadcast(FeatureEvent_Joskavel::OnFeatureComplete);
    EXPECT_TRUE(afterShowWin.isJobComplete());
    EXPECT_TRUE(features->isChanged);
    // The round is sent back a state instead of ending, which is what brings the show-win command
    // round for its second pass.
    EXPECT_EQ(gameState->nextState, GameState::AfterScatter);
    // The two totals part here: the round's total becomes the change's win alone, while the
    // running total gets the held part added back, after - change + change.
    EXPECT_EQ(spin->totalWin, change);
    EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, round.after) << "the free game's total is the reply's";
    ASSERT_TRUE(spin->wayGameResult);
    EXPECT_EQ(spin->wayGameResult->playerWin, change);
    // The second pass ends the round at once.
    slottest::RunOnce(afterShowWin);
    // The second pass finds the change already shown, clears the flag and starts no further
    // feature, so the count below stays at 1.
    EXPECT_FALSE(features->isChanged);
    EXPECT_EQ(heard.featureStart, 1);
}

// Runs four mask and hit layouts, each with and without the huge face path. A layout with nothing
// to turn has to complete inside Execute; the other completes after the view's delay.
TEST_F(JoskavelFeatureTest, AFaceChangeWithNoMaskOnTheFirstWinEndsAtOnceAndTheRoundGoesOnToItsWins) {
    const auto& played = FaceChangeSpin();
    const int64_t change =
        FirstFreeRecord(played.outcome)["extendInfoForFreeGameResult"]["waysGameResult"]["playerWin"].get<int64_t>();
    const auto reply = Reply(played);
    // The face layer, with no faces built: a mask that turns reports after the layer's delay.
    engine::GameObject* host = engine::GameObject::Create("Faces");
    // InitChangeFace is not called, so Face gives null for each cell and a turning mask goes
    // straight to its delayed report.
    FreeGameView_Joskavel* view = host->AddComponent<FreeGameView_Joskavel>();
    // The mediator comes from the injection in Awake; without it the view could report nothing and
    // the cases below would only time out.
    ASSERT_TRUE(view->mediator);
    using Grid = FreeGameView_Joskavel::Grid;
    using Hits = FreeGameView_Joskavel::Hits;
    // Each case edits the parsed record in place: the masks, the hit cells of the first win, or
    // neither.
    const struct {
        const char* name;
        bool turns;  // a mask lies on the first win's cells
        void (*change)(Grid& masks, std::optional<Hits>& hits);
    } cases[] = {
        {"as sent", true, [](Grid&, std::optional<Hits>&) {}},
        {"the masks lie off the win", false,
         [](Grid& masks, std::optional<Hits>& hits) {
             // Builds the hits as the opposite of the masks: a reel of {-1, 5, -1} is marked
             // {true, false, true}, so the win has cells but none carries a mask above 0.
             hits.emplace();
             for (const auto& reel : masks) {
                 std::vector<bool> marked;
                 for (int32_t mask : reel.value_or(std::vector<int32_t>{})) marked.push_back(mask <= 0);
                 hits->emplace_back(marked);
             }
         }},
        {"no masks", false,
         [](Grid& masks, std::optional<Hits>&) {
             // Here the hits stay as sent and the masks go, so the grid still has its full size
             // but no cell qualifies.
             for (auto& reel : masks)
                 if (reel) std::fill(reel->begin(), reel->end(), FeatureExtendInfoForFreeGameResult::kNoMask);
         }},
        {"the win has no cells", false, [](Grid&, std::optional<Hits>& hits) { hits.reset(); }},
    };
    for (const auto& c : cases) {
        // Below the huge face's multiple the masks turn at once; at it (0) the huge face plays first.
        for (float hugeAt : {1e9f, 0.0f}) {
            SCOPED_TRACE(std::string(c.name) + (hugeAt > 0 ? ", masks only" : ", the huge face first"));
            // A win multiple is always below 1e9 here, so the masks turn directly; with 0 the
            // comparison fails and the huge path runs. This view has no huge face object, so that
            // path hands on to the masks at once.
            view->setMultiple = hugeAt;
            TakeRound(reply, 0);
            ASSERT_TRUE(features->FaceChange());
            // A reference into the model, edited after the parse, so the record has already been
            // accepted as a face change and its win held back.
            FeatureExtendInfoForFreeGameResult& record = *features->currentFreeExtendInfo;
            c.change(*record.modifyData, record.waysGameResult->waysResult->front().screenHitData);
            gameState->nextState = GameState::None;
            const int started = heard.featureStart;
            afterShowWin.DoReset();
            afterShowWin.Execute(nullptr);
            EXPECT_EQ(heard.featureStart, started + 1);
            // With no mask to turn, the completion message is sent while Execute is still running,
            // so the job is done on return.
            EXPECT_EQ(afterShowWin.isJobComplete(), !c.turns) << "a change with a mask to turn waits for it";
            std::vector<std::string> lines;
            view->AppendConsoleLines(lines);
            // The console lists turning masks only while their count is above 0, which makes it a
            // check on the view's own state.
            EXPECT_EQ(lines.empty(), !c.turns);
            // The limit has to outlast changeFaceDelayTime, which this view leaves at its default
            // of 1.
            EXPECT_TRUE(enginetest::PumpUntil([&] { return afterShowWin.isJobComplete(); }, 180));
            EXPECT_TRUE(features->isChanged);
            EXPECT_EQ(gameState->nextState, GameState::AfterScatter);
            EXPECT_EQ(spin->totalWin, change) << "the changed result's wins are shown";
            EXPECT_FALSE(view->HugeShown());
            // Besides checking the round's end, this clears isChanged, so the next case does not
            // begin on a second pass.
            slottest::RunOnce(afterShowWin);
            EXPECT_FALSE(features->isChanged) << "the second pass ends the round";
        }
    }
    // Destroying the host lets the view deregister from its mediator before the test ends.
    engine::Object::DestroyImmediate(host);
}

// A record that claims a change but lacks a usable result must be refused as a whole: no win held
// back, no feature started, one error logged.
TEST_F(JoskavelFeatureTest, AFaceChangeWithoutItsWaysResultIsDroppedAndTheRoundPlaysPlain) {
    const auto& played = FaceChangeSpin();
    const slotmath::FreeRound& round = played.outcome.free.rounds.front();
    const int64_t replyTotal = FirstFreeRecord(played.outcome)["playerWin"].get<int64_t>();
    // Three ways to lose the result: the whole object null, its list absent, and its list present
    // but empty.
    const struct {
        const char* name;
        void (*change)(slotmath::wire::Json& ways);
    } cases[] = {
        {"no changed result", [](slotmath::wire::Json& ways) { ways = nullptr; }},
        {"no ways list", [](slotmath::wire::Json& ways) { ways.erase("waysResult"); }},
        {"an empty ways list", [](slotmath::wire::Json& ways) { ways["waysResult"] = slotmath::wire::Json::array(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit is made on the wire JSON before the reply is built, so the record goes through
        // the normal reading and its checks.
        const auto reply = Reply(slottest::sample::WithFreeRound(played, 0, [&](slotmath::wire::Json& sent) {
            c.change(sent["extendInfoForFreeGameResult"]["waysGameResult"]);
        }));
        // Cleared for each case, so the error found below was logged by this reply and not by the
        // one before.
        log.Clear();
        gameState->nextState = GameState::None;
        const int started = heard.featureStart;
        TakeRound(reply, 0);
        EXPECT_FALSE(features->FaceChange());
        EXPECT_TRUE(log.Contains("no face change", engine::LogLevel::Error));
        EXPECT_EQ(spin->totalWin, replyTotal) << "nothing held back";
        EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, round.after);
        // The second hold-back command has to leave the total alone as well, since the round no
        // longer counts as a face change.
        slottest::RunOnce(holdBack);
        EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, round.after);
        slottest::RunOnce(afterShowWin);
        EXPECT_TRUE(afterShowWin.isJobComplete()) << "the round ends at its first pass";
        EXPECT_EQ(heard.featureStart, started);
        EXPECT_FALSE(features->isChanged);
        // Unlike a shown change, which asks for AfterScatter, a plain round leaves the next state
        // untouched.
        EXPECT_EQ(gameState->nextState, GameState::None);
    }
}

// Covers how the round's face is found, how the model keeps its two records, and how the face is
// written over the winning cells.
TEST_F(JoskavelFeatureTest, TheFaceIsTheFirstMaskOfTheFirstReelAndRelabelsTheFirstWinsCellsButWilds) {
    // The first value other than -1 decides: {-1, 5, 6} gives 5 and {0, 5, -1} gives 0, so symbol
    // 0 counts as a mask here. A reel of -1 alone gives -1.
    const struct {
        std::vector<int32_t> firstReel;
        int32_t face;
    } cases[] = {{{-1, 5, 6}, 5}, {{-1, -1, -1}, -1}, {{0, 5, -1}, 0}};
    for (const auto& c : cases) {
        FeatureExtendInfoForFreeGameResult record;
        record.isFaceChangeFlag = true;
        record.modifyData = std::vector<std::optional<std::vector<int32_t>>>{c.firstReel};
        features->SetCurrentRoundInfo(record);
        EXPECT_EQ(features->GetCurChangeSymbolID(), c.face);
    }
    // The model keeps the record before the last one; at the first parse, the record itself.
    FeatureProxy_Joskavel fresh;
    FeatureExtendInfoForFreeGameResult first, second;
    // A value other than 0, so that the check further down can tell a kept copy from a plain one.
    first.specialFeatureIndex = 7;
    first.isFaceChangeFlag = true;
    fresh.SetCurrentRoundInfo(first);
    ASSERT_TRUE(fresh.preFreeExtendInfo && fresh.currentFreeExtendInfo);
    // There is no earlier record at the first parse, so the slot holds the first one instead of
    // staying empty.
    EXPECT_TRUE(fresh.preFreeExtendInfo->isFaceChangeFlag);
    EXPECT_EQ(fresh.currentFreeExtendInfo->specialFeatureIndex, 0) << "copies leave the index behind";
    fresh.SetCurrentRoundInfo(second);
    // After the second parse the first record has moved back a place: the flag is true in the
    // earlier record and false in the current one.
    EXPECT_TRUE(fresh.preFreeExtendInfo->isFaceChangeFlag);
    EXPECT_FALSE(fresh.currentFreeExtendInfo->isFaceChangeFlag);

    FeatureExtendInfoForFreeGameResult record;
    record.isFaceChangeFlag = true;
    record.modifyData = std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{6, -1, -1}};
    features->SetCurrentRoundInfo(record);
    // Set by hand because no show-win pass runs here; the relabelling is tested as it would follow
    // a change already shown.
    features->isChanged = true;
    Korvane::Slot::WinInfo win;
    // With face 6, cells 3 and 4 both become 6, while 0 is the wild and keeps its id.
    for (int32_t id : {0, 3, 4}) win.AddCell(id, 0, 0, false);
    wins->winParseData.emplace().winInfos = {win};
    relabel.DoReset();
    relabel.SetWininfo();
    std::vector<int32_t> ids;
    for (const auto& cell : wins->winParseData->winInfos[0].winSymbolPos) ids.push_back(cell.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 6, 6}));
    EXPECT_TRUE(relabel.isJobComplete());
}

// Walks the bonus through its messages: Execute raises the trigger, the trigger's end starts the
// wheel, and the wheel's end completes the command. Then come the cases in which no wheel may
// start.
TEST_F(JoskavelFeatureTest, TheBonusHitStartsTheWheelAfterItsTriggerAndHoldsTheStateUntilTheWheelCloses) {
    const auto played =
        slottest::sample::FindIn(Joskavel(), [](const slotmath::SpinOutcome& o) { return o.bonus.triggered; });
    const auto reply = Reply(played);
    gameState->curScene = GameScene::Base;
    spin->SetData(reply);
    // The bonus entry behind another is the one used.
    SpecialFeatureResult first;
    // Put in front of the real entry, so a command that simply took the first entry would fail the
    // checks on indexes 0 and 1 below.
    first.specialHitInfo = "freeGame_01";
    spin->specialFeatureResult.insert(spin->specialFeatureResult.begin(), first);
    bonus.DoReset();
    bonus.Execute(nullptr);
    EXPECT_FALSE(bonus.isJobComplete());
    ASSERT_TRUE(features->bonusGameResult);
    EXPECT_EQ(features->bonusGameResult->odds, played.outcome.bonus.odds);
    EXPECT_EQ(spin->specialFeatureResult[1].specialScreenWin, played.outcome.bonus.total);
    EXPECT_EQ(spin->specialFeatureResult[0].specialScreenWin, 0);
    ASSERT_TRUE(wins->scatterInfo);
    // The outcome keeps its bonus cells as bits, one per cell, so the number of set bits is the
    // number of positions expected: 0b10110 would mean three.
    EXPECT_EQ(static_cast<int32_t>(wins->scatterInfo->winInfo.winSymbolPos.size()),
              std::popcount(played.outcome.bonus.cells));
    for (const auto& cell : wins->scatterInfo->winInfo.winSymbolPos) EXPECT_EQ(cell.id, SymbolID::C2);
    EXPECT_TRUE(features->isBonus);
    EXPECT_EQ(heard.scatterTrigger, 1);
    // The wheel starts on this message and not in Execute, so the trigger display has ended before
    // the wheel opens.
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
    EXPECT_EQ(heard.bonusStart, 1);
    bus->Broadcast(FeatureEvent_Joskavel::OnBonusComplete);
    EXPECT_TRUE(bonus.isJobComplete());
    EXPECT_FALSE(features->isBonus);
    // A trigger's end without a bonus raises nothing.
    bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
    // isBonus is already false, so the same message that started the wheel before leaves the count
    // at 1.
    EXPECT_EQ(heard.bonusStart, 1);

    // A bonus hit whose reply lacks the wheel's result, and a round without the hit, go on at once.
    reply->spinResult->bonusGameResult = lobbyrecord::JsonValue(nullptr);
    for (bool withHit : {true, false}) {
        // Setting the data again refills the feature entries from the reply, so the hit is there
        // for both passes until the next line removes it.
        spin->SetData(reply);
        if (!withHit) spin->specialFeatureResult.clear();
        bonus.DoReset();
        bonus.Execute(nullptr);
        EXPECT_TRUE(bonus.isJobComplete()) << withHit;
    }
    // Still the one trigger of the first run: neither the hit without a result nor the round
    // without a hit raised another.
    EXPECT_EQ(heard.scatterTrigger, 1);
}

// Every multiple the wheel's strip holds, each as the server's stop: the wheel opens, takes the spin
// press, settles on the multiple with the shipped scene's speeds and step counts, shows its board
// and closes, and the base round goes on.
TEST_F(JoskavelFeatureTest, EveryMultipleOfTheBonusStripPlaysItsWheelToItsEnd) {
    const auto played =
        slottest::sample::FindIn(Joskavel(), [](const slotmath::SpinOutcome& o) { return o.bonus.triggered; });
    const auto reply = Reply(played);
    // Refers into the reply, which is left unchanged below; each multiple is written into an
    // entity made from it.
    const lobbyrecord::Json& sent = reply->spinResult->bonusGameResult;
    ASSERT_TRUE(sent.is_object() && sent.contains("reelData"));
    std::vector<int32_t> multiples = sent.at("reelData").get<std::vector<int32_t>>();
    // Sorted first because unique drops only neighbours: {5, 10, 5} becomes {5, 5, 10} and then
    // {5, 10}.
    std::sort(multiples.begin(), multiples.end());
    multiples.erase(std::unique(multiples.begin(), multiples.end()), multiples.end());
    // Guards against a strip of one value, with which the loop would prove little about where the
    // wheel stops.
    ASSERT_GT(multiples.size(), 1u);

    engine::GameObject* host = engine::GameObject::Create("BonusGame");
    // Kept inactive while the reel, board and texts are attached, and switched on only once the
    // views have what they refer to.
    host->SetActive(false);
    auto* game = host->AddComponent<BonusGameView_Joskavel>();
    const auto child = [host](const char* name) {
        engine::GameObject* made = engine::GameObject::Create(name);
        made->transform()->SetParent(host->transform());
        return made;
    };
    engine::GameObject* reelObject = child("Reel");
    auto* reel = reelObject->AddComponent<BonusReelView>();
    engine::GameObject* column = engine::GameObject::Create("Column");
    column->transform()->SetParent(reelObject->transform());
    reel->view = game;
    reel->symbolsRoot = column->transform();
    reel->normalSpeed = 30;  // the shipped scene's
    reel->slowSpeed = 8;
    game->bonusReelView = reel;
    game->completeBoard = child("Board");
    game->completeBoard->SetActive(false);
    game->multiplier_Text = child("Multiplier")->AddComponent<engine::Text>();
    game->totalWin_Text = child("TotalWin")->AddComponent<engine::Text>();
    host->SetActive(true);

    gameState->curScene = GameScene::Base;
    const int64_t bet = Shared<Korvane::Slot::BalanceProxy>()->TotalBet();
    for (const int32_t multiple : multiples) {
        SCOPED_TRACE("multiple " + std::to_string(multiple));
        // A new entity for each multiple, so the data set for one run is not the object of the run
        // before.
        auto changed = std::make_shared<Korvane::Protocol::SpinResponseEntity>(*reply);
        (*changed->spinResult->bonusGameResult)["odds"] = multiple;
        (*changed->spinResult->bonusGameResult)["bonusGameTotalWin"] = int64_t{multiple} * bet;
        spin->SetData(changed);
        bonus.DoReset();
        bonus.Execute(nullptr);
        ASSERT_FALSE(bonus.isJobComplete());
        // The order matters: the trigger's end opens the wheel, and only an open wheel can take
        // the spin press sent next.
        bus->Broadcast(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE);
        bus->Broadcast(Korvane::Slot::UIEvent::ON_SPIN_DOWN);
        // Runs the engine until the wheel has closed, for 60 seconds at most; the assert stops the
        // test there, as later multiples would start on a wheel still open.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return bonus.isJobComplete(); }, engine::RunLimit::Seconds(60)))
            << "the wheel never closes";
        EXPECT_EQ(reel->MiddleValue(), multiple) << "it settled on the server's stop";
        EXPECT_EQ(game->multiplier_Text->text(), std::to_string(multiple));
        // The win is widened to 64 bits before the product: a multiple of 50 at a bet of 100 must
        // read as the credit text of 5000.
        EXPECT_EQ(game->totalWin_Text->text(), CustomStringExtension::ToCredit(int64_t{multiple} * bet));
        // The board has to be closed again, or the next multiple would begin with the last result
        // showing.
        EXPECT_FALSE(game->BoardShown());
    }
    engine::Object::DestroyImmediate(host);
}

// Drives the reel by hand, one SwapComplete per step and no frames, so the step counts are exact
// and do not depend on speed.
TEST(JoskavelBonusReelTest, TheWheelSlowsFiveStepsBeforeItsStopAndSettlesOnTheTarget) {
    engine::GameObject* host = engine::GameObject::Create("Reel");
    BonusReelView* reel = host->AddComponent<BonusReelView>();
    reel->totalPassCount = 20;
    reel->slowCount = 5;
    const std::vector<int32_t> strip{5, 10, 15, 20, 50, 100, 200, 30};
    // The target 50 lies inside the strip, at index 4, away from the ends where a wrap could hide
    // an error.
    reel->StartSpin(50, strip, nullptr);
    int32_t step = 0;
    int32_t slowAt = 0;
    // The bound of 40 turns a reel that never reaches damping into a failed count instead of an
    // endless loop.
    while (!reel->onDamp && step < 40) {
        reel->SwapComplete();
        ++step;
        if (reel->onSlow && slowAt == 0) slowAt = step;
    }
    // Slowing starts at step 17 and damping at step 22, which leaves 22 - 17 = 5 steps between
    // them, the slowCount set above.
    EXPECT_EQ(slowAt, 17);
    EXPECT_EQ(step, 22);
    // Called directly in place of the damping animation; the middle value is read only after the
    // reel has settled.
    reel->OnDampingComplete();
    EXPECT_EQ(reel->MiddleValue(), 50);
    // A target off the strip counts as index -1: the strip's last entry stops in the middle.
    reel->ResetView();
    reel->StartSpin(999, strip, nullptr);
    while (!reel->onDamp) reel->SwapComplete();
    reel->OnDampingComplete();
    EXPECT_EQ(reel->MiddleValue(), 30);
    EXPECT_EQ(reel->SpriteOf(30), reel->spriteSetting.odd5);
    engine::Object::DestroyImmediate(host);
}

}  // namespace

// Ties each counter to its message. The listeners are found through this registration, so a
// handler added to the type without an entry here would stay at 0.
ENGINE_TYPE(Heard, "JoskavelTest.Heard") {
    type.Method("OnFeatureStart", &Heard::OnFeatureStart,
                {MessageListenerAttribute(Korvane::Slot::Joskavel::FeatureEvent_Joskavel::OnFeatureStart)})
        .Method("OnBonusStart", &Heard::OnBonusStart,
                {MessageListenerAttribute(Korvane::Slot::Joskavel::FeatureEvent_Joskavel::OnBonusStart)})
        .Method("OnScatterTrigger", &Heard::OnScatterTrigger,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)});
}
