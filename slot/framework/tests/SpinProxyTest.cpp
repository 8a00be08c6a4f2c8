/*
 * Feeds sample replies to the spin model and compares what it exposes with the outcome the slot
 * maths computed for the same spin. The scene and state set on the shared game state choose the
 * path: a base spin in prespin also reports to the lobby, a free scene steps through the rounds of
 * one reply, and a link scene only announces. ExpectRoundShown checks the reels and line wins for
 * both base and free rounds, while the watcher and the recorded game events show who was told and
 * how often. Because those records accumulate within a test, the later counts cover the earlier
 * calls too.
 */
#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/tests/SpinModelFixture.h"

#include <cmath>

// Ties each method to the message name it answers, which is how the listener service can reach a
// plain struct. The names must match what the models send, or the heard list stays short.
ENGINE_TYPE(slottest::ModelWatcher, "slottest.ModelWatcher") {
    using slottest::ModelWatcher;
    type.Method("OnSpin", &ModelWatcher::OnSpin,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)})
        .Method("OnRespin", &ModelWatcher::OnRespin,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_RESPIN_DATA_SETUP)})
        .Method("OnRecovery", &ModelWatcher::OnRecovery,
                {MessageListenerAttribute("RecoveryProxyEvent.ON_RECOVERY_DATA_SETUP")});
}

namespace {

using slottest::sample::Spin;

// The played round as the reels must show it: strips of its table, its screen, its stops from 1.
void ExpectRoundShown(const Korvane::Slot::SpinProxy& spin, const slotmath::StripSet& strips,
                      const slotmath::Round& round) {
    // The sizes are asserted before anything is indexed. A failed ASSERT leaves only this helper,
    // so the calling test carries on with its own checks.
    const slotmath::SlotMath& math = slottest::sample::Game().Math();
    ASSERT_EQ(spin.useTableIndex, round.table);
    const auto& table = strips.tables.at(static_cast<size_t>(round.table));
    ASSERT_EQ(spin.strips.size(), table.size());
    ASSERT_EQ(spin.rngInfo.size(), static_cast<size_t>(math.reels));
    ASSERT_EQ(spin.screenSymbol.size(), static_cast<size_t>(math.reels));
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const auto r = static_cast<size_t>(reel);
        EXPECT_EQ(spin.strips[r], table[r]) << "reel " << reel;
        const auto length = static_cast<int32_t>(table[r].size());
        // The maths counts stops from 0 to L - 1 and the model from 1 to L, so only stop 0
        // differs: on a strip of 30 it is held as 30, and 30 % 30 gives 0 again.
        EXPECT_EQ(spin.rngInfo[r] % length, round.stops[r]) << "reel " << reel;
        EXPECT_GE(spin.rngInfo[r], 1);
        EXPECT_LE(spin.rngInfo[r], length);
        for (int32_t row = 0; row < math.rows; ++row) {
            // The computed screen is one flat list, reel after reel: with 3 rows, reel 2 row 1 is
            // at 2 * 3 + 1 = 7.
            EXPECT_EQ(spin.screenSymbol[r].at(static_cast<size_t>(row)),
                      round.screen[static_cast<size_t>(reel * math.rows + row)]);
            // A stop v shows strip[(v + row) mod L] from the top row down, as the reels show it.
            EXPECT_EQ(spin.screenSymbol[r][static_cast<size_t>(row)],
                      table[r][static_cast<size_t>((spin.rngInfo[r] + row) % length)]);
        }
        // The damping pair is the symbol just above the window and the one just below it. Adding
        // the length first keeps the index from going negative: stop 0 on a strip of 30 with 3
        // rows gives positions 29 and 3.
        EXPECT_EQ(spin.dampingSymbol.at(r),
                  (std::vector<int32_t>{table[r][static_cast<size_t>((round.stops[r] + length - 1) % length)],
                                        table[r][static_cast<size_t>((round.stops[r] + math.rows) % length)]}));
    }
    ASSERT_TRUE(spin.lineGameResult && spin.lineGameResult->lineResult);
    ASSERT_EQ(spin.lineGameResult->lineResult->size(), round.lineWins.size());
    for (size_t i = 0; i < round.lineWins.size(); ++i) {
        const auto& line = (*spin.lineGameResult->lineResult)[i];
        EXPECT_EQ(line.lineID, round.lineWins[i].line);
        EXPECT_EQ(line.lineWin_LR, round.lineWins[i].win);
        EXPECT_EQ(line.hitWay_LR, round.lineWins[i].count);
    }
    EXPECT_FALSE(spin.wayGameResult);
}

using SpinProxyTest = slottest::SpinModelFixture;

