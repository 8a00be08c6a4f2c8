/*
 * Checks that a model connecting to an interrupted round rebuilds it from the server's recover
 * reply. Each test passes Open a handler that answers init with Recover in place of the usual init
 * reply, then compares balls, wins, prices and bonus state with what was sent. The first two tests
 * go on playing from the restored state, which shows that its indexes and positions are usable and
 * not merely displayed. The last two compare a round restored in its bonus game with one restored
 * at its game end.
 */
#include "bingo/birrolet/model/tests/ModelOverHost.h"

#include <gtest/gtest.h>

using namespace bmodeltest;
using RIZori::RecoverType;
using RIZori::Birrolet::EnumPatternID;

namespace {

// Builds the underscore-separated text used for the bonus balls: {1, 2, 3} gives "1_2_3", one
// value has no separator, and an empty list gives an empty string.
std::string Joined(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t v : values) text += (text.empty() ? "" : "_") + std::to_string(v);
    return text;
}

// The model's queries return a pointer that may be null; reading null as an empty list makes a
// missing result fail the comparison instead of crashing the test.
std::vector<int32_t> Seq(const std::vector<int32_t>* seq) { return seq ? *seq : std::vector<int32_t>{}; }

}  // namespace

// A round interrupted after two extra balls comes back with its balls replayed, its prices and
// indexes, and goes on: the next extra ball is bought as in a live round.
TEST_F(ModelOverHost, RecoveryMidRoundReplaysTheBallsAndGoesOn) {
    // The recorder has to exist before Open, since the recovery notice 20016 is already expected
    // when Open returns.
    Recorder notes({20006, 20016});
    Open(900, [](int32_t) { return std::vector<MessageDictionary>{Recover(0, {NumberOf(0, 13), NumberOf(1, 5)})}; });
    EXPECT_TRUE(notes.Saw(20016, 1));
    EXPECT_EQ(model->iRecoverType(), RecoverType::ExtraBall);
    EXPECT_EQ(model->iGameSeqNo(), 41);
    // The extra-ball index counts the balls bought, so it is 2, while the total index is the
    // zero-based place of the last ball: 29 after the dealt balls, 31 after two more.
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 2);
    EXPECT_EQ(model->iCurrentTotalBallIdx(), 31);
    EXPECT_EQ(model->vec_iNormalBall(), DealtBalls());
    // Ball index 8 is the ninth dealt ball and index 30 the first extra ball, so replaying has to
    // credit each pattern to the ball that completed it, not to the moment of recovery.
    EXPECT_EQ(Seq(model->QueryWonPatternID(8)), std::vector<int32_t>{static_cast<int32_t>(EnumPatternID::TopOneLine)});
    EXPECT_EQ(Seq(model->QueryWonPatternID(30)), std::vector<int32_t>{static_cast<int32_t>(EnumPatternID::TopTwoLine)});
    EXPECT_TRUE(model->vec_cCards()[1]->ary_bMatchNumber()[5]);
    EXPECT_EQ(model->vec_cCards()[0]->iTotalWon(), 100);
    EXPECT_TRUE(model->bCanPlayExtraBall());
    EXPECT_EQ(model->iNextExtraBallCredit(), 3);
    EXPECT_EQ(model->ary_iExtraBallPosition()[1], 32);
    EXPECT_EQ(model->iAllWon(), 102);
    EXPECT_FALSE(model->bHasBeenTakeWin());

    // The scripted stake matches the restored price of 3 credits; the host takes it from 900,
    // which leaves the 897 checked at the end.
    script->SetExtraBallStake(3);
    script->Answer(BingoCommand::BuyExtraBall, [](const MessageDictionary&, int32_t money) {
        MessageDictionary d = Packet(udeServerPacketHeader::GP_BuyExtraBall);
        d.Set(BuyExtraBallReply::Credit, Any(money));
        d.Set(BuyExtraBallReply::Money, Any(money));
        d.Set(BuyExtraBallReply::ExtraBallPrice, Any(int32_t{300}));
        d.Set(BuyExtraBallReply::NextExtraIsFree, Any(false));
        d.Set(BuyExtraBallReply::IsWildBall, Any(false));
        d.Set(BuyExtraBallReply::BallNumber, Any(NumberOf(2, 14)));
        d.Set(BuyExtraBallReply::PossibleCandidate, Any(int32_t{0}));
        d.Set(BuyExtraBallReply::MultiPay, Any(int32_t{0}));
        // The reply repeats 102, the total the model already shows, under each of the keys 20 to
        // 25.
        for (uint8_t key : {20, 21, 22, 23, 24, 25}) d.Set(key, Any(int32_t{102}));
        d.Set(BuyExtraBallReply::Loan, Any(int32_t{0}));
        return std::vector<MessageDictionary>{d};
    });
    PostRequest(10008, 40);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20006, NumberOf(2, 14)); }));
    const auto buys = script->Requests(BingoCommand::BuyExtraBall);
    ASSERT_EQ(buys.size(), 1u);
    // Positions are indexed by extra ball. Two were restored, so the newly chosen position 40
    // belongs in slot 2; a model that lost the restored count would put it elsewhere.
    EXPECT_EQ(PacketReader::Int32Array(buys[0], BuyExtraBallRequest::Positions)->at(2), 40);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 3);
    EXPECT_EQ(model->iCurrentTotalBallIdx(), 32);
    EXPECT_TRUE(model->vec_cCards()[2]->ary_bMatchNumber()[14]);
    EXPECT_EQ(host->TotalCredit(), 897);
}

