/*
 * Checks that a model rebuilt from a recovery packet stands where the interrupted round stood. One
 * test plays real rounds over the host, drops the model in mid-round and compares a new one with a
 * snapshot taken before. The others hand packets built by RecoverPacket straight to
 * ServerPacketIn, changing single keys to pick the resume stage, restore bonus cards or spoil the
 * data. Ball positions run from 0 to 41: 30 dealt balls, then up to 12 extra ones.
 */
#include "bingo/quenmoor/model/tests/ModelOverHostFixture.h"

using engine::Any;
using qmodeltest::ModelOverHost;
using qmodeltest::Recorder;
using RIZori::RecoverType;
using RIZori::Quenmoor::PatternBingoManager;

namespace {

// Everything the views read of a round, ball by ball.
struct Tables {
    std::vector<std::vector<int32_t>> cards, pays;
    std::vector<int32_t> sums;
    std::vector<bool> squeeze;
    int32_t extraIdx = 0, totalIdx = 0, allWon = 0;
    bool canBuy = false;

    static Tables Of(const PatternBingoManager& m) {
        Tables t;
        // Covers all 42 positions, also those not yet drawn, so a value left in a later slot shows
        // up as a difference. The queries return pointers that are read unchecked, so each
        // position must have a table.
        for (int32_t b = 0; b < 42; ++b) {
            t.cards.push_back(*m.QueryWonCardID(b));
            t.pays.push_back(*m.QueryWonPatternPay(b));
            t.sums.push_back(m.QuerySumEachBallCardWon(b));
            t.squeeze.push_back(m.QueryExtraSqueeze(b));
        }
        t.extraIdx = m.iCurrentExtraBallIdx();
        t.totalIdx = m.iCurrentTotalBallIdx();
        t.allWon = m.iAllWon();
        t.canBuy = m.bCanPlayExtraBall();
        return t;
    }
    // The defaulted comparison takes in every member, so a field added to Tables is compared
    // without further work, but it must also be filled in Of.
    bool operator==(const Tables&) const = default;
};

// A recovery packet as the host delivers it, for the given kind and extra-ball count.
MessageDictionary RecoverPacket(int32_t kind, int32_t extraBalls) {
    MessageDictionary d;
    d.Set(10, Any(int32_t{0}));
    d.Set(56, Any(int32_t{1}));
    d.Set(57, Any(false));
    d.Set(58, Any(int32_t{-1}));
    d.Set(66, Any(int32_t{60}));
    d.Set(68, Any(std::vector<bool>{false, true, true, true, true, true, false}));
    d.Set(69, Any(uint32_t{25}));
    d.Set(11, Any(kind));
    // Keys 12 and 13 hold different credits so that a test can tell which one was taken: 1200 for
    // kind 4, 7 for the other kinds tried.
    d.Set(12, Any(int32_t{7}));
    d.Set(13, Any(int32_t{1200}));
    d.Set(14, Any(int32_t{0}));
    d.Set(15, Any(int32_t{1}));
    std::vector<int32_t> cards;
    for (int32_t card = 0; card < 4; ++card)
        for (int32_t cell = 0; cell < 15; ++cell) cards.push_back(12 * (cell / 3) + 3 * card + cell % 3 + 1);
    d.Set(16, Any(cards));
    d.Set(17, Any(std::vector<int32_t>(15, 0)));
    d.Set(18, Any(extraBalls));
    d.Set(30, Any(false));
    d.Set(20, Any(int32_t{0}));
    std::vector<int32_t> balls;
    // Balls come in plain order, and their number must agree with the extra-ball count under key
    // 18: three extra balls make 33.
    for (int32_t n = 1; n <= 30 + extraBalls; ++n) balls.push_back(n);
    d.Set(24, Any(balls));
    d.Set(25, Any(int32_t{500}));
    d.Set(26, Any(true));
    d.Set(27, Any(int32_t{4}));
    d.Set(28, Any(std::vector<bool>(4, true)));
    d.Set(29, Any(int32_t{10}));
    d.Set(44, Any(std::vector<int32_t>(15, 0)));
    d.Set(45, Any(std::vector<int32_t>(15, 0)));
    d.Set(46, Any(std::vector<bool>(15, false)));
    d.Set(47, Any(std::vector<bool>(15, false)));
    d.Set(48, Any(int32_t{0}));
    d.Set(21, Any(false));
    d.Set(23, Any(std::vector<int32_t>(15, 0)));
    for (uint8_t key = 49; key <= 54; ++key) d.Set(key, Any(int32_t{0}));
    // Must follow the loop above, which sets this key to 0. The 90 is the round's win that iAllWon
    // reports before any bonus total is added.
    d.Set(51, Any(int32_t{90}));
    d.Set(61, Any(false));
    d.Set(65, Any(int32_t{0}));
    return d;
}

}  // namespace

