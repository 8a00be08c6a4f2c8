// The Tovenar model over the real host with the seeded real Tovenar game server.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PBUtil.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/SeededModelOverHost.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/tovenar/model/PBCard.h"
#include "bingo/tovenar/model/PatternBingoManager.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/runtime/Log.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace bingotest;
using RIZori::PatternBingoModel;
using RIZori::Tovenar::PatternBingoManager;

namespace {

class TovenarModel
    : public SeededModelOverHost<PatternBingoManager, Tormelis::Tovenar::Tovenar, BingoProtocol::GameType::Tovenar> {
protected:
    // A play answer on the model's own cards: thirty balls of no card, nothing won.
    MessageDictionary PlayOnOwnCards() const {
        std::vector<int32_t> balls;
        for (int32_t n = 1; n <= 90 && balls.size() < 30; ++n)
            if (std::find(model->ary_uiCardNumber().begin(), model->ary_uiCardNumber().begin() + 60,
                          static_cast<uint32_t>(n)) == model->ary_uiCardNumber().begin() + 60)
                balls.push_back(n);
        MessageDictionary d = GamePlay(1000, balls, 0, 0);
        std::vector<uint8_t> cards(model->ary_uiCardNumber().begin(), model->ary_uiCardNumber().end());
        d.Set(PlayReply::CardsChanged, Any(false));
        d.Set(PlayReply::PlayedCards, Any(cards));
        return d;
    }
};

}  // namespace

// Seeded rounds against the real server: the model loads the twenty cards, its own scoring of the
// dealt balls agrees with the win the server pays, the round's multipliers are the server's,
// every offered extra ball up to the twelfth is sold (a wild one where the model proposes), and
// the money the model shows is the host's after every round.
TEST_F(TovenarModel, SeededRoundsOnTheRealServerAgreeWithTheModel) {
    OpenReal(1'000'000, 5);
    ASSERT_EQ(model->vec_cCards().size(), 20u);
    ASSERT_EQ(model->ary_uiCardNumber().size(), 300u);
    EXPECT_EQ(model->vec_cCards()[19]->ary_iCardNumber()[14], static_cast<int32_t>(model->ary_uiCardNumber()[299]));
    Recorder notes({20006, 20009, 20012, 20017, 20026, 20028});
    int32_t wilds = 0, extraBalls = 0, multiplied = 0;
    for (int32_t round = 0; round < 40; ++round) {
        const std::string at = "round " + std::to_string(round);
        ASSERT_NO_FATAL_FAILURE(Deal(notes)) << at;
        const std::vector<uint32_t> slots = host->withGame([](Tormelis::TormelisGameBase* g) {
            const auto& m = dynamic_cast<Tormelis::Tovenar::Tovenar*>(g)->WithMath(
                [](auto& math) { return math.ary_uiMultiplier(); });
            return std::vector<uint32_t>(m.begin(), m.end());
        });
        for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(model->QueryMultiplier(i), slots[static_cast<size_t>(i)]) << at;
        if (slots[0] + slots[1] > 0) ++multiplied;
        ASSERT_NO_FATAL_FAILURE(BuyOfferedExtraBalls(notes, 12, extraBalls, wilds)) << at;
        ASSERT_NO_FATAL_FAILURE(EndAndTakeWin(notes)) << at;
        EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit()) << at;
        EXPECT_FALSE(model->bIsLock()) << at;
    }
    EXPECT_GT(extraBalls, 0) << "the seed's rounds sell extra balls";
    EXPECT_GT(multiplied, 0) << "the seed's rounds carry multipliers";
    (void)wilds;
}

