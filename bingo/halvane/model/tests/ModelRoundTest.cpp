#include "bingo/base/BingoNotice.h"
#include "bingo/halvane/model/tests/ModelOverHost.h"
#include "bingo/host/MissionSystem.h"

#include <gtest/gtest.h>

#include <thread>

using namespace hmodeltest;
using RIZori::RecoverType;

namespace {

MessageDictionary GameEnd(int32_t money) {
    MessageDictionary d = Packet(udeServerPacketHeader::GP_GameEnd);
    d.Set(GameEndReply::Credit, Any(money));
    d.Set(GameEndReply::Money, Any(money));
    d.Set(GameEndReply::RemainBalls, Any(std::vector<int32_t>{}));
    d.Set(GameEndReply::RemainPositions, Any(std::vector<int32_t>{}));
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

std::vector<int32_t> Wins(const RIZori::Halvane::HalvaneBonusManager::LevelResults* levels) {
    std::vector<int32_t> wins;
    if (levels)
        for (const auto& level : *levels) wins.push_back(level ? level->TotalWon() : -1);
    return wins;
}

// Ten numbers of cells of cards 1 and 2 the test deal left unmarked.
std::vector<int32_t> TenExtraBalls() {
    std::vector<int32_t> balls;
    for (int32_t card : {1, 2})
        for (int32_t cell : {1, 3, 5, 6, 10}) balls.push_back(NumberOf(card, cell));
    return balls;
}

}  // namespace

// A round with two battles as the flow drives it: the play brings both cards' levels, the ten
// extra balls end the extra-ball phase and publish the battles in the order they came, the bonus
// requests carry the battle's progress and its final ball, and the battles' total is added to the
// round's win once.
TEST_F(ModelOverHost, RoundWithBattlesFromPlayToTakeWin) {
    Open(1000);
    Recorder notes({20006, 20012, 20017, 20026, 20028, 20040, 21013});
    AnswerPlay([](int32_t money) {
        return WithBattles(GamePlay(money, DealtBalls(), 2, 500), {2, 0}, {75, 80, 0, 40},
                           {"20_40_100*20_40*True|60_80*80*True|5_6*6*False", "5_6*5*False"});
    });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    ASSERT_NE(model->Bonus(), nullptr);
    EXPECT_EQ(Wins(model->GetBonusResultSetByCardID(2)), (std::vector<int32_t>{75, 80, 0}));
    EXPECT_EQ(Wins(model->GetBonusResultSetByCardID(0)), (std::vector<int32_t>{40}));
    EXPECT_EQ(model->GetBonusResultSetByCardID(1), nullptr);
    EXPECT_EQ((*model->GetBonusResultSetByCardID(2))[0]->DrawLotScores(), (std::vector<int32_t>{20, 40, 100}));
    EXPECT_TRUE(model->Bonus()->bHasBonusGame());
    EXPECT_FALSE(model->HasBonusGame()) << "the battles are published when the extra balls are over";
    // Card 0 is one ball from TopTwoLine: Halvane's threshold of 5 bets offers the extra balls.
    EXPECT_TRUE(model->bCanPlayExtraBall());
    EXPECT_EQ(model->iNextExtraBallCredit(), 5);

    script->SetExtraBallStake(4);
    const std::vector<int32_t> extras = TenExtraBalls();
    for (size_t i = 0; i < extras.size(); ++i) {
        const int32_t number = extras[i];
        script->Answer(BingoCommand::BuyExtraBall, [number](const MessageDictionary&, int32_t money) {
            return std::vector<MessageDictionary>{BuyExtraBall(money, number, 2)};
        });
        PostRequest(10008, 30 + static_cast<int32_t>(i));
        const int32_t code = i + 1 < extras.size() ? 20006 : 20012;
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(code, number); })) << "extra ball " << i;
    }
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 10);
    std::vector<int32_t> lucky = DealtBalls();
    lucky.insert(lucky.end(), extras.begin(), extras.end());
    EXPECT_EQ(model->ary_iLuckyPunchBall(), lucky);
    EXPECT_FALSE(model->bCanPlayExtraBall());
    EXPECT_EQ(model->iNextExtraBallCredit(), -1);
    EXPECT_EQ(model->QueryMultiplier(10), 0u);
    // The tenth extra ball's sum is kept as every other ball's: card 1's middle row came with the
    // extra balls.
    EXPECT_GT(model->QuerySumEachBallCardWon(39), model->QuerySumEachBallCardWon(29));
    EXPECT_EQ(model->QueryWonPatternID(40), nullptr);
    EXPECT_EQ(model->GetBonusCardIDsSequence(), (std::vector<int32_t>{2, 0}));
    EXPECT_TRUE(model->HasBonusGame());
    EXPECT_EQ(model->Bonus()->iTotalBonusGameWon(), 195);

    script->Answer(BingoCommand::GameEnd, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{GameEnd(money)};
    });
    PostRequest(10017);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); }));
    EXPECT_FALSE(model->bHasBeenTakeWin()) << "the battles' win is still to come";
    EXPECT_EQ(model->iCurrentAccumulationWon(), 2);

    // The battle of card 2, its first level half opened, then its final ball.
    model->SetBonusGameCurrentIdx(0);
    model->BonusGameRound(1, 3);
    model->SetRecoverOpenData({4, 9});
    model->SetBonusCurrentWon(75);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::BonusRoundData, true);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::FinalBallPosition, int32_t{7});
    script->Answer(BingoCommand::SendFinalBallNotOpenBall, [](const MessageDictionary&, int32_t) {
        MessageDictionary d = Packet(udeServerPacketHeader::GP_HalvaneBonusFinalBall);
        d.Set(FinalBallReply::NotOpenBalls, Any(std::string("3_17_29")));
        return std::vector<MessageDictionary>{d};
    });
    model->SendHalvaneRequestNotOpenBallReslut(2, 0);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20040); }));
    std::vector<int32_t> notOpen(12, 0);
    notOpen[0] = 3, notOpen[1] = 17, notOpen[2] = 29;
    EXPECT_EQ(model->HalvaneNotOpenArray(), notOpen);
    const auto records = script->Requests(BingoCommand::BonusRoundData);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(PacketReader::Int32Array(records[0], BonusRoundDataRequest::BallPositions), (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(PacketReader::Text(records[0], BonusRoundDataRequest::Round), "1|3");
    EXPECT_EQ(PacketReader::Int32(records[0], BonusRoundDataRequest::CardIndex), 0);
    EXPECT_EQ(PacketReader::Int32(records[0], BonusRoundDataRequest::Won), 75);
    EXPECT_EQ(PacketReader::Int32(records[0], BonusRoundDataRequest::CardId), 2);
    EXPECT_EQ(PacketReader::Bool(records[0], BonusRoundDataRequest::FinalBall), true);
    const auto finalBall = script->Requests(BingoCommand::FinalBallPosition);
    ASSERT_EQ(finalBall.size(), 1u);
    EXPECT_EQ(PacketReader::Int32(finalBall[0], FinalBallPositionRequest::Position), 7);
    EXPECT_EQ(PacketReader::Int32(finalBall[0], FinalBallPositionRequest::CardId), 2);
    const auto notOpenAsked = script->Requests(BingoCommand::SendFinalBallNotOpenBall);
    ASSERT_EQ(notOpenAsked.size(), 1u);
    EXPECT_EQ(PacketReader::Int32(notOpenAsked[0], FinalBallRequest::CardId), 2);
    EXPECT_EQ(PacketReader::Int32(notOpenAsked[0], FinalBallRequest::Level), 0);
    EXPECT_EQ(model->BonusGameWonAddBaseGameWon(2), 2 + 155);
    EXPECT_THROW(model->BonusGameWonAddBaseGameWon(4), std::invalid_argument);

    // The battles end: their total joins the round's win, and the take-win the server sends with
    // the end adds nothing more (the host takes no other take-win after a bonus end).
    script->Answer(BingoCommand::EndBonusGame, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{Packet(udeServerPacketHeader::GP_EndBonusGameDone), TakeWinOver(money)};
    });
    PostRequest(11001);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20017); }));
    EXPECT_TRUE(notes.Saw(21013));
    EXPECT_EQ(model->iAllWon(), 2 + 195);
    EXPECT_FALSE(model->Bonus()->bHasBonusGame());
}

