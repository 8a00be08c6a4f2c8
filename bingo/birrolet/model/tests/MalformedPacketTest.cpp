/*
 * Feeds the model broken answers and out-of-range inputs and checks that it warns, keeps its state
 * and goes on working. The first test runs through the host: each case scripts one bad packet as
 * the reply to a real request, and Held is compared before and after. Its cases share one round,
 * so each relies on the earlier refusals having changed nothing. The second test hands packets
 * straight to ServerPacketIn with no request behind them, then tries bad inputs and checks that
 * the server was sent no command for them.
 */
#include "bingo/base/BingoNotice.h"
#include "bingo/birrolet/model/tests/ModelOverHost.h"

#include <gtest/gtest.h>

#include <functional>

using namespace bmodeltest;

namespace {

// These short forms hide the longer builders of the same name inside this namespace, so the calls
// have to name bmodeltest. In the tests below both are visible and the arguments decide.
MessageDictionary GamePlay(int32_t money) { return bmodeltest::GamePlay(money, DealtBalls(), 2, 500); }
MessageDictionary BuyExtraBall(int32_t money) { return bmodeltest::BuyExtraBall(money, NumberOf(0, 13), 102); }

// A bonus game on card `id` with 8 wins and 280 balls, in the play answer's keys.
MessageDictionary WithBonus(MessageDictionary d, int32_t id, size_t balls) {
    d.Set(PlayReply::HasBonusGame, Any(true));
    d.Set(PlayReply::BonusCardIds, Any(std::vector<int32_t>{id}));
    d.Set(PlayReply::BonusWins, Any(std::vector<int32_t>(8, 100)));
    // The parameter is a count, and each ball is a valid 7, so a case can get the length or the
    // card wrong on its own.
    d.Set(PlayReply::BonusBalls, Any(std::vector<int32_t>(balls, 7)));
    return d;
}

// One broken answer. The packet is built when the request arrives, because it has to carry the
// money left after that request's stake.
struct Case {
    const char* name;
    int32_t request;  // the flow's request the broken packet answers
    std::function<MessageDictionary(int32_t money)> packet;
};

// What the model holds, compared before and after a refused packet.
struct Held {
    uint64_t money, credit;
    std::vector<int32_t> balls;
    int32_t extraIdx, totalIdx;
    int64_t allWon;
    int32_t card0Matches;
    int64_t nextPrice;
    bool bonus;
    // A new field is compared without further work here, but HeldBy has to fill it in the same
    // order.
    bool operator==(const Held&) const = default;
};

// Copies the values, so later changes in the model don't reach the earlier snapshot. A bonus
// counts if either the model or its manager reports one, and a missing manager counts as none.
Held HeldBy(const PatternBingoManager& m) {
    return {m.Money(),
            m.TotalCredit(),
            m.vec_iNormalBall(),
            m.iCurrentExtraBallIdx(),
            m.iCurrentTotalBallIdx(),
            m.iAllWon(),
            m.vec_cCards()[0]->iMatchCount(),
            m.iNextExtraBallCredit(),
            m.HasBonusGame() || (m.Bonus() && m.Bonus()->bHasBonusGame())};
}

}  // namespace