// A play answer whose cards in play (the first four) are not the model's locks the machine and
// reports it (-10007), applying nothing of the round; other cards of the set are not compared.
TEST_F(TovenarModel, APlayAnswerOnOtherCardsInPlayLocksTheMachine) {
    OpenReal(1000, 5);
    Recorder notes({20000, 10001, 20028});
    const std::vector<uint32_t> held = model->ary_uiCardNumber();

    // Card 7 of the set differs: not a card in play, so the round plays.
    MessageDictionary outside = PlayOnOwnCards();
    std::vector<uint8_t> other(held.begin(), held.end());
    std::swap_ranges(other.begin() + 7 * 15, other.begin() + 8 * 15, other.begin() + 8 * 15);
    outside.Set(PlayReply::PlayedCards, Any(other));
    model->ServerPacketIn(outside);
    EXPECT_TRUE(notes.Saw(20028));
    EXPECT_FALSE(notes.Saw(20000));
    EXPECT_FALSE(model->bIsLock());
    EXPECT_EQ(model->ary_uiCardNumber(), held);

    // Card 2 differs: locked, the warning posted, nothing of the answer taken.
    notes.seen.clear();
    const std::vector<int32_t> balls = model->vec_iNormalBall();
    MessageDictionary inPlay = PlayOnOwnCards();
    std::vector<int32_t> shifted = *PacketReader::Int32Array(inPlay, PlayReply::Balls);
    std::rotate(shifted.begin(), shifted.begin() + 1, shifted.end());
    inPlay.Set(PlayReply::Balls, Any(shifted));
    other.assign(held.begin(), held.end());
    std::swap_ranges(other.begin() + 2 * 15, other.begin() + 3 * 15, other.begin() + 3 * 15);
    inPlay.Set(PlayReply::PlayedCards, Any(other));
    model->ServerPacketIn(inPlay);
    EXPECT_TRUE(notes.Saw(20000, PatternBingoModel::kWarningCardsOutOfStep));
    EXPECT_FALSE(notes.Saw(20028));
    EXPECT_FALSE(notes.Saw(10001));
    EXPECT_TRUE(model->bIsLock());
    EXPECT_EQ(model->ary_uiCardNumber(), held);
    EXPECT_EQ(model->vec_iNormalBall(), balls);
}

// An answer with a key the model cannot take (a ball past 90, cards cut short) is refused whole
// with -20004; the model holds what it held.
TEST_F(TovenarModel, APacketWithABadKeyIsRefusedWhole) {
    OpenReal(1000, 5);
    Recorder notes({20000, 20028});
    model->ServerPacketIn(PlayOnOwnCards());
    ASSERT_TRUE(notes.Saw(20028));
    const std::vector<int32_t> balls = model->vec_iNormalBall();
    const std::vector<uint32_t> cards = model->ary_uiCardNumber();
    struct Case {
        const char* what;
        void (*spoil)(MessageDictionary&);
    };
    const Case cases[] = {
        {"a ball past 90",
         [](MessageDictionary& d) {
             std::vector<int32_t> b = *PacketReader::Int32Array(d, PlayReply::Balls);
             b[3] = 91;
             d.Set(PlayReply::Balls, Any(b));
         }},
        {"cards cut short",
         [](MessageDictionary& d) { d.Set(PlayReply::PlayedCards, Any(std::vector<uint8_t>(60, 1))); }},
        {"a card number of no ball",
         [](MessageDictionary& d) { d.Set(PlayReply::PlayedCards, Any(std::vector<uint8_t>(300, 0))); }},
    };
    for (const Case& c : cases) {
        notes.seen.clear();
        MessageDictionary d = PlayOnOwnCards();
        std::vector<int32_t> shifted = *PacketReader::Int32Array(d, PlayReply::Balls);
        std::rotate(shifted.begin(), shifted.begin() + 1, shifted.end());
        d.Set(PlayReply::Balls, Any(shifted));
        c.spoil(d);
        model->ServerPacketIn(d);
        EXPECT_TRUE(notes.Saw(20000)) << c.what;
        EXPECT_FALSE(notes.Saw(20028)) << c.what;
        EXPECT_EQ(model->vec_iNormalBall(), balls) << c.what;
        EXPECT_EQ(model->ary_uiCardNumber(), cards) << c.what;
    }
}