// A play whose answer never comes does not hold the round: after the wait the gate opens, the
// flow hears -20002, and bets, cards and the next play go through.
TEST_F(ModelOverHost, ALostPlayTimesOutAndFreesTheRound) {
    Open(1000);
    Recorder notes({20000, 20007, 20028});
    PostRequest(10018);
    ASSERT_TRUE(model->AwaitsAnswer());
    PostRequest(10003);
    EXPECT_FALSE(notes.Saw(20007)) << "no bet change while the play is in flight";
    for (int32_t frame = 0; frame < RIZori::PatternBingoModel::kAnswerFrames; ++frame) Frame();
    EXPECT_FALSE(model->AwaitsAnswer());
    EXPECT_TRUE(notes.Saw(20000, RIZori::PatternBingoModel::kWarningNoAnswer));
    PostRequest(10003);
    EXPECT_TRUE(notes.Saw(20007));
    AnswerPlay([](int32_t money) { return GamePlay(money, DealtBalls(), 2, 500); });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_EQ(script->Requests(BingoCommand::Play).size(), 2u);
}

// A round restored at its game end decides what may be bought only until the next play.
TEST_F(ModelOverHost, ARestoredRoundsTypeEndsWithTheNextPlay) {
    Recorder notes({20016, 20028});
    Open(900, [](int32_t) { return std::vector<MessageDictionary>{Recover(3, {})}; });
    EXPECT_TRUE(notes.Saw(20016, 1));
    EXPECT_EQ(model->iRecoverType(), RecoverType::GameEnd);
    AnswerPlay([](int32_t money) { return GamePlay(money, DealtBalls(), 2, 500); });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_EQ(model->iRecoverType(), RecoverType::None);
}