TEST_F(SpinProxyTest, ABaseSpinReplyBecomesTheShownSpinAndTheLobbysReport) {
    // Two or more line wins make the per-line comparison check the order of the lines as well as
    // their values.
    const Spin played = slottest::sample::Find(
        [](const slotmath::SpinOutcome& o) { return !o.triggered && o.base.lineWins.size() >= 2; });
    spin->SetData(Reply(played));

    ExpectRoundShown(*spin, slottest::sample::Game().Math().base, played.outcome.base);
    EXPECT_EQ(spin->totalWin, played.outcome.TotalWin());
    // A spin without a feature still carries one entry, marked "noSpecialHit", so the list is not
    // empty.
    ASSERT_EQ(spin->specialFeatureResult.size(), 1u);
    EXPECT_EQ(spin->specialFeatureResult[0].specialHitInfo, "noSpecialHit");
    // An index of -1 stands for the base round; free rounds count from 0.
    EXPECT_EQ(spin->freeResultIndex(), -1);
    EXPECT_FALSE(spin->roundInfo);
    EXPECT_FALSE(spin->isMaxTrigger());
    // One call announces the spin first and the respin second. No recovery announcement follows,
    // although the recovery message is rewritten.
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"spin", "respin"}));

    EXPECT_FALSE(Report().isSpecialSpin);
    // The multiple is the win over the total bet of 50, so a win of 125 would be reported as 2.5.
    EXPECT_FLOAT_EQ(Report().winMultiple, static_cast<float>(played.outcome.TotalWin()) / 50.0f);
    EXPECT_TRUE(Report().expInfo.is_null());
    EXPECT_EQ(gameEvents, (std::vector<std::string>{"ToLobby.ON_SPINRESPONSE_DATAIN"}));
    EXPECT_EQ(recovery->recoveryInfo.recoveryMsg,
              "Sample at Hall A: base spin of 50, won " + CustomStringExtension::ToCredit(played.outcome.TotalWin()));
    EXPECT_TRUE(reported.empty()) << "showing a spin moves no credit";

    // Outside the prespin only the round is derived: the lobby hears nothing more.
    gameState->curState = GameState::Idle;
    spin->SetData(Reply(played));
    // The second call adds two announcements, making four, but no second lobby event.
    EXPECT_EQ(gameEvents.size(), 1u);
    EXPECT_EQ(watcher.heard.size(), 4u);
}

TEST_F(SpinProxyTest, AFreeGameWithARetriggerIsSteppedRoundByRoundFromOneReply) {
    const Spin played = slottest::sample::Find(slottest::sample::Retriggers, 2);
    const auto& rounds = played.outcome.free.rounds;
    spin->SetData(Reply(played));
    // The first call shows the base round even though the reply already holds the free rounds; the
    // round info stands at round 0 with the total first awarded.
    EXPECT_EQ(spin->freeResultIndex(), -1);
    ASSERT_TRUE(spin->roundInfo);
    EXPECT_EQ(spin->roundInfo->roundNumber, 0);
    EXPECT_EQ(spin->roundInfo->totalRound, rounds.front().totalRound);
    EXPECT_TRUE(Report().isSpecialSpin) << "the base round triggers the free game";
    EXPECT_NE(recovery->recoveryInfo.recoveryMsg.find("free game of 50"), std::string::npos);
    EXPECT_EQ(spin->specialFeatureResult.at(0).specialHitInfo, "freeGame_01");

    gameState->curScene = GameScene::Free;
    gameState->curState = GameState::Spin;
    // The same entity is passed for every round, so the position is kept by the model and moves on
    // by one with each call in the free scene.
    const auto reply = spin->entity;
    int32_t added = 0;
    for (size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "round " << i);
        spin->SetData(reply);
        const slotmath::FreeRound& round = rounds[i];
        EXPECT_EQ(spin->freeResultIndex(), static_cast<int32_t>(i));
        ExpectRoundShown(*spin, slottest::sample::Game().Math().free, round.round);
        EXPECT_EQ(spin->roundInfo->roundNumber, round.roundNumber);
        EXPECT_EQ(spin->roundInfo->totalRound, round.totalRound);
        EXPECT_EQ(spin->roundInfo->addRound, round.addRound);
        EXPECT_EQ(spin->totalWin, round.round.Win());
        EXPECT_EQ(spin->beforeAccumulateWinWithoutBaseGameWin, round.before);
        EXPECT_EQ(spin->afterAccumulateWinWithoutBaseGameWin, round.after);
        // The two free totals leave the base win out and this one adds it: 80 won in the free game
        // after a base win of 100 makes 180.
        EXPECT_EQ(spin->afterAccumulateWinWithBaseGameWin, round.after + played.outcome.base.Win());
        EXPECT_EQ(spin->isMaxTrigger(), round.maxTrigger);
        // The bounds test comes first, so the last round expects false without reading past the
        // end.
        EXPECT_EQ(spin->isNextRoundMaxTrigger(), i + 1 < rounds.size() && rounds[i + 1].maxTrigger);
        if (round.addRound > 0) {
            ++added;
            EXPECT_EQ(spin->specialFeatureResult.at(0).specialHitInfo, "freeGame_03");
        }
    }
    // Proves that the loop met a retrigger, since otherwise the check inside the if would never
    // have run.
    EXPECT_GT(added, 0);
    EXPECT_EQ(rounds.back().totalRound, static_cast<int32_t>(rounds.size()));
    EXPECT_FALSE(spin->isNextRoundMaxTrigger()) << "no round follows the last";

    // Writing to the model's round info must not reach the reply, whose last round is read again
    // by the next call and restores the true number.
    spin->roundInfo->roundNumber = 99;  // the free flow's own copy
    EXPECT_EQ(reply->spinResult->freeGameResult->freeGameOneRoundResult->back().roundInfo->roundNumber,
              rounds.back().roundNumber);
    // One call more than there are rounds: the index stays on the last round instead of running
    // off the list.
    spin->SetData(reply);
    EXPECT_EQ(spin->freeResultIndex(), static_cast<int32_t>(rounds.size()) - 1) << "the last round repeats";
    EXPECT_EQ(spin->roundInfo->roundNumber, rounds.back().roundNumber);
    // The calls are one base spin, one per free round and one repeat, with two announcements each:
    // 10 rounds would give 2 * 12 = 24.
    EXPECT_EQ(watcher.heard.size(), 2 * (rounds.size() + 2));
    EXPECT_EQ(gameEvents.size(), 1u) << "only the base spin reaches the lobby";
}

