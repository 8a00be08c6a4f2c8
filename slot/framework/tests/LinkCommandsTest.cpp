/*
 * Runs the link feature's commands one at a time against models filled by hand, and checks what
 * each leaves in the shared state: cancelled landing hits, scatter info, the next game state or
 * the recovery message. The cases are tables, and since the models outlive a single row, each loop
 * sets or clears whatever the row before could have left. Most commands go through the same three
 * calls, while the landing-hit parse is called directly at the step under test.
 */
#include "slot/framework/link/BaseRecoveryMsgCmd_Link.h"
#include "slot/framework/link/FreeInitFlowCmd_Link.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/link/SymbolHitParseCmd_LinkGame.h"
#include "slot/framework/link/WinScatterAndLinkParserCmd.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::Slot;

// The landing-hit parse with the screen it plans for set by hand.
struct HitParse : SymbolHitParseCmd_LinkGame {
    // Sets the inherited screen directly, so the parse can be tested without a spin having filled
    // it.
    void Plan(std::vector<std::vector<int32_t>> screen) { screenSymbol_ = std::move(screen); }
};

class LinkCommandsTest : public slottest::SpinModelFixture {
protected:
    template <class Command>
    void Run(Command& command) {
        // The order of a command's life: set up, reset, then run. Execute is given null, so these
        // commands run without an argument here.
        command.Setup();
        command.DoReset();
        command.Execute(nullptr);
    }
};

TEST_F(LinkCommandsTest, AValueSymbolsHitStaysWhileEveryCellOfTheLaterReelsCouldStillHoldOne) {
    const auto reelProxy = Shared<ReelProxy>();
    HitParse parse;
    parse.reelProxy = reelProxy;
    // Only the shape matters to this test: five reels tell how many are still to come, and three
    // rows how many cells each of them has.
    parse.Plan(std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(3, 0)));
    SymbolHitSetting setting;
    setting.symbolID = 2;
    setting.extraSetting = true;
    setting.CheckReels = {true, true, true, true, true};
    // All rows stop at reel index 2, with two reels to come. A value symbol with 1 match can reach
    // 1 + 2 x 3 = 7, which meets 7 but not 8. A plain symbol gains at most one per reel: 5 + 2 = 7
    // is enough, 1 + 2 = 3 is not.
    const struct {
        bool valueSymbol;
        int32_t matched;
        int32_t needed;
        bool cancelled;
    } cases[] = {
        {true, 1, 7, false},  // reel 2 of 5: 2 later reels x 3 rows = 6 more possible
        {true, 1, 8, true},
        {false, 5, 7, false},  // a plain symbol one per later reel: 2 more
        {false, 1, 7, true},
    };
    for (const auto& c : cases) {
        // An entry is expected only when the hit is cancelled, so one left by an earlier row would
        // spoil the ContainsKey check.
        reelProxy->symbolHitCancel.Clear();
        setting.isLinkSymbol = c.valueSymbol;
        setting.NumberToCancelAnimation = c.needed;
        parse.symbolMatchCount = c.matched;
        parse.failToMatch = false;
        parse.ParseExtraSetting(setting, 2);
        EXPECT_EQ(parse.failToMatch, c.cancelled) << c.valueSymbol << " " << c.matched;
        EXPECT_EQ(reelProxy->symbolHitCancel.ContainsKey(2), c.cancelled);
    }
}

TEST_F(LinkCommandsTest, TheFirstTriggerDecidesAndARespinTriggerChangesNoSceneFromTheScatterParse) {
    const auto winProxy = Shared<WinProxy>();
    const auto trigger = [](const char* name) {
        Korvane::Protocol::SpecialFeatureResult result;
        result.specialHitInfo = name;
        // The grid has its full five by three shape but marks no cell, so the outcome rests on the
        // names of the hits and their order.
        result.specialScreenHitData = std::vector<std::optional<std::vector<bool>>>(5, std::vector<bool>(3, false));
        return result;
    };
    spin->screenSymbol = std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(3, 2));
    const struct {
        std::vector<const char*> hits;
        bool freeGame;
    } cases[] = {
        {{"reSpin_01", "freeGame_02"}, false}, {{"freeGame_02", "reSpin_01"}, true}, {{"noSpecialHit"}, false}};
    // With the respin listed first, the free game behind it is not taken up, and the parse
    // completes at once. With the free game first, its scatter info is set and the job stays open.
    for (const auto& c : cases) {
        spin->specialFeatureResult.clear();
        for (const char* hit : c.hits) spin->specialFeatureResult.push_back(trigger(hit));
        // Cleared for each row, since the info of the free game row would otherwise still be there
        // for the row after it.
        winProxy->scatterInfo.reset();
        WinScatterAndLinkParserCmd parse;
        Run(parse);
        EXPECT_EQ(winProxy->scatterInfo.has_value(), c.freeGame) << c.hits.front();
        EXPECT_EQ(parse.isJobComplete(), !c.freeGame) << "a free game waits for its trigger's presentation";
    }
}