// The best possible card is chosen among the cards in play: with cards 0 and 1 closed it is one
// of cards 2 and 3, never a closed card of index below the card count.
TEST_F(ModelOverHost, TheBestCardIsACardInPlay) {
    Open(1000);
    Recorder notes({20006, 20028});
    PostRequest(10020, 0);
    PostRequest(10020, 1);
    ASSERT_EQ(model->iCardCount(), 2);
    // Card 3 lacks one cell of Pillar1 (5 bets); the closed cards' numbers fill the deal.
    std::vector<int32_t> balls;
    for (int32_t cell : {3, 4, 5, 9, 10}) balls.push_back(NumberOf(3, cell));
    for (int32_t cell = 0; cell < 15; ++cell) balls.push_back(NumberOf(0, cell));
    for (int32_t cell = 0; cell < 10; ++cell) balls.push_back(NumberOf(1, cell));
    AnswerPlay([balls](int32_t money) { return GamePlay(money, balls, 0, 300); });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_EQ(model->vec_cCards()[0]->iMatchCount(), 0) << "a closed card takes no ball";
    ASSERT_TRUE(model->bCanPlayExtraBall());
    script->Answer(BingoCommand::BuyExtraBall, [](const MessageDictionary&, int32_t money) {
        return std::vector<MessageDictionary>{BuyExtraBall(money, NumberOf(2, 0), 0)};
    });
    PostRequest(10008, 30);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20006); }));
    ASSERT_NE(model->cBestPossibleCard(), nullptr);
    EXPECT_EQ(model->cBestPossibleCard()->ID(), 3);
}

// The max-bet quest event of a play is raised on the main thread, where its listeners live.
TEST_F(ModelOverHost, TheMaxBetQuestEventIsRaisedOnTheMainThread) {
    Open(1000);
    std::vector<std::thread::id> raisedOn;
    const Tormelis::MissionSystem::Event::Handler listener = [&raisedOn](BingoProtocol::GameType type) {
        if (type == BingoProtocol::GameType::Halvane) raisedOn.push_back(std::this_thread::get_id());
    };
    Tormelis::MissionSystem::_maxBet().Add(listener);
    model->IniBetArray({10, 50});
    model->UpdateBetIndex(0, 1);
    PostRequest(10003);
    ASSERT_EQ(model->iBet(), 50);
    Recorder notes({20028});
    AnswerPlay([](int32_t money) { return GamePlay(money, DealtBalls(), 2, 500); });
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    Tormelis::MissionSystem::_maxBet().Remove(listener);
    EXPECT_EQ(raisedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}