// A wild-ball choice whose text is not a card and a ball number (two whole numbers, the card in
// play, the ball 1 to 90) takes the wild ball's choice and sends nothing; the wait for an answer
// frees the choice again, and a good one goes through.
TEST_F(TovenarModel, AWildChoiceThatIsNotTwoNumbersSendsNothingUntilTheWaitFreesTheChoice) {
    OpenReal(1000, 5);
    model->ServerPacketIn(PlayOnOwnCards());
    MessageDictionary wild = Packet(udeServerPacketHeader::GP_ShowWildBall);
    wild.Set(ShowWildBallReply::IsWildBall, Any(true));
    wild.Set(ShowWildBallReply::Credit, Any(int32_t{1000}));
    wild.Set(ShowWildBallReply::Money, Any(int32_t{1000}));
    wild.Set(ShowWildBallReply::Loan, Any(int32_t{0}));
    model->ServerPacketIn(wild);
    ASSERT_TRUE(model->bTriggerWildBall());
    for (const char* text : {"", "3", "3_", "_5", "x_5", "3_x", "1_2_3", "9_5", "1_91", "1_0", " 1_5"}) {
        PostRequest(10010, std::string(text));
        EXPECT_TRUE(model->bIsSendSetWildBallPacketToServer()) << '"' << text << '"';
        for (int32_t frame = 0; frame < RIZori::PatternBingoModel::kAnswerFrames; ++frame) model->Update();
        EXPECT_FALSE(model->bIsSendSetWildBallPacketToServer()) << '"' << text << '"';
        EXPECT_TRUE(model->bTriggerWildBall()) << '"' << text << '"';
    }
    PostRequest(10010, std::string("0_90"));
    EXPECT_TRUE(model->bIsSendSetWildBallPacketToServer());
}

// Cards 0 and 1 alike, the dealt balls a row of theirs but one cell: the two cards' best cells
// are worth the same, and the wild ball is suggested for the earlier card.
TEST_F(TovenarModel, AWildBallIsSuggestedForTheEarlierOfTwoEquallyGoodCards) {
    OpenReal(1000, 5);
    std::vector<uint8_t> cards(model->ary_uiCardNumber().begin(), model->ary_uiCardNumber().end());
    std::copy_n(cards.begin(), 15, cards.begin() + 15);
    std::vector<int32_t> balls;
    for (int32_t cell : {0, 3, 6, 9}) balls.push_back(cards[static_cast<size_t>(cell)]);
    for (int32_t n = 1; n <= 90 && balls.size() < 30; ++n)
        if (std::find(cards.begin(), cards.begin() + 60, static_cast<uint8_t>(n)) == cards.begin() + 60)
            balls.push_back(n);
    // The cards change to those before the play on them.
    MessageDictionary changed = Packet(udeServerPacketHeader::GP_ChangeCard);
    changed.Set(ChangeCardReply::Cards, Any(cards));
    model->ServerPacketIn(changed);
    MessageDictionary play = GamePlay(1000, balls, 0, 0);
    play.Set(PlayReply::CardsChanged, Any(false));
    play.Set(PlayReply::PlayedCards, Any(cards));
    model->ServerPacketIn(play);
    ASSERT_FALSE(model->bIsLock());
    ASSERT_EQ(model->vec_cCards()[1]->ary_iCardNumber(), model->vec_cCards()[0]->ary_iCardNumber());
    MessageDictionary wild = Packet(udeServerPacketHeader::GP_ShowWildBall);
    wild.Set(ShowWildBallReply::IsWildBall, Any(true));
    wild.Set(ShowWildBallReply::Credit, Any(int32_t{1000}));
    wild.Set(ShowWildBallReply::Money, Any(int32_t{1000}));
    wild.Set(ShowWildBallReply::Loan, Any(int32_t{0}));
    model->ServerPacketIn(wild);
    ASSERT_TRUE(model->bTriggerWildBall());
    const int32_t value = model->vec_cCards()[0]->iCandidatePossible();
    ASSERT_GT(value, 0);
    ASSERT_EQ(model->vec_cCards()[1]->iCandidatePossible(), value);
    for (size_t k = 2; k < 4; ++k) ASSERT_LT(model->vec_cCards()[k]->iCandidatePossible(), value) << k;
    EXPECT_EQ(model->iWildBestPossibleCardID(), 0);
    EXPECT_EQ(model->iPossibleCandidate(), model->vec_cCards()[0]->iCandidateNumber());
}