// A round interrupted in its bonus game comes back with the bonus games in the order they were
// won, replayed, and the bonus scene resumes at the round and card the server kept.
TEST_F(ModelOverHost, RecoveryMidBonusRestoresTheBonusGames) {
    std::vector<int32_t> balls;
    // Builds eight rounds of 35 balls in one flat list. Each round starts seven numbers after the
    // previous one and wraps past 60 to 1, so numbers within a round are distinct and the rounds
    // differ from each other.
    for (int32_t round = 0; round < 8; ++round)
        for (int32_t i = 0; i < 35; ++i) balls.push_back((round * 7 + i) % 60 + 1);
    Recorder notes({20016, 21013, 21015});
    Open(900, [&](int32_t) {
        MessageDictionary d = Recover(5, {});
        d.Set(RecoverReply::HasBonusGame, Any(true));
        // The entries are indexed by card and hold the place in which that card won its bonus
        // game, with 0 for none. Card 0 is first and card 3 second, which the model turns into the
        // sequence {0, 3, -1, -1}.
        d.Set(RecoverReply::BonusOrder, Any(std::vector<int32_t>{1, 0, 0, 2}));
        d.Set(RecoverReply::BonusBalls, Any(std::vector<std::string>{Joined(balls), "", "", Joined(balls)}));
        // Card 3's text has an empty piece between its two 50s. The model skips it, so the second
        // 50 is the win of round 1 and the list still has eight entries.
        d.Set(RecoverReply::BonusWins,
              Any(std::vector<std::string>{"100_0_0_0_0_0_0_200", "", "", "50__50_0_0_0_0_0_0"}));
        d.Set(RecoverReply::BonusTotalWon, Any(int32_t{4}));
        return std::vector<MessageDictionary>{d};
    });
    EXPECT_TRUE(notes.Saw(20016, 1));
    EXPECT_EQ(model->iRecoverType(), RecoverType::BonusGame);
    ASSERT_NE(model->Bonus(), nullptr);
    EXPECT_EQ(model->Bonus()->ary_iBonusGameSeq(), (std::array<int32_t, 4>{0, 3, -1, -1}));
    EXPECT_EQ(model->GetBonusCardIDsSequence(), (std::vector<int32_t>{0, 3}));
    EXPECT_TRUE(model->HasBonusGame());
    // The round wins arrive in hundredths of a credit: card 0 has 100 + 200, which is 3 credits,
    // and card 3 has 50 + 50, which is 1. Together they make the total of 4 sent above.
    EXPECT_EQ(model->Bonus()->CalculateBonusGameWonCardID(0), 3);
    EXPECT_EQ(model->Bonus()->CalculateBonusGameWonCardID(3), 1);
    EXPECT_EQ(model->Bonus()->BonusGame(3).ary_iBonusGameWon[1], 50);
    const auto* replay = model->GetBonusResultSetByCardID(3);
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(replay->GetEachRoundNumbersByRound(7), nullptr);
    // Round 7 starts at flat index 7 * 35 = 245, whose ball is (7 * 7 + 0) % 60 + 1 = 50.
    EXPECT_EQ(replay->GetEachRoundNumbersByRound(7)->at(0), balls[7 * 35]);
    EXPECT_EQ(replay->GetEachRoundDataByRound(0)->ary_iCardNumber()[0], NumberOf(3, 0));
    EXPECT_FALSE(model->bHasBeenTakeWin());

    // Resuming takes a second exchange: request 11003 asks where the bonus scene stopped, and the
    // reply sets the round and the place in the card sequence.
    script->Answer(BingoCommand::BonusRecoverInit, [](const MessageDictionary&, int32_t) {
        MessageDictionary d = Packet(udeServerPacketHeader::GP_BonusGameRecoverInitDone);
        d.Set(BonusRecoverReply::CanResume, Any(true));
        d.Set(BonusRecoverReply::Round, Any(int32_t{3}));
        d.Set(BonusRecoverReply::CardIndex, Any(int32_t{1}));
        return std::vector<MessageDictionary>{d};
    });
    PostRequest(11003);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(21015, 1); }));
    EXPECT_EQ(model->BonusGameRound(), 3);
    EXPECT_EQ(model->BonusGameCurrentIdx(), 1);

    PostRequest(11002);
    // The request is awaited in the script's own log, as it is the request itself and not a notice
    // that is examined next.
    ASSERT_TRUE(FramesUntil([&] { return !script->Requests(BingoCommand::BonusRoundData).empty(); }));
    const MessageDictionary record = script->Requests(BingoCommand::BonusRoundData)[0];
    EXPECT_EQ(PacketReader::Int32Array(record, BonusRoundDataRequest::BallPositions), std::vector<int32_t>(30, 0));
    EXPECT_EQ(PacketReader::Int32(record, BonusRoundDataRequest::Round), 3);
    // CardIndex is a place in the bonus sequence and CardId the card found there: place 1 in {0,
    // 3} is card 3.
    EXPECT_EQ(PacketReader::Int32(record, BonusRoundDataRequest::CardIndex), 1);
    EXPECT_EQ(PacketReader::Int32(record, BonusRoundDataRequest::Won), 0);
    EXPECT_EQ(PacketReader::Int32(record, BonusRoundDataRequest::CardId), 3);

    script->Answer(BingoCommand::EndBonusGame, [](const MessageDictionary&, int32_t) {
        return std::vector<MessageDictionary>{Packet(udeServerPacketHeader::GP_EndBonusGameDone)};
    });
    PostRequest(11001);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(21013); }));
    // The bonus total joins the round's win when the bonus game ends: 102 + 4 = 106.
    EXPECT_EQ(model->iAllWon(), 102 + 4);
    EXPECT_FALSE(model->HasBonusGame());
}