// Every broken answer is refused whole with warning -20004: the model keeps what it held, the
// request it answered is no longer in flight, and the same request made again is answered.
TEST_F(ModelOverHost, BrokenAnswersAreRefusedAndLoseNothing) {
    // The requests below are staked from this credit. If it ran out, the server would raise
    // GP_Insufficient_credit and not the scripted packet.
    Open(100000);
    // Created after Open, so notifications from the opening are not in its counts.
    Recorder notes({20000, 20006, 20028});
    script->SetExtraBallStake(4);
    const Case cases[] = {
        {"a dealt ball of 61", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             // The count of 30 is right and only the range is broken, as 60 is the highest number
             // on the cards.
             d.Set(PlayReply::Balls, Any(std::vector<int32_t>(30, 61)));
             return d;
         }},
        {"a dealt ball of 0", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             auto b = DealtBalls();
             // Only the last ball is wrong, so a check that stops early would miss it.
             b[29] = 0;
             d.Set(PlayReply::Balls, Any(b));
             return d;
         }},
        {"29 dealt balls", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             auto b = DealtBalls();
             b.pop_back();
             d.Set(PlayReply::Balls, Any(b));
             return d;
         }},
        {"no dealt balls", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             // Removes the key altogether, which is a different case from a list that is too
             // short.
             d.Remove(PlayReply::Balls);
             return d;
         }},
        {"the best card 4", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             // The cards are 0 to 3, so 4 is the first index past them.
             d.Set(PlayReply::BestCard, Any(int32_t{4}));
             return d;
         }},
        {"a bonus on card 5", 10018, [](int32_t m) { return WithBonus(GamePlay(m), 5, 280); }},
        {"a bonus short of balls", 10018, [](int32_t m) { return WithBonus(GamePlay(m), 1, 279); }},
        {"a bonus ball of 61", 10018,
         [](int32_t m) {
             auto d = WithBonus(GamePlay(m), 1, 280);
             // The 280 balls are the right number for eight rounds of 35, which leaves the ball
             // value as the one thing wrong.
             auto b = std::vector<int32_t>(280, 61);
             d.Set(PlayReply::BonusBalls, Any(b));
             return d;
         }},
        {"money as text", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             // The key is there but holds the wrong type, so looking for its presence is not
             // enough.
             d.Set(PlayReply::Money, Any(std::string("lots")));
             return d;
         }},
        {"negative credit", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             // Held keeps the credit as uint64_t, where -5 would turn into 18446744073709551611.
             d.Set(PlayReply::Credit, Any(int32_t{-5}));
             return d;
         }},
        {"a missing total", 10018,
         [](int32_t m) {
             auto d = GamePlay(m);
             // The five other totals stay in place; one missing total is enough to refuse the
             // packet.
             d.Remove(PlayReply::WinTotals.possible);
             return d;
         }},
        {"an extra ball of 61", 10008,
         [](int32_t m) {
             auto d = BuyExtraBall(m);
             d.Set(BuyExtraBallReply::BallNumber, Any(int32_t{61}));
             return d;
         }},
        {"an extra ball without money", 10008,
         [](int32_t m) {
             auto d = BuyExtraBall(m);
             // The ball itself is valid here, so it must not be drawn before the rest of the
             // packet has been read.
             d.Remove(BuyExtraBallReply::Money);
             return d;
         }},
        {"an extra ball with a bonus on card 9", 10008,
         [](int32_t m) {
             auto d = BuyExtraBall(m);
             d.Set(BuyExtraBallReply::HasBonusGame, Any(true));
             // The wins and balls have the right lengths, so only the card id is out of range.
             d.Set(BuyExtraBallReply::BonusCardIds, Any(std::vector<int32_t>{9}));
             d.Set(BuyExtraBallReply::BonusWins, Any(std::vector<int32_t>(8, 0)));
             d.Set(BuyExtraBallReply::BonusBalls, Any(std::vector<int32_t>(280, 5)));
             return d;
         }},
        {"a wild ball placed that was never chosen", 10008,
         [](int32_t) {
             // Here the order of events is wrong: the packet comes as the answer to an extra-ball
             // request, with no wild ball chosen before it.
             MessageDictionary d = Packet(udeServerPacketHeader::GP_SetWildBall);
             d.Set(SetWildBallReply::ExtraBallPrice, Any(int32_t{400}));
             d.Set(SetWildBallReply::NextExtraIsFree, Any(false));
             for (uint8_t key : {13, 14, 15, 16, 17, 18}) d.Set(key, Any(int32_t{0}));
             return d;
         }},
    };

    // A good play first, so that extra balls are on offer.
    const auto goodPlay = [](const MessageDictionary&, int32_t m) {
        // Kept in a variable because the same reply is used again after the cases.
        return std::vector<MessageDictionary>{GamePlay(m)};
    };
    script->Answer(BingoCommand::Play, goodPlay);
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Count(20028) == 1; }));
    // The plays that are refused leave the first round as it was, so the extra-ball cases that
    // come later still have a round to buy into.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Held before = HeldBy(*model);
        // The recorder is not cleared between cases, so the wait below looks for one warning more
        // than this count.
        const int32_t refused =
            static_cast<int32_t>(std::count(notes.seen.begin(), notes.seen.end(), std::make_pair(20000, -20004)));
        const int32_t command = c.request == 10018 ? BingoCommand::Play : BingoCommand::BuyExtraBall;
        const size_t sent = script->Requests(command).size();
        // The reply refers to the entry in cases, which lives until the test body ends.
        script->Answer(
            command, [&c](const MessageDictionary&, int32_t m) { return std::vector<MessageDictionary>{c.packet(m)}; });
        if (c.request == 10018)
            PostRequest(10018);
        else
            PostRequest(10008, 31);
        ASSERT_TRUE(FramesUntil([&] {
            return std::count(notes.seen.begin(), notes.seen.end(), std::make_pair(20000, -20004)) == refused + 1;
        }));
        // One more request arrived, so the refusal before this one did not leave the model waiting
        // for an answer.
        EXPECT_EQ(script->Requests(command).size(), sent + 1);
        EXPECT_TRUE(HeldBy(*model) == before);
        EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
        EXPECT_TRUE(model->bInitDone());
    }

    // The gates are open: a good play and a good extra ball still go through.
    script->Answer(BingoCommand::Play, goodPlay);
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Count(20028) == 2; }));
    script->Answer(BingoCommand::BuyExtraBall,
                   [](const MessageDictionary&, int32_t m) { return std::vector<MessageDictionary>{BuyExtraBall(m)}; });
    PostRequest(10008, 31);
    // The number is 50, the one card 0 still lacked in its middle row.
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20006, NumberOf(0, 13)); }));
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 1);
}

