/*
 * Drives live rounds through the model and checks each step on three sides: the notices it sends,
 * the requests the scripted server received, and the credit held by the host. The helpers at the
 * top build the server's replies, with the money supplied by the host so that the balances follow
 * from the stakes and wins. The tests cover a complete round with a wild ball, the gate that lets
 * one request through at a time, server locks and other pushed packets, and the limits of the card
 * count. Replies arrive over several frames, so a test waits for the matching notice before it
 * reads the model.
 */
#include "bingo/birrolet/model/tests/ModelOverHost.h"

#include <gtest/gtest.h>

using namespace bmodeltest;
using RIZori::Birrolet::EnumPatternID;

namespace {

// Answers an extra-ball purchase without naming a ball: the number is settled later, when the
// player places the wild ball through SetWildBall.
MessageDictionary ShowWildBall(int32_t money) {
    MessageDictionary d = Packet(udeServerPacketHeader::GP_ShowWildBall);
    d.Set(ShowWildBallReply::Credit, Any(money));
    d.Set(ShowWildBallReply::Money, Any(money));
    d.Set(ShowWildBallReply::IsWildBall, Any(true));
    d.Set(ShowWildBallReply::Loan, Any(int32_t{0}));
    return d;
}

// Carries win totals and the next price but no money fields, since the stake was already taken
// when the ball was bought.
MessageDictionary SetWildBall(int32_t won) {
    MessageDictionary d = WinTotals(Packet(udeServerPacketHeader::GP_SetWildBall), SetWildBallReply::WinTotals, won);
    d.Set(SetWildBallReply::ExtraBallPrice, Any(int32_t{400}));
    d.Set(SetWildBallReply::NextExtraIsFree, Any(false));
    d.Set(SetWildBallReply::HasBonusGame, Any(false));
    return d;
}

// The money passed in already includes the win the host credited, so the model's balance can be
// checked against the host's after this reply.
MessageDictionary GameEnd(int32_t money) {
    MessageDictionary d = Packet(udeServerPacketHeader::GP_GameEnd);
    d.Set(GameEndReply::Credit, Any(money));
    d.Set(GameEndReply::Money, Any(money));
    d.Set(GameEndReply::RemainBalls, Any(std::vector<int32_t>{59, 60}));
    d.Set(GameEndReply::RemainPositions, Any(std::vector<int32_t>{33, 34}));
    d.Set(GameEndReply::CreditLimitReached, Any(false));
    return d;
}

MessageDictionary TakeWinOver(int32_t money) {
    MessageDictionary d = Packet(udeServerPacketHeader::GP_TakeWinOver);
    d.Set(TakeWinOverReply::Credit, Any(money));
    d.Set(TakeWinOverReply::Money, Any(money));
    d.Set(TakeWinOverReply::CreditLimitReached, Any(false));
    return d;
}

// A null result from a model query is read as an empty list, so a comparison fails instead of
// dereferencing null.
std::vector<int32_t> Seq(const std::vector<int32_t>* seq) { return seq ? *seq : std::vector<int32_t>{}; }
// Same treatment of null as Seq, but converts the ids to the enum so that they compare with named
// patterns.
std::vector<EnumPatternID> PatternSeq(const std::vector<int32_t>* seq) {
    std::vector<EnumPatternID> ids;
    if (seq)
        for (int32_t id : *seq) ids.push_back(static_cast<EnumPatternID>(id));
    return ids;
}

}  // namespace