TEST_F(SpinProxyTest, ALinkRoundAnnouncesOnlyAndABrokenReplyLeavesTheShownRound) {
    const Spin played = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return !o.triggered; });
    spin->SetData(Reply(played));
    const auto screen = spin->screenSymbol;

    gameState->curScene = GameScene::Link;
    // A link round does not need a reply, so null is accepted and the earlier screen stays.
    spin->SetData(nullptr);
    EXPECT_EQ(spin->screenSymbol, screen);

    gameState->curScene = GameScene::Base;
    spin->SetData(std::make_shared<Korvane::Protocol::SpinResponseEntity>());  // no result at all
    EXPECT_EQ(spin->screenSymbol, screen);
    EXPECT_TRUE(log.Contains("the reply has no base game result", engine::LogLevel::Error));
    gameState->curScene = GameScene::Free;
    // The spin was picked without a trigger and the other reply is empty, so whichever entity the
    // model now holds, it has no free round to step to.
    spin->SetData(spin->entity);
    EXPECT_TRUE(log.Contains("the reply has no free round", engine::LogLevel::Error));
    // Four calls at two announcements each, the two failed ones included.
    EXPECT_EQ(watcher.heard.size(), 8u) << "every call announces, so no flow waits for ever";
}

TEST_F(SpinProxyTest, AnItemEffectMakesASpecialSpinAndTheHonourWallTakesTheTiersMarkedForIt) {
    auto table = std::make_shared<Korvane::Slot::WinScrollingSetting>();
    // Only the second tier carries the honour flag. Its multiple of 1.5 on a total bet of 50 means
    // a win of 75, which is why the spin below must win at least that much.
    table->settings.resize(2);
    table->settings[1].multiple = 1.5f;
    table->settings[1].saveToHonorWall = true;
    scrolling->baseScrollingSetting = table;

    Spin played =
        slottest::sample::Find([](const slotmath::SpinOutcome& o) { return !o.triggered && o.TotalWin() >= 75; });
    auto reply = Reply(played);
    reply->buff = lobbyrecord::Json::parse(R"({"itemId": 4, "times": 2, "effect": {"itemType": 0}})");
    // Set to a figure unlike the spin's own win, so the message shows which of the two was used.
    reply->allRoundBaseAndFreeGameTotalWin = 12'345;
    spin->SetData(reply);
    EXPECT_TRUE(Report().isSpecialSpin) << "a buff with only noSpecialHit features";
    ASSERT_TRUE(Report().buff);
    EXPECT_EQ(Report().buff->itemId, 4);
    EXPECT_EQ(Report().buff->times, 2);
    EXPECT_EQ(Report().saveToHonorWallSeq, played.gameSeq);
    EXPECT_EQ(recovery->recoveryInfo.recoveryMsg, "Sample at Hall A: free-spin card, won 12,345")
        << "a free-spin card shows the all-rounds win";

    // A marker value shows whether the next spin writes the field. That spin wins nothing, so it
    // falls below the flagged tier, and its reply has no buff, which must clear the one reported
    // before.
    Report().saveToHonorWallSeq = "kept";
    const Spin small = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return o.TotalWin() == 0; });
    spin->SetData(Reply(small));
    EXPECT_EQ(Report().saveToHonorWallSeq, "kept") << "a tier without the honour flag keeps the last sequence";
    EXPECT_FALSE(Report().buff);
}

}  // namespace