// One card more from four goes round to one, one fewer from one to four, all cards is four; the
// cards in play are always the first ones, and the play charges for them.
TEST_F(TovenarModel, TheCardCountRequestsGoRoundOneToFourOverTheFirstCards) {
    OpenReal(100000, 5);
    struct Case {
        int32_t request, from, to;
    };
    for (const Case& c : {Case{10005, 4, 1}, Case{10005, 1, 2}, Case{10005, 3, 4}, Case{10006, 1, 4}, Case{10006, 3, 2},
                          Case{10007, 2, 4}}) {
        model->SetiCardCount(c.from);
        PostRequest(c.request);
        EXPECT_EQ(model->iCardCount(), c.to) << c.request << " from " << c.from;
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(model->ary_bSelectedCards()[static_cast<size_t>(k)], k < c.to) << c.request << " card " << k;
    }
    model->SetiCardCount(2);
    PostRequest(10005);
    ASSERT_EQ(model->iCardCount(), 3);
    Recorder notes({20028});
    const int64_t before = host->TotalCredit();
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    EXPECT_EQ(host->TotalCredit(), before - 3 * model->iBet());
}

// A take-win that cannot leave (the host is gone) is not marked done: it is sent once the model
// can, and never reported as taken before.
TEST_F(TovenarModel, ATakeWinThatWasNotSentIsNotDone) {
    OpenReal(1000, 5);
    Recorder notes({20028});
    PostRequest(10018);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
    host->DisConnect();
    ASSERT_TRUE(FramesUntil([&] { return model->bIsPlayerDisconnect(); }));
    model->TakeWin();
    EXPECT_FALSE(model->bHasBeenTakeWin());
}

// The program restarts in the middle of a round: the new model, on a new host and server, rebuilds
// the round from the recovery answer (its balls, extra balls and card wins) and plays it to the end.
TEST_F(TovenarModel, ARoundInterruptedByARestartIsRebuiltAndPlaysOn) {
    BingoDummyServer::SetRecoverRecordFile(engine::testing::FreshFolder("tovenarmodel") / "record.sqlite");
    const auto restart = [&] {
        if (PatternBingoManager::HasInstance()) PatternBingoManager::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        host = BingoDummyServer::instance();
    };
    restart();
    OpenReal(1'000'000, 5);
    Recorder notes({20006, 20009, 20012, 20026, 20028, 20016});
    int32_t bought = 0;
    for (int32_t round = 0; round < 30 && bought < 3; ++round) {
        notes.seen.clear();
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
        PostRequest(10002);
        for (bought = 0; bought < 3 && model->bCanPlayExtraBall(); ++bought) {
            const int32_t before = notes.Count(20006) + notes.Count(20012) + notes.Count(20009);
            PostRequest(10008, 30 + model->iCurrentExtraBallIdx());
            ASSERT_TRUE(
                FramesUntil([&] { return notes.Count(20006) + notes.Count(20012) + notes.Count(20009) > before; }));
            if (model->bTriggerWildBall()) {
                PostRequest(10010, std::to_string(std::max(model->iWildBestPossibleCardID(), 0)) + "_" +
                                       std::to_string(model->iPossibleCandidate()));
                ASSERT_TRUE(FramesUntil([&] { return !model->bTriggerWildBall(); }));
            }
        }
        if (bought == 3) break;
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); }));
    }
    ASSERT_EQ(bought, 3) << "no seeded round sold three extra balls";
    const auto ballsOf = [&] {
        std::vector<int32_t> balls = model->vec_iNormalBall();
        for (int32_t i = 0; i < model->iCurrentExtraBallIdx(); ++i)
            balls.push_back(model->vec_cExtraBalls()[static_cast<size_t>(i)].m_iBallNumber);
        return balls;
    };
    const std::vector<int32_t> balls = ballsOf();
    const int64_t cardWon = model->iAllCardWon();
    const int64_t won = model->iAllWon();
    ASSERT_EQ(balls.size(), 33u);

    restart();
    Tormelis::Tovenar::Tovenar::UseSeededSource(77);
    Connect(BingoProtocol::GameType::Tovenar, 1'000'000);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 3);
    EXPECT_EQ(ballsOf(), balls);
    EXPECT_EQ(model->iAllCardWon(), cardWon);
    EXPECT_EQ(model->iAllWon(), won);
    EXPECT_EQ(model->QuerySumEachBallCardWon(32), cardWon);
    Recorder end({20026});
    PostRequest(10017);
    ASSERT_TRUE(FramesUntil([&] { return end.Saw(20026); }));
    EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit());
}