// Packets that answer no request, and the model's own inputs out of range.
TEST_F(ModelOverHost, OutOfRangeInputsAreRefused) {
    Open(1000);
    Recorder notes({20000, 20002, 20016});
    // No request is sent in the loop below, so this one snapshot serves all the packets.
    const Held before = HeldBy(*model);
    const struct {
        const char* name;
        std::function<MessageDictionary()> packet;
        int32_t warning;
    } packets[] = {
        {"an init with 59 card numbers",
         [] {
             auto d = Packet(udeServerPacketHeader::GP_InitFinish);
             d.Set(InitFinishReply::Money, Any(int32_t{5}));
             d.Set(InitFinishReply::Credit, Any(int32_t{5}));
             // One number short of the 60 that the four cards need.
             d.Set(InitFinishReply::Cards, Any(std::vector<uint8_t>(59, 1)));
             return d;
         },
         PatternBingoManager::kWarningPacketRefused},
        {"a game end without its balls",
         [] {
             auto d = Packet(udeServerPacketHeader::GP_GameEnd);
             d.Set(GameEndReply::Credit, Any(int32_t{5}));
             d.Set(GameEndReply::Money, Any(int32_t{5}));
             return d;
         },
         PatternBingoManager::kWarningPacketRefused},
        {"a take-win over with money as a flag",
         [] {
             auto d = Packet(udeServerPacketHeader::GP_TakeWinOver);
             d.Set(TakeWinOverReply::Credit, Any(int32_t{5}));
             // A bool must not pass as a number, although C++ would convert it to 1.
             d.Set(TakeWinOverReply::Money, Any(true));
             return d;
         },
         PatternBingoManager::kWarningPacketRefused},
        {"a recovery with a ball of 99",
         [] {
             // The 99 follows the 30 dealt balls as the only extra ball. The packet skips the
             // host, so the machine settings the host would add are set here.
             auto d = Recover(0, {99});
             d.Set(RecoverReply::DenomSwitches, Any(std::vector<bool>(7, true)));
             d.Set(RecoverReply::ServerError, Any(false));
             d.Set(RecoverReply::ShiftState, Any(int32_t{0}));
             return d;
         },
         PatternBingoManager::kWarningRecoveryRefused},
        {"a recovery with a best card of 4",
         [] {
             auto d = Recover(0, {});
             d.Set(RecoverReply::DenomSwitches, Any(std::vector<bool>(7, true)));
             d.Set(RecoverReply::ServerError, Any(false));
             d.Set(RecoverReply::BestCard, Any(int32_t{4}));
             return d;
         },
         PatternBingoManager::kWarningRecoveryRefused},
    };
    for (const auto& p : packets) {
        SCOPED_TRACE(p.name);
        // Cleared for each packet, so a warning from the one before can't satisfy the check.
        notes.seen.clear();
        // The call is direct and the notifications are read right after it, with no frame pumped
        // in between.
        EXPECT_NO_THROW(model->ServerPacketIn(p.packet()));
        EXPECT_TRUE(notes.Saw(20000, p.warning));
        EXPECT_FALSE(notes.Saw(20016));
        EXPECT_TRUE(HeldBy(*model) == before);
    }

    // A card past the cards, a wild choice for no card and a denomination the game lacks are not
    // acted on, and nothing is sent for them.
    notes.seen.clear();
    PostRequest(10019, 7);
    PostRequest(10020, -1);
    EXPECT_FALSE(notes.Saw(20002));
    EXPECT_EQ(model->ary_bSelectedCards(), (std::array<bool, 4>{true, true, true, true}));
    model->NormalBallHitBlackoutJackpot(4);
    // Posted directly because PostRequest has no float form. The scripted server offers 1.0 only,
    // so 2.5 has no index in its set.
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, 2.5f);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, 1.0f);
    // A valid request sent last serves as a marker: once it has arrived, a command sent before it
    // would have been recorded too, and the empty lists below mean something.
    PostRequest(10000);
    ASSERT_TRUE(FramesUntil([&] { return !script->Requests(BingoCommand::ChangeCards).empty(); }));
    EXPECT_TRUE(script->Requests(BingoCommand::BlackoutJackpotHit).empty());
    EXPECT_TRUE(script->Requests(BingoCommand::ChangeDenom).empty())
        << "no index -1, and no change to the same denomination";
    // Lookups past the end give null or 0 instead of failing: patterns end at 20, the play answer
    // carries multipliers 0 to 11, and cards end at 3.
    EXPECT_EQ(PatternBingoManager::GetPatternByID(21), nullptr);
    EXPECT_EQ(model->QueryWonCardID(42), nullptr);
    EXPECT_EQ(model->QueryWonPatternID(-1), nullptr);
    EXPECT_EQ(model->QueryMultiplier(12), 0u);
    EXPECT_EQ(model->GetBonusResultSetByCardID(4), nullptr);
}
