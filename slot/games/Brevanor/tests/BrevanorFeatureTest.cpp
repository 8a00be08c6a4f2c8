/*
 * Checks the free game's stage model and the commands and board around it, by feeding hand-built
 * records and special results into the shared proxies, running one command and reading the proxies
 * back. The numbers hang together: a free game has at most five stages, and stage n runs 6 - n
 * rounds, so each stage played shortens the next by one. Record() and Hit() build the inputs,
 * while Heard counts broadcasts the commands send.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/tests/CommandRun.h"
#include "slot/framework/tests/FeatureFlowFixture.h"
#include "slot/framework/tests/FreeBoardTestSupport.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Brevanor/Brevanor_FreeAfterShowWinFlowCmd.h"
#include "slot/games/Brevanor/Brevanor_FreeBoardViewMediator.h"
#include "slot/games/Brevanor/Brevanor_FreeStartBoard.h"
#include "slot/games/Brevanor/Brevanor_FreeTriggerWinParser.h"
#include "slot/games/Brevanor/Brevanor_MixSymbolParserCmd.h"
#include "slot/games/Brevanor/Brevanor_StageTriggerWinParser.h"
#include "slot/games/Brevanor/Brevanor_WinScatterParserCmd_Free.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <gtest/gtest.h>

namespace {

using slottest::RunOnce;
using namespace Korvane::Slot::Brevanor;
using Korvane::Protocol::SpecialFeatureResult;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::WinInfo;

// Hears the round counter's update and the scatter trigger.
struct Heard {
    int roundInfo = 0;
    int scatter = 0;
    void OnRoundInfo() { ++roundInfo; }
    void OnScatter() { ++scatter; }
};

// The defaults describe three granted stages with none added and none played. Record(locks, 3, 1,
// 4) is a free game whose four stages are all over.
FeatureExtendInfoForFreeGameResult Record(std::vector<bool> locks, int32_t total = 3, int32_t added = 0,
                                          int32_t played = 0) {
    FeatureExtendInfoForFreeGameResult record;
    record.totalStage = total;
    record.addStage = added;
    record.currentStage = played;
    record.lockColumn = std::move(locks);
    return record;
}

// A special result with hit cells at (reel, row) on a 5 x 3 screen.
SpecialFeatureResult Hit(const std::string& name, int64_t win, const std::vector<std::pair<int, int>>& cells) {
    SpecialFeatureResult result;
    result.specialHitInfo = name;
    result.specialScreenWin = win;
    // Every reel gets a full column of three unmarked rows, since the loop below dereferences the
    // optional of the reel it marks. The cell {4, 2} sets the third row of the fifth reel.
    std::vector<std::optional<std::vector<bool>>> marks(5, std::vector<bool>(3, false));
    for (const auto& [reel, row] : cells) (*marks[static_cast<size_t>(reel)])[static_cast<size_t>(row)] = true;
    result.specialScreenHitData = marks;
    return result;
}

class BrevanorFeatureTest : public slottest::FeatureFlowFixture<FeatureProxy, Heard> {
protected:
    std::vector<Korvane::ICommand*> Commands() override { return {&afterShowWin, &stages, &special, &scatter, &mix}; }

    Brevanor_FreeAfterShowWinFlowCmd afterShowWin;
    Brevanor_WinSpecialStageParser stages;
    Brevanor_WinSpecialParserCmd_Free special;
    Brevanor_WinScatterParserCmd_Free scatter;
    Brevanor_MixSymbolParserCmd mix;
};

// A lock counts as new only against the record before it, so most cases feed two rounds in a row.
// A locked first reel sets that comparison aside: reel 1 followed by reels 0 and 1 gives both,
// where a plain difference would give reel 0 alone.
TEST_F(BrevanorFeatureTest, NewLockIndexesAreTheReelsWhoseWildShowsAnew) {
    struct Case {
        const char* what;
        std::optional<std::vector<bool>> previous;
        std::vector<bool> current;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {"the first round shows every lock", std::nullopt, {true, false, false, false, true}, {0, 4}},
        {"a reel that locks now",
         std::vector<bool>{false, false, true, false, false},
         {false, true, true, false, false},
         {1}},
        {"the first reel locked shows every lock again",
         std::vector<bool>{false, true, false, false, false},
         {true, true, false, false, false},
         {0, 1}},
        {"the same locks again show nothing",
         std::vector<bool>{false, true, true, false, false},
         {false, true, true, false, false},
         {}},
    };
    for (const Case& c : cases) {
        // The reset makes the next record a first round again, so the cases do not depend on their
        // order.
        features->ResetProxy();
        if (c.previous) features->SetRoundInfo(Record(*c.previous));
        features->SetRoundInfo(Record(c.current));
        EXPECT_EQ(features->GetNewLockIndexs(), c.expected) << c.what;
    }
}

// Reels 0 and 3 are locked while the line covers reels 0 to 2, so reel 0 alone is in both. The
// scatter win covers all five reels, yet reel 3 stays unmarked: a win with lineIndex -1 does not
// count.
TEST_F(BrevanorFeatureTest, ALineWinMarksTheLockedReelsItsCellsRunOver) {
    features->SetRoundInfo(Record({true, false, false, true, false}));
    WinInfo line;
    line.lineIndex = 2;
    for (int32_t reel = 0; reel < 3; ++reel) line.AddCell(5, reel, 1, reel == 0);
    WinInfo scatterWin;
    scatterWin.lineIndex = -1;
    for (int32_t reel = 0; reel < 5; ++reel) scatterWin.AddCell(13, reel, 0, false);
    wins->winParseData = Korvane::Slot::WinParseData{{line, scatterWin}};
    EXPECT_EQ(features->WinContainsLockWilds(), (std::vector<bool>{true, false, false, false, false}));
    // This rewrites the stored wins in place: the cell on locked reel 0 takes the wild's id, the
    // one on unlocked reel 1 keeps its 5.
    features->ParseWildWinInfo();
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbolPos[0].id, FeatureProxy::kWildID);
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbolPos[1].id, 5);
}

// Until a record arrives the trigger's count serves as the total and no next stage is reported.
// After that the record rules: with 3 granted and 1 added, 3 played leaves a fourth stage of 6 - 4
// = 2 rounds, and 4 played leaves none.
TEST_F(BrevanorFeatureTest, StagesCountFromTheRecordOrTheTrigger) {
    features->enterFreeGameTotalStage = 2;
    EXPECT_EQ(features->TotalState(), 2) << "before the first free round";
    EXPECT_FALSE(features->HasNextStage());
    features->SetRoundInfo(Record({true, false, false, false, false}, 3, 1, 3));
    EXPECT_TRUE(features->HasNextStage());
    EXPECT_EQ(features->GetNewTotalRound(), 2);
    features->SetRoundInfo(Record({true, false, false, false, false}, 3, 1, 4));
    EXPECT_FALSE(features->HasNextStage());
}

TEST_F(BrevanorFeatureTest, ARecordThatDoesNotHoldTogetherIsRefusedAtParse) {
    const auto read = [](const std::string& text) {
        return FeatureProxy::ReadRecord(lobbyrecord::Json::parse(text), nullptr);
    };
    // This record sits on both upper limits at once: 3 + 2 makes five stages, the most there can
    // be, and all five are played.
    EXPECT_TRUE(read(R"({"totalStage":3,"addStage":2,"currentStage":5,"lockColumn":[true,true,true,true,true]})"));
    // Each text breaks a rule: exactly five locks, at least one granted stage, no more than five
    // stages in all (3 + 3 is six), no negative counts, no more stages played than exist (4 of 3),
    // numbers where numbers belong, and a record at all.
    const char* broken[] = {
        R"({"totalStage":3,"addStage":0,"currentStage":0,"lockColumn":[true,false,false,false]})",
        R"({"totalStage":3,"addStage":0,"currentStage":0,"lockColumn":[true,false,false,false,false,true]})",
        R"({"totalStage":0,"addStage":0,"currentStage":0,"lockColumn":[true,false,false,false,false]})",
        R"({"totalStage":3,"addStage":3,"currentStage":0,"lockColumn":[true,false,false,false,false]})",
        R"({"totalStage":3,"addStage":-1,"currentStage":0,"lockColumn":[true,false,false,false,false]})",
        R"({"totalStage":3,"addStage":0,"currentStage":4,"lockColumn":[true,false,false,false,false]})",
        R"({"totalStage":3,"addStage":0,"currentStage":-1,"lockColumn":[true,false,false,false,false]})",
        R"({"totalStage":"three","lockColumn":[true,false,false,false,false]})",
        R"(null)",
    };
    for (const char* text : broken) EXPECT_FALSE(read(text)) << text;
}

TEST_F(BrevanorFeatureTest, AfterAFreeSpinTheStageGoesOnTurnsOrEnds) {
    struct Case {
        const char* what;
        Korvane::Protocol::RoundInfo round;
        std::optional<FeatureExtendInfoForFreeGameResult> record;
        GameState next;
        int32_t totalRound;  // the counter after the command
    };
    // In the second case one of two stages is over, so the counter turns from 5 of 5 to 0 of 4,
    // ready for stage two. In the third both are over and the counter stays at 4 of 4. Without a
    // record no further stage is known, so the free game ends.
    const Case cases[] = {
        {"round 3 of 5", {3, 5, 0}, Record({true}, 2, 0, 0), GameState::Idle, 5},
        {"the first stage's last round of two",
         {5, 5, 0},
         Record({false, false, false, false, true}, 2, 0, 1),
         GameState::FeatureStart,
         4},
        {"the last stage's last round",
         {4, 4, 0},
         Record({false, false, false, true, true}, 2, 0, 2),
         GameState::FeatureComplete,
         4},
        {"a stage's end without a record", {5, 5, 0}, std::nullopt, GameState::FeatureComplete, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        features->ResetProxy();
        if (c.record) features->SetRoundInfo(*c.record);
        spin->roundInfo = c.round;
        heard.roundInfo = 0;
        RunOnce(afterShowWin);
        EXPECT_TRUE(afterShowWin.isJobComplete());
        EXPECT_EQ(gameState->nextState, c.next);
        EXPECT_EQ(spin->roundInfo->totalRound, c.totalRound);
        const bool turned = c.next == GameState::FeatureStart;
        EXPECT_EQ(spin->roundInfo->roundNumber, turned ? 0 : c.round.roundNumber);
        // The counter is announced just when it is rewritten, which is on the turn to a new stage.
        EXPECT_EQ(heard.roundInfo, turned ? 1 : 0);
        if (c.next == GameState::FeatureComplete) {
            EXPECT_FALSE(features->currentFreeExtendInfo);
        }
    }
}

// A second run replaces the count instead of adding to it, so 2 becomes 1.
TEST_F(BrevanorFeatureTest, TheBaseTriggerGrantsStagesUnlessTheFreeGameIsAtItsMost) {
    gameState->curScene = GameScene::Base;
    spin->specialFeatureResult = {Hit("freeGame_02", 0, {})};
    RunOnce(stages);
    EXPECT_TRUE(stages.isJobComplete());
    EXPECT_EQ(features->enterFreeGameTotalStage, 2);
    spin->specialFeatureResult = {Hit("freeGame_01", 0, {}), Hit("freeGame_03", 0, {}), Hit("reSpin_01", 0, {})};
    RunOnce(stages);
    EXPECT_EQ(features->enterFreeGameTotalStage, 1) << "the later trigger holds";
}

// The special win goes in at the front, so the line win that stood alone ends up second. The
// noSpecialHit result is left out despite its win of 9, which is why two wins are expected and not
// three.
TEST_F(BrevanorFeatureTest, SpecialWinsShowTheStageScatterAheadOfTheLineWins) {
    gameState->curScene = GameScene::Free;
    features->SetRoundInfo(Record({true, false, false, false, false}, 3, 1, 0));
    WinInfo line;
    line.lineIndex = 0;
    wins->winParseData = Korvane::Slot::WinParseData{{line}};
    spin->specialFeatureResult = {Hit("freeGame_02", 500, {{0, 1}, {2, 0}, {4, 2}}), Hit("noSpecialHit", 9, {{1, 1}})};
    RunOnce(special);
    ASSERT_EQ(wins->winParseData->winInfos.size(), 2u);
    const WinInfo& win = wins->winParseData->winInfos.front();
    EXPECT_EQ(win.lineIndex, -1);
    EXPECT_EQ(win.winCredit, 500);
    EXPECT_EQ(win.specialHitInfo, "freeGame_02");
    ASSERT_EQ(win.winSymbolPos.size(), 3u);
    for (const auto& cell : win.winSymbolPos) EXPECT_EQ(cell.id, 14);
    // The credit shows on the first cell alone, so 500 does not appear once per scatter.
    EXPECT_TRUE(win.winSymbolPos[0].showWinCredit);
    EXPECT_FALSE(win.winSymbolPos[1].showWinCredit);
    EXPECT_TRUE(wins->haveWin);
}

// The whole screen is filled with symbol 13, so the 15 in the parsed cells cannot have been read
// from it. The next scene is Free because these scatters extend the running free game.
TEST_F(BrevanorFeatureTest, ScattersThatAddAStageShowItsScatterAndStayInTheFreeGame) {
    gameState->curScene = GameScene::Free;
    features->SetRoundInfo(Record({true, false, false, false, false}, 2, 2, 0));
    spin->screenSymbol.assign(5, std::vector<int32_t>(3, 13));
    spin->specialFeatureResult = {Hit("reSpin_01", 50, {{1, 0}, {2, 1}, {3, 2}})};
    RunOnce(scatter);
    ASSERT_TRUE(wins->scatterInfo);
    EXPECT_EQ(wins->scatterInfo->nextScene, GameScene::Free);
    EXPECT_EQ(wins->scatterInfo->winInfo.winSymbol, 15);
    for (const auto& cell : wins->scatterInfo->winInfo.winSymbolPos) EXPECT_EQ(cell.id, 15);
    EXPECT_EQ(heard.scatter, 1);
}

// 1003 turns into 0 while 999 is kept. The command is reset and then driven by the parser's
// broadcast instead of Execute, and it completes within that broadcast.
TEST_F(BrevanorFeatureTest, CombinedSymbolCodesShowAsSymbolZero) {
    WinInfo combined;
    combined.winSymbol = 1003;
    WinInfo plain;
    plain.winSymbol = 999;
    wins->winParseData = Korvane::Slot::WinParseData{{combined, plain}};
    mix.DoReset();
    bus->Broadcast(Korvane::Slot::WinEvent::ON_WIN_DATA_PARSER_COMPLETE);
    EXPECT_TRUE(mix.isJobComplete());
    EXPECT_EQ(wins->winParseData->winInfos[0].winSymbol, 0);
    EXPECT_EQ(wins->winParseData->winInfos[1].winSymbol, 999);
}

TEST_F(BrevanorFeatureTest, TheStartBoardNamesTheStageOrTheFinalRound) {
    engine::GameObject* host = engine::GameObject::Create("Start");
    auto* board = host->AddComponent<Brevanor_FreeStartBoard>();
    engine::GameObject* finalRound = engine::GameObject::Create("Final");
    finalRound->transform()->SetParent(host->transform());
    board->finalRoundText = finalRound;
    board->roundTitle = slottest::TextLabel(host, "RoundTitle");
    board->title = slottest::TextLabel(host, "Title");
    board->times = slottest::TextLabel(host, "Times");
    board->times_Description = slottest::TextLabel(host, "TimesText");
    engine::GameObject* add = engine::GameObject::Create("Add");
    add->transform()->SetParent(host->transform());
    board->addFreeSpinText = add;
    struct Case {
        int32_t stage;
        bool maxTrigger;
        bool final, addText;
        const char *title, *times;
    };
    // Rounds follow 6 - stage: 5, 4 and 3 for the first three rows. The order of the rows matters:
    // stage 5 hides the title and times without writing them, so its expected texts are the 3 and
    // 3 left by the row before.
    const Case cases[] = {{1, false, false, true, "1", "5"},
                          {2, false, false, true, "2", "4"},
                          {3, true, false, false, "3", "3"},
                          {5, false, true, false, "3", "3"}};
    for (const Case& c : cases) {
        const std::string label = Brevanor_FreeBoardViewMediator::StartLabel(c.stage, c.maxTrigger);
        SCOPED_TRACE(label);
        board->PlayBoard(label, nullptr, {});
        EXPECT_TRUE(host->activeSelf());
        EXPECT_EQ(finalRound->activeSelf(), c.final);
        EXPECT_EQ(board->title->gameObject()->activeSelf(), !c.final);
        EXPECT_EQ(board->times->gameObject()->activeSelf(), !c.final);
        EXPECT_EQ(add->activeSelf(), c.addText);
        EXPECT_EQ(board->title->text(), c.title) << "the last stage writes no count";
        EXPECT_EQ(board->times->text(), c.times);
    }
    engine::Object::DestroyImmediate(host);
}

}  // namespace

// Ties the two counters to their bus messages; without these entries the handlers are not called
// and the counts stay at zero.
ENGINE_TYPE(Heard, "BrevanorTest.Heard") {
    type.Method("OnRoundInfo", &Heard::OnRoundInfo,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::UPDATE_ROUND_INFO)})
        .Method("OnScatter", &Heard::OnScatter,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)});
}