// The card count wraps within one to four as every title's does, and Tovenar writes each count set
// to the error log with the value asked for.
TEST_F(TovenarModel, TheCardCountWrapsWithinOneToFourAndEachSetIsLogged) {
    OpenReal(1000, 5);
    std::vector<std::string> logged;
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    const int sink = engine::Log::AddSink([&logged](const engine::LogRecord& record) {
        if (record.message.find("Card Count set") != std::string::npos) logged.push_back(record.message);
    });
    const struct {
        int32_t set, count;
        bool overRange;
        const char* log;
    } cases[] = {{-1, 4, true, "Card Count set222 -1"}, {0, 4, true, "Card Count set222 0"},
                 {1, 1, true, "Card Count set 1"},      {3, 3, false, "Card Count set 3"},
                 {4, 4, true, "Card Count set 4"},      {5, 1, true, "Card Count set3333 5"}};
    for (const auto& c : cases) {
        logged.clear();
        model->SetiCardCount(c.set);
        EXPECT_EQ(model->iCardCount(), c.count) << c.set;
        EXPECT_EQ(model->IsCardCountOverRange(), c.overRange) << c.set;
        ASSERT_EQ(logged.size(), 1u) << c.set;
        EXPECT_NE(logged[0].find(c.log), std::string::npos) << logged[0];
    }
    EXPECT_FALSE(model->IsOverCardIdRange(25));
    engine::Log::RemoveSink(sink);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

// The init answer puts four cards in play whatever the count was, and says so with 20002 before
// the credit, the cards and the end of the init.
TEST_F(TovenarModel, TheInitAnswerPutsFourCardsInPlay) {
    Recorder notes({10001, 20002, 20013, 20016});
    OpenReal(1000, 5);
    ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    EXPECT_EQ(model->iCardCount(), 4);
    std::vector<int32_t> codes;
    for (const auto& [code, data] : notes.seen) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int32_t>{10001, 20002, 20013, 10001, 20016}));
}

namespace {
// Column c of the card holds 18c + 1, 18c + 2, 18c + 3 in rows 0 to 2.
int32_t NumberOfCell(int32_t cell) { return 18 * (cell / 3) + cell % 3 + 1; }
}  // namespace

// A blackout within the thirty dealt balls pays the table's jackpot of 10000 on top, in its ball's
// pay of it and in the card's won total from that ball on; one completed by an extra ball does not.
TEST(TovenarCard, ABlackoutWithinTheDealCountsItsJackpotInItsPayAndTheCardsWon) {
    struct Row {
        int32_t last;
        int32_t bonus;
    };
    std::vector<int32_t> pays;
    for (const Row row : {Row{29, 10000}, Row{30, 0}}) {
        RIZori::Tovenar::PBCard card;
        card.Init();
        for (int32_t cell = 0; cell < 15; ++cell)
            card.ary_tBingoCols()[static_cast<size_t>(cell / 3)].ary_iBalls[static_cast<size_t>(cell % 3)] =
                NumberOfCell(cell);
        card.SetCardNumber();
        // Fourteen cells on the balls before the last, the fifteenth on the last.
        for (int32_t index = 0; index <= row.last; ++index) {
            const int32_t cell = index - (row.last - 14);
            const int32_t number = cell >= 0 ? NumberOfCell(cell) : 18 * (index % 5) + 4 + index / 5;
            RIZori::PBBall ball;
            RIZori::PBUtil::ClassifyBallNumber(number, index < 30 ? 0 : 1, index, ball, 18);
            if (index >= 30) card.ClearMark(index - 30);
            card.FillBallToCheck(ball);
        }
        const auto at = static_cast<size_t>(row.last);
        ASSERT_TRUE(card.bIsBingo()) << row.last;
        EXPECT_EQ(card.ary_iEachBallCardWon()[at], 1500 + row.bonus) << row.last;
        const auto& won = card.ary2_iCandidateWPID()[at];
        ASSERT_EQ(won, std::vector<int32_t>{card.BlackoutID()}) << row.last;
        ASSERT_EQ(card.ary2_iCandidatePay()[at].size(), 1u);
        pays.push_back(card.ary2_iCandidatePay()[at][0] - row.bonus);
    }
    // Less the jackpot, the blackout's pay is the same whichever ball completes it.
    EXPECT_EQ(pays[0], pays[1]);
    EXPECT_GT(pays[0], 0);
}