// One round as the flow drives it: bet and cards chosen, the play staked and dealt, two extra
// balls (the second one wild) and the game end, whose win the server credits; then a round whose
// win is taken on its own.
TEST_F(ModelOverHost, RoundFromSetUpToTakeWin) {
    Open(1000);
    // Created after Open, so the notices of connecting are not recorded and the list starts empty.
    Recorder notes({20002, 20004, 20006, 20007, 20009, 20010, 20013, 20016, 20017, 20026, 20028});
    EXPECT_TRUE(notes.seen.empty());
    EXPECT_EQ(model->Money(), 1000u);
    EXPECT_EQ(model->vec_cCards()[1]->ary_iCardNumber()[4], NumberOf(1, 4));

    // Index 0 selects 10, and request 10003 then steps to the next entry, 20.
    model->IniBetArray({10, 20, 50});
    model->SettingBet(0);
    model->UpdateBetIndex(0, 2);
    PostRequest(10003);
    EXPECT_EQ(model->iBet(), 20);
    EXPECT_TRUE(notes.Saw(20007));
    // Playing three cards closes the last one, id 3; the play request below therefore carries the
    // picks true, true, true, false.
    PostRequest(10020, 3);
    EXPECT_EQ(model->iCardCount(), 3);
    EXPECT_TRUE(model->IsCloseCard(3));
    EXPECT_TRUE(notes.Saw(20002));

    script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{GamePlay(money, DealtBalls(), 2, 500)};
    });
    PostRequest(10018);
    // This notice marks the play as dealt; the win queries below need the complete set of balls.
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    const auto plays = script->Requests(BingoCommand::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(PacketReader::Int32(plays[0], PlayRequest::Bet), 20);
    EXPECT_EQ(PacketReader::Int32(plays[0], PlayRequest::Cards), 3);
    EXPECT_EQ(PacketReader::BoolArray(plays[0], PlayRequest::Picks), (std::vector<bool>{true, true, true, false}));
    // Three cards at 20 each cost 60, so 1000 becomes 940.
    EXPECT_EQ(host->TotalCredit(), 940);
    EXPECT_EQ(model->Money(), 940u);
    EXPECT_EQ(model->iGameSeqNo(), 7);
    // Card 0's top row is complete on the ninth ball; card 3 is closed and takes no ball.
    EXPECT_EQ(Seq(model->QueryWonCardID(8)), std::vector<int32_t>{0});
    EXPECT_EQ(PatternSeq(model->QueryWonPatternID(8)), std::vector<EnumPatternID>{EnumPatternID::TopOneLine});
    // The query gives the pay multiplied by the bet: the row pays 2, and 2 * 20 = 40.
    EXPECT_EQ(model->QuerySumEachBallCardWon(8), 2 * 20);
    EXPECT_EQ(model->vec_cCards()[3]->iMatchCount(), 0);
    EXPECT_TRUE(model->bCanPlayExtraBall());
    // The price of 500 passed to GamePlay is in hundredths of a credit, so the offer reads 5.
    EXPECT_EQ(model->iNextExtraBallCredit(), 5);
    EXPECT_EQ(model->vec_cCards()[0]->iTotalPossible(), 100);
    // The candidate is the number that would bring card 0 its possible 100. It is the ball the
    // server sends next, so the prediction is put to the test.
    EXPECT_EQ(model->vec_cCards()[0]->iCandidateNumber(), NumberOf(0, 13));
    ASSERT_NE(model->cBestPossibleCard(), nullptr);
    EXPECT_EQ(model->cBestPossibleCard()->ID(), 0);

    PostRequest(10002);
    EXPECT_TRUE(notes.Saw(20004));

    script->SetExtraBallStake(5);
    script->Answer(BingoCommand::BuyExtraBall, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{BuyExtraBall(money, NumberOf(0, 13), 102)};
    });
    PostRequest(10008, 33);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20006, NumberOf(0, 13)); }));
    EXPECT_EQ(host->TotalCredit(), 935);
    EXPECT_EQ(PacketReader::Int32Array(script->Requests(BingoCommand::BuyExtraBall)[0], BuyExtraBallRequest::Positions)
                  ->at(0),
              33);
    // The middle row completes TopTwoLine, which shows with its pay over the covered top row.
    EXPECT_EQ(PatternSeq(model->QueryWonPatternID(30)), std::vector<EnumPatternID>{EnumPatternID::TopTwoLine});
    // The pattern's pay is shown net of the row it covers, 100 - 2 = 98, while the sum on the next
    // line uses the full 100.
    EXPECT_EQ(Seq(model->QueryWonPatternPay(30)), std::vector<int32_t>{98});
    EXPECT_EQ(model->QuerySumEachBallCardWon(30), 100 * 20);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 1);
    EXPECT_EQ(model->iNextExtraBallCredit(), 4);

    // The second extra ball is wild: the player places it on card 2's cell 3.
    script->Answer(BingoCommand::BuyExtraBall, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{ShowWildBall(money)};
    });
    script->Answer(BingoCommand::SetWildBall,
                   [](const MessageDictionary&, int32_t) { return std::vector<MessageDictionary>{SetWildBall(102)}; });
    PostRequest(10008, 34);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20009); }));
    EXPECT_TRUE(model->bTriggerWildBall());
    // The text holds the card id and the chosen number, joined by an underscore; the request to
    // the server carries the number.
    PostRequest(10010, "2_" + std::to_string(NumberOf(2, 3)));
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20010, NumberOf(2, 3)); }));
    const auto wild = script->Requests(BingoCommand::SetWildBall);
    ASSERT_EQ(wild.size(), 1u);
    EXPECT_EQ(PacketReader::Int32(wild[0], SetWildBallRequest::Number), NumberOf(2, 3));
    EXPECT_TRUE(model->vec_cCards()[2]->ary_bMatchNumber()[3]);
    // The position chosen with the purchase is kept in slot 1 although the ball's number became
    // known only with the placement.
    EXPECT_EQ(model->ary_iExtraBallPosition()[1], 34);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 2);
    EXPECT_FALSE(model->bTriggerWildBall());

    // Ending the phase reveals the rest and takes the win at the server.
    script->SetWin(102 * 20);
    script->Answer(BingoCommand::GameEnd, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{GameEnd(money)};
    });
    PostRequest(10017);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); }));
    // The 930 is 940 less two extra balls at 5 each. The host charges the scripted stake, which
    // was left at 5, and not the 4 the model shows as the next price.
    EXPECT_EQ(host->TotalCredit(), 930 + 2040);
    EXPECT_EQ(model->Money(), 2970u);
    EXPECT_EQ(model->ary_iRemainExtraBall(), (std::vector<int32_t>{59, 60}));
    EXPECT_TRUE(model->bHasBeenTakeWin());
    model->TakeWin();
    EXPECT_TRUE(script->Requests(BingoCommand::TakeWin).empty()) << "the win of the round is taken once";

    // The next round offers no extra ball; settlement takes the win.
    std::vector<int32_t> quiet;
    // Builds a deal of 30 balls: seven cells on each of the three open cards, then nine on card 3.
    // Card 3 is closed, so its larger share cannot create a win or a chance of one.
    for (int32_t card = 0; card < 3; ++card)
        for (int32_t cell : {0, 4, 8, 9, 13, 2, 7}) quiet.push_back(NumberOf(card, cell));
    for (int32_t cell : {0, 4, 8, 9, 13, 2, 7, 1, 5}) quiet.push_back(NumberOf(3, cell));
    script->Answer(BingoCommand::Play, [quiet](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{GamePlay(money, quiet, 0, 0)};
    });
    script->Answer(BingoCommand::TakeWin, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{TakeWinOver(money)};
    });
    PostRequest(10016);
    PostRequest(10018);
    // The notice was already seen in the first round, so the wait has to count to two; Saw would
    // return at once.
    ASSERT_TRUE(FramesUntil([&] { return notes.Count(20028) == 2; }));
    EXPECT_FALSE(model->bCanPlayExtraBall());
    // A price of -1 stands for no offer, as distinct from a free ball.
    EXPECT_EQ(model->iNextExtraBallCredit(), -1);
    script->SetWin(30);
    model->TakeWin();
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20017); }));
    // The second round costs another 60 and wins 30: 2970 - 60 + 30 = 2940.
    EXPECT_EQ(host->TotalCredit(), 2970 - 60 + 30);
    EXPECT_EQ(model->Money(), 2940u);
}