// A round interrupted after extra balls is restored from the game server's recovery answer with
// every per-ball table the views read as it was.
TEST_F(ModelOverHost, RecoveredRoundHasTheTablesItHadMidRound) {
    Recorder recorder{20028, 20006, 20012, 20009, 20026};
    Open(1000000);
    bool midRound = false;
    // The deal decides whether extra balls are offered, so rounds are played until one has two
    // bought, a third on offer and no wild ball waiting.
    for (int round = 0; round < 100 && !midRound; ++round) {
        // The count is taken before the request is posted, so that notices from earlier steps are
        // not mistaken for its answer.
        const size_t plays = recorder.seen.size();
        PostRequest(10002);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() > plays; }));
        for (int32_t p = 30; p < 32 && model->bCanPlayExtraBall() && !model->bTriggerWildBall(); ++p) {
            const size_t seen = recorder.seen.size();
            PostRequest(10008, p);
            ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() > seen; }));
        }
        midRound = model->iCurrentExtraBallIdx() == 2 && model->bCanPlayExtraBall() && !model->bTriggerWildBall();
        // A round that does not fit is closed and its answer awaited before the next play; the
        // fitting one must stay open, as it is the one to recover.
        if (!midRound) {
            const size_t ends = recorder.seen.size();
            PostRequest(10017);
            ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() > ends; }));
        }
    }
    ASSERT_TRUE(midRound) << "no round with two extra balls and more to buy";
    // Snapshot and both lists are copies, so they outlive the model freed below.
    const Tables before = Tables::Of(*model);
    const auto cards = model->ary_uiCardNumber();
    const auto dealt = model->vec_iNormalBall();

    // The host's game is told to recover before the new model connects, so that the connection is
    // answered with the interrupted round.
    host->withGame([](Tormelis::TormelisGameBase* game) { game->NeedRecover(); });
    model->Free();
    // Free releases the instance, so the fixture's pointer has to be set to the new one before it
    // is used again.
    model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
    ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    EXPECT_EQ(model->iRecoverType(), RecoverType::ExtraBall);
    EXPECT_EQ(model->ary_uiCardNumber(), cards);
    EXPECT_EQ(model->vec_iNormalBall(), dealt);
    EXPECT_TRUE(Tables::Of(*model) == before);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 2);
    // The last dealt ball is position 29, and two extra balls bring it to 31.
    EXPECT_EQ(model->iCurrentTotalBallIdx(), 31);
}

TEST_F(ModelOverHost, RecoveryKindDecidesWhereTheRoundResumes) {
    Open(1000);
    const struct {
        int32_t kind, extraBalls;
        bool wild;
        int32_t wildPosition, bonusTotal;
        RecoverType type;
        int32_t extraIdx, totalIdx;
        // With kind 0 the extra-ball count alone moves the stage from DealingBall to ExtraBall.
        // With kind 1 and the wild flag set, the position under key 20 decides: 0 resumes at the
        // extra ball, 33 at the wild ball. The total index is 29 plus the extra balls, so 12 of
        // them give 41, the last position.
        bool taken;
    } cases[] = {
        {4, 0, false, 0, 0, RecoverType::Normal, -1, 0, false},
        {0, 0, false, 0, 0, RecoverType::DealingBall, 0, 29, false},
        {0, 3, false, 0, 0, RecoverType::ExtraBall, 3, 32, false},
        {1, 1, true, 0, 0, RecoverType::ExtraBall, 1, 30, false},
        {1, 1, true, 33, 0, RecoverType::WildBall, 1, 30, false},
        {0, 12, false, 0, 25, RecoverType::GameEnd, 12, 41, true},
    };
    for (const auto& c : cases) {
        MessageDictionary d = RecoverPacket(c.kind, c.extraBalls);
        d.Set(30, Any(c.wild));
        d.Set(20, Any(c.wildPosition));
        d.Set(65, Any(c.bonusTotal));
        // All cases go to the same model, so each packet must also replace what the one before it
        // left behind.
        model->ServerPacketIn(d);
        EXPECT_EQ(model->iRecoverType(), c.type) << c.kind << "/" << c.extraBalls;
        EXPECT_EQ(model->iCurrentExtraBallIdx(), c.extraIdx) << c.kind << "/" << c.extraBalls;
        // A Normal start has no round to resume, so the total index in its row is a filler and is
        // not compared.
        if (c.type != RecoverType::Normal) {
            EXPECT_EQ(model->iCurrentTotalBallIdx(), c.totalIdx) << c.kind << "/" << c.extraBalls;
        }
        EXPECT_EQ(model->bHasBeenTakeWin(), c.taken);
        EXPECT_EQ(model->iAllWon(), 90 + c.bonusTotal);
        EXPECT_EQ(model->TotalCredit(), c.kind == 4 ? 1200u : 7u);
        EXPECT_TRUE(model->bInitDone());
    }
    // A loan above zero in the packet means that the first use of the loan is already behind the
    // player.
    MessageDictionary loan = RecoverPacket(0, 1);
    loan.Set(14, Any(int32_t{50}));
    model->ServerPacketIn(loan);
    EXPECT_FALSE(model->bFirstUseLoan());
    EXPECT_EQ(model->iLoan(), 50);
}