// A round restored in its bonus game is over: although its dealt balls leave a pattern one ball
// away, no extra ball is offered, where a round restored at its game end still offers one.
TEST_F(ModelOverHost, ARoundRestoredInItsBonusGameOffersNoExtraBall) {
    Recorder notes({20016});
    Open(900, [](int32_t) {
        MessageDictionary d = Recover(5, {});
        d.Set(RecoverReply::HasBonusGame, Any(true));
        d.Set(RecoverReply::BonusOrder, Any(std::vector<int32_t>{1, 0, 0, 0}));
        d.Set(RecoverReply::BonusBalls, Any(std::vector<std::string>{"1_2_3", "", "", ""}));
        d.Set(RecoverReply::BonusWins, Any(std::vector<std::string>{"100_0_0_0_0_0_0_0", "", "", ""}));
        return std::vector<MessageDictionary>{d};
    });
    ASSERT_TRUE(notes.Saw(20016, 1));
    ASSERT_EQ(model->iRecoverType(), RecoverType::BonusGame);
    // Card 0 still has a pattern worth at least 8 within reach, so the refusal below comes from
    // the recovery type and not from a lack of chances.
    EXPECT_GE(model->vec_cCards()[0]->iTotalPossible(), 8);
    EXPECT_FALSE(model->bCanPlayExtraBall());
    EXPECT_EQ(model->iNextExtraBallCredit(), -1);
    // No extra ball was restored, so the index stays at 29, the last dealt ball.
    EXPECT_EQ(model->iCurrentTotalBallIdx(), 29);
    EXPECT_TRUE(model->HasBonusGame());
}

// Counterpart of the test above: Recover gets a different state and again no extra balls, and here
// the near-complete pattern does lead to an offer, at 3 credits.
TEST_F(ModelOverHost, ARoundRestoredAtItsGameEndStillOffersAnExtraBallByItsDealtBalls) {
    Recorder notes({20016});
    Open(900, [](int32_t) { return std::vector<MessageDictionary>{Recover(3, {})}; });
    ASSERT_TRUE(notes.Saw(20016, 1));
    ASSERT_EQ(model->iRecoverType(), RecoverType::GameEnd);
    EXPECT_TRUE(model->bCanPlayExtraBall());
    EXPECT_EQ(model->iNextExtraBallCredit(), 3);
}