// While a play waits for its answer, a second play and card changes are not made and not sent;
// the answer opens the gate again.
TEST_F(ModelOverHost, OneRequestInFlight) {
    Open(1000);
    Recorder notes({20028});
    script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{GamePlay(money, DealtBalls(), 2, 500)};
    });
    PostRequest(10018);
    // No frame has run since the request, so the flag must be raised as the play is posted;
    // otherwise the second play would slip through before the answer.
    EXPECT_TRUE(model->bIsSendPlayRequesetToServer());
    PostRequest(10018);
    PostRequest(10020, 2);
    PostRequest(10000);
    // The count is still four, although request 10020 asked for two.
    EXPECT_EQ(model->iCardCount(), 4) << "cards do not change while a play is in flight";
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());
    EXPECT_EQ(script->Requests(BingoCommand::Play).size(), 1u);
    EXPECT_TRUE(script->Requests(BingoCommand::ChangeCards).empty());
    // Four cards at the starting bet of 10 make 40; a second play let through would have cost 80.
    EXPECT_EQ(host->TotalCredit(), 1000 - 40) << "one stake";
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Count(20028) == 2; }));
}

// A server lock refuses every request until the unlock; the gauge notice carries its value.
TEST_F(ModelOverHost, ServerLockHoldsRequestsUntilTheUnlock) {
    Open(1000);
    Recorder notes({15002, 15003, 21005, 21008, 20028});
    MessageDictionary lock = Packet(udeServerPacketHeader::GP_ExpressLockType);
    lock.Set(LockTypeReply::Type, Any(int32_t{1}));
    // The packet is handed straight to the model, as a push from the server that answers no
    // request.
    model->ServerPacketIn(lock);
    EXPECT_TRUE(notes.Saw(15002, 1));
    EXPECT_TRUE(model->bIsServerError());
    EXPECT_EQ(model->eLimitLockType(), udeLimitLockType::Won);
    // The play is refused before it is marked as sent, so nothing is left waiting once the lock is
    // lifted; the count of one play further down confirms it.
    PostRequest(10018);
    EXPECT_FALSE(model->bIsSendPlayRequesetToServer());

    MessageDictionary unlock = Packet(udeServerPacketHeader::GP_ExpressUnLockType);
    unlock.Set(LockTypeReply::Type, Any(int32_t{0}));
    model->ServerPacketIn(unlock);
    EXPECT_TRUE(notes.Saw(15003, 0));
    EXPECT_FALSE(model->bIsServerError());
    script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{GamePlay(money, DealtBalls(), 2, 500)};
    });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_EQ(script->Requests(BingoCommand::Play).size(), 1u);

    MessageDictionary gauge = Packet(udeServerPacketHeader::GP_GageTableInfo);
    gauge.Set(GageTableReply::Gauge, Any(37.5));
    // Without the notify flag the gauge value is stored silently. With it, the notice carries the
    // separate Value field, 60, and not the gauge's 37.5.
    gauge.Set(GageTableReply::Notify, Any(false));
    model->ServerPacketIn(gauge);
    EXPECT_EQ(model->dCurrentGageTable(), 37.5);
    EXPECT_FALSE(notes.Saw(21005));
    gauge.Set(GageTableReply::Notify, Any(true));
    gauge.Set(GageTableReply::Value, Any(int32_t{60}));
    model->ServerPacketIn(gauge);
    EXPECT_TRUE(notes.Saw(21005, 60));
    MessageDictionary sound = Packet(udeServerPacketHeader::GP_ZorbaneSoundScript);
    sound.Set(SoundScriptReply::Delay, Any(int32_t{3}));
    model->ServerPacketIn(sound);
    EXPECT_TRUE(notes.Saw(21008, 3));
}

// The card count stays within one to four: below one wraps to four and above four to one; at
// either end a step wraps round, and every card id is taken as it comes.
TEST_F(ModelOverHost, TheCardCountWrapsWithinOneToFour) {
    Open(1000);
    const struct {
        int32_t set, count;
        // The range flag is read after wrapping and is true at both ends, so 1 and 4 set it even
        // though they are valid counts. Wrapping goes to the opposite end and is not a modulo: -1
        // gives 4, not 3.
        bool overRange;
    } cases[] = {{-1, 4, true}, {0, 4, true}, {1, 1, true}, {2, 2, false},
                 {3, 3, false}, {4, 4, true}, {5, 1, true}, {9, 1, true}};
    for (const auto& c : cases) {
        model->SetiCardCount(c.set);
        EXPECT_EQ(model->iCardCount(), c.count) << c.set;
        EXPECT_EQ(model->IsCardCountOverRange(), c.overRange) << c.set;
    }
    // Ids beyond the four cards, on either side, are not reported as out of range, so callers
    // cannot rely on this check to reject them.
    EXPECT_FALSE(model->IsOverCardIdRange(-1));
    EXPECT_FALSE(model->IsOverCardIdRange(7));
}