TEST_F(ModelOverHost, RecoveredBonusCardsComeBackInTheirOrder) {
    Open(1000);
    MessageDictionary d = RecoverPacket(3, 0);
    d.Set(61, Any(true));
    // Each entry is a card's place in the bonus order, counted from 1, with 0 for no bonus game:
    // card 3 came first and card 1 second.
    d.Set(55, Any(std::vector<int32_t>{0, 2, 0, 1}));
    std::string balls;
    // The doubled and trailing separators leave empty pieces between the numbers, which the reader
    // has to pass over.
    for (int32_t i = 0; i < 240; ++i) balls += std::to_string(i % 60 + 1) + "__";
    d.Set(62, Any(std::vector<std::string>{"", balls, "", balls}));
    // Empty pieces do not count as rounds: "_0_50_" gives 0 for round 0 and 50 for round 1. Card 1
    // has 100 + 200 = 300 hundredths, which is 3 credits.
    d.Set(64, Any(std::vector<std::string>{"", "100_0_0_0_0_0_0_200", "", "_0_50_"}));
    model->ServerPacketIn(d);
    EXPECT_EQ(model->iRecoverType(), RecoverType::GameEnd);
    ASSERT_NE(model->Bonus(), nullptr);
    EXPECT_EQ(model->GetBonusCardIDsSequence(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(model->Bonus()->BonusGame(3).ary_iBonusGameWon[1], 50);
    EXPECT_EQ(model->Bonus()->CalculateBonusGameWonCardID(1), 3);
    // A game-end stage is counted as taken: the holder had no bonus game before the restore.
    EXPECT_TRUE(model->bHasBeenTakeWin());
}

TEST_F(ModelOverHost, CorruptRecoveryPacketIsRefusedWithAWarning) {
    Recorder recorder{20000, 20016};
    Open(1000);
    const auto cards = model->ary_uiCardNumber();
    const MessageDictionary wins = [] {
        MessageDictionary d = RecoverPacket(3, 0);
        d.Set(61, Any(true));
        d.Set(55, Any(std::vector<int32_t>{1, 0, 0, 0}));
        // One piece that is no number is enough to have the whole packet refused.
        d.Set(62, Any(std::vector<std::string>{"1_x_3", "", "", ""}));
        d.Set(64, Any(std::vector<std::string>{"0", "", "", ""}));
        return d;
    }();
    MessageDictionary shortCards = RecoverPacket(0, 0);
    // One number short of the 60 that four cards of 15 cells need.
    shortCards.Set(16, Any(std::vector<int32_t>(59, 1)));
    MessageDictionary mistyped = RecoverPacket(0, 0);
    // The text "2" is not converted to a number; the wrong type alone spoils the packet.
    mistyped.Set(18, Any(std::string("2")));
    for (const MessageDictionary* d : std::vector<const MessageDictionary*>{&wins, &shortCards, &mistyped}) {
        // Cleared for each packet, so that a warning raised by the one before cannot satisfy the
        // check.
        recorder.seen.clear();
        EXPECT_NO_THROW(model->ServerPacketIn(*d));
        EXPECT_TRUE(recorder.Saw(20000, PatternBingoManager::kWarningRecoveryRefused));
        EXPECT_FALSE(recorder.Saw(20016));
    }
    // A refused packet must leave the cards in play as they were, even when the faulty entry is
    // not the card list.
    EXPECT_EQ(model->ary_uiCardNumber(), cards);
}