TEST_F(LinkCommandsTest, TheFreeSceneResumesAfterTheFeatureAndStartsFromTheBaseGameWithItsBoard) {
    const struct {
        GameScene from;
        bool recovery;
        GameState next;
    } cases[] = {{GameScene::Base, false, GameState::FeatureStart},
                 {GameScene::Link, false, GameState::AfterScatter},
                 {GameScene::Link, true, GameState::Prespin}};
    // A recovered spin changes the outcome only for the return from Link: the scene goes to
    // Prespin instead of AfterScatter. The row from Base is not a recovery.
    for (const auto& c : cases) {
        gameState->curScene = GameScene::Free;
        gameState->curState = GameState::None;
        gameState->preScene = c.from;
        recovery->isRecoverySpin = c.recovery;
        FreeInitFlowCmd_Link init;
        Run(init);
        EXPECT_EQ(gameState->nextState, c.next) << GameSceneName(c.from);
    }
}

TEST_F(LinkCommandsTest, AnInterruptedSpinThatWonAGrandOrAMajorNamesItInTheRecoveryMessage) {
    auto* language = languageHost->GetComponent<Korvane::LanguageService>();
    // The two texts are added to every language, so the test does not depend on which one is
    // current. The second text fills {3} of the first.
    for (auto& [type, texts] : language->languageSettings) {
        texts.push_back({"recovery.msg.jackpot", "{0} at {1}: {2}, {3}, won {4}"});
        texts.push_back({"recovery.msg.jackpotMsg", "the {0} jackpot"});
    }
    const auto played = slottest::sample::Find([](const slotmath::SpinOutcome& won) { return !won.triggered; });
    // Codes are 10000 Grand, 10001 Major, 10002 Minor and 10003 Mini. In the first record the
    // Minor stands before the Major and is passed over. In the second the Grand comes a round
    // later than the Major and still wins. The last two records must leave the message as it was,
    // the broken one because its amounts are no list.
    const struct {
        const char* name;
        lobbyrecord::Json record;
        const char* message;  // empty: the framework's stands
    } cases[] = {
        {"a Major", lobbyrecord::Json::parse(R"({"jpSymbolInRound": [[10002, 10001]], "jpWinInRound": [[50, 500]]})"),
         "Sample at Hall A: base spin of 50, the Major jackpot, won "},
        {"a Grand beats a Major",
         lobbyrecord::Json::parse(R"({"jpSymbolInRound": [[10001], [10000]], "jpWinInRound": [[5], [9]]})"),
         "Sample at Hall A: base spin of 50, the Grand jackpot, won "},
        {"a Minor and a Mini",
         lobbyrecord::Json::parse(R"({"jpSymbolInRound": [[10002, 10003]], "jpWinInRound": [[1, 2]]})"), ""},
        {"a broken record", lobbyrecord::Json::parse(R"({"jpSymbolInRound": [[10001]], "jpWinInRound": "x"})"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = Reply(played);
        reply->spinResult->baseGameResult->extendInfoForbaseGameResult = c.record;
        spin->entity = reply;
        recovery->recoveryInfo.gameSeq = "seq-7";
        // A marker text: finding it unchanged shows that the command wrote nothing.
        recovery->recoveryInfo.recoveryMsg = "the framework's";
        BaseRecoveryMsgCmd_Link cmd;
        Run(cmd);
        // The handler is called directly, after Run, because the message is made from the spin
        // data put in place above.
        cmd.OnSpinDataSetup();
        EXPECT_TRUE(cmd.isJobComplete());
        // `rfind` from position 0 tests for a prefix. The amount after "won " comes from the
        // sampled spin and is left out of the comparison.
        if (*c.message)
            EXPECT_EQ(recovery->recoveryInfo.recoveryMsg.rfind(c.message, 0), 0u) << recovery->recoveryInfo.recoveryMsg;
        else
            EXPECT_EQ(recovery->recoveryInfo.recoveryMsg, "the framework's");
        EXPECT_EQ(recovery->recoveryInfo.gameSeq, "seq-7") << "the spin's record keeps what it holds";
    }
}

}  // namespace
