#include "bingo/quenmoor/model/tests/ModelOverHostFixture.h"

using engine::Any;
using qmodeltest::ModelOverHost;
using qmodeltest::Recorder;
using RIZori::Quenmoor::EnumPatternID;
using RIZori::Quenmoor::PatternBingoManager;

namespace {

// Card k holds 12c + 3k + r + 1 at column c, row r: every number 1 to 60 on exactly one card.
int32_t NumberOn(int32_t card, int32_t cell) { return 12 * (cell / 3) + 3 * card + cell % 3 + 1; }

std::vector<uint8_t> CardBlock(bool sameCards = false) {
    std::vector<uint8_t> block;
    for (int32_t card = 0; card < 4; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            block.push_back(static_cast<uint8_t>(NumberOn(sameCards ? 0 : card, cell)));
    return block;
}

MessageDictionary Packet(int32_t kind) {
    MessageDictionary d;
    d.Set(10, Any(kind));
    return d;
}

MessageDictionary Play(const std::vector<int32_t>& balls, const std::vector<uint8_t>& cards,
                       std::vector<int32_t> multipliers) {
    MessageDictionary d = Packet(2);
    d.Set(11, Any(int32_t{1000}));
    d.Set(12, Any(int32_t{1000}));
    d.Set(13, Any(balls));
    for (uint8_t key = 14; key <= 20; ++key) d.Set(key, Any(int32_t{0}));
    d.Set(21, Any(std::move(multipliers)));
    d.Set(22, Any(int32_t{0}));
    d.Set(23, Any(false));
    d.Set(27, Any(false));
    d.Set(33, Any(cards));
    return d;
}

// The played round: TopOneLine on card 0 at ball 5, Pillar on card 1 at 11, BottomOneLine on
// card 2 at 16, card 0's middle row (CenterOneLine with TopTwoLine) at 21, and Horn on card 3
// completed with its own middle row at 29.
std::vector<int32_t> KnownRound() {
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> runs = {
        {2, {1}},                          // ball 0: a lone mark on card 2
        {0, {0, 3, 6, 9, 12}},             // 1-5
        {1, {0, 1, 2, 12, 13, 14}},        // 6-11
        {2, {2, 5, 8, 11, 14}},            // 12-16
        {0, {1, 4, 7, 10, 13}},            // 17-21
        {3, {0, 8, 12, 1, 4, 7, 10, 13}},  // 22-29
    };
    std::vector<int32_t> balls;
    for (const auto& [card, cells] : runs)
        for (int32_t cell : cells) balls.push_back(NumberOn(card, cell));
    return balls;
}

template <class T>
std::vector<T> Seq(const std::vector<T>* seq) {
    return seq ? *seq : std::vector<T>{};
}

}  // namespace

TEST_F(ModelOverHost, WonSequenceShowsOnlyWinsAtTheRunningThreshold) {
    Open(1000);
    model->ServerPacketIn([] {
        MessageDictionary d = Packet(1);
        d.Set(11, Any(CardBlock()));
        return d;
    }());
    std::vector<int32_t> multipliers(15, 0);
    multipliers[11] = 7;
    const auto balls = KnownRound();
    ASSERT_EQ(balls.size(), 30u);
    model->ServerPacketIn(Play(balls, CardBlock(), multipliers));

    const struct {
        int32_t ball;
        std::vector<int32_t> cards;
        std::vector<EnumPatternID> patterns;
        std::vector<int32_t> pays;
        int32_t sum;
    } expected[] = {
        {4, {}, {}, {}, 0},
        {5, {0}, {EnumPatternID::TopOneLine}, {3}, 30},
        {11, {1}, {EnumPatternID::Pillar}, {8}, 110},
        {16, {}, {}, {}, 140},  // a 3 after an 8 is not shown, but it counts
        {21, {0}, {EnumPatternID::TopTwoLine}, {97}, 1110},
        {29, {3}, {EnumPatternID::Horn}, {40}, 1510},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(Seq(model->QueryWonCardID(e.ball)), e.cards) << e.ball;
        std::vector<EnumPatternID> patterns;
        for (int32_t id : Seq(model->QueryWonPatternID(e.ball))) patterns.push_back(static_cast<EnumPatternID>(id));
        EXPECT_EQ(patterns, e.patterns) << e.ball;
        EXPECT_EQ(Seq(model->QueryWonPatternPay(e.ball)), e.pays) << e.ball;
        EXPECT_EQ(model->QuerySumEachBallCardWon(e.ball), e.sum) << e.ball;
    }
    EXPECT_EQ(model->QueryWonPatternID(42), nullptr);
    EXPECT_EQ(model->QueryWonCardID(-1), nullptr);
    EXPECT_EQ(model->QuerySumEachBallCardWon(42), 0);
    EXPECT_FALSE(model->QueryExtraSqueeze(-1));
    EXPECT_EQ(model->QueryBestPossibleCardRank(42), nullptr);
    EXPECT_EQ(*model->QueryBestPossibleCardRank(29), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(model->QueryMultiplier(11), 7u);
    EXPECT_EQ(model->QueryMultiplier(12), 0u);
    EXPECT_EQ(model->QueryMultiplier(-1), 0u);

    // The first extra ball is allowed exactly when a card in play is one ball from 8 bets or more.
    const bool anyEight = std::any_of(model->vec_cCards().begin(), model->vec_cCards().end(),
                                      [](const auto& card) { return card->iTotalPossible() >= 8; });
    EXPECT_EQ(model->bCanPlayExtraBall(), anyEight);
}

TEST_F(ModelOverHost, WildBallShiftPutsTheChosenCardFirst) {
    Open(1000);
    // Four cards with the same numbers: every ball wins on all of them at once.
    model->ServerPacketIn([] {
        MessageDictionary d = Packet(1);
        d.Set(11, Any(CardBlock(true)));
        return d;
    }());
    std::vector<int32_t> balls;
    for (int32_t cell : {0, 3, 6, 9, 12}) balls.push_back(NumberOn(0, cell));
    for (int32_t n = 0; balls.size() < 30; ++n) balls.push_back(NumberOn(1 + n / 15, n % 15));  // on no card
    model->ServerPacketIn(Play(balls, CardBlock(true), std::vector<int32_t>(15, 0)));
    // Equal weights keep card order, and the sequence is reversed: cards 3, 2, 1, 0.
    ASSERT_EQ(Seq(model->QueryWonCardID(4)), (std::vector<int32_t>{3, 2, 1, 0}));
    model->ShiftWonCardIDSeqByWildBall(1, 4);
    EXPECT_EQ(Seq(model->QueryWonCardID(4)), (std::vector<int32_t>{1, 0, 3, 2}));
    EXPECT_EQ(Seq(model->QueryWonPatternPay(4)), (std::vector<int32_t>{3, 3, 3, 3}));
    model->ShiftWonCardIDSeqByWildBall(0, 4);
    EXPECT_EQ(Seq(model->QueryWonCardID(4)), (std::vector<int32_t>{0, 3, 2, 1}));
    model->ShiftWonCardIDSeqByWildBall(7, 4);
    model->ShiftWonCardIDSeqByWildBall(0, 42);
    EXPECT_EQ(Seq(model->QueryWonCardID(4)), (std::vector<int32_t>{0, 3, 2, 1}));
}

// Over the real host and math: the model's own evaluation of each dealt round agrees with what
// the server paid on the cards, and extra balls carry the sums on.
TEST_F(ModelOverHost, QueriesAgreeWithTheServerRoundAfterRound) {
    Recorder recorder{20028, 20006, 20012, 20009, 20026};
    Open(1000000);
    int extraBalls = 0;
    for (int round = 0; round < 30; ++round) {
        const auto plays = [&] {
            return std::count_if(recorder.seen.begin(), recorder.seen.end(), [](auto& s) { return s.first == 20028; });
        };
        const auto before = plays();
        PostRequest(10002);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return plays() > before; }));
        ASSERT_EQ(model->QuerySumEachBallCardWon(29), model->iAllCardWon()) << "round " << round;
        int32_t shown = 0;
        for (int32_t b = 0; b < 30; ++b)
            for (int32_t pay : *model->QueryWonPatternPay(b)) shown += pay;
        EXPECT_LE(shown * model->iBet(), model->iAllCardWon());
        // One extra ball when offered: the sum after it is the card win plus the extra win.
        if (model->bCanPlayExtraBall()) {
            const size_t seen = recorder.seen.size();
            PostRequest(10008, 30);
            ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() > seen; }));
            if (!model->bTriggerWildBall()) {
                ++extraBalls;
                EXPECT_EQ(model->iCurrentTotalBallIdx(), 30);
                EXPECT_EQ(model->QuerySumEachBallCardWon(30), model->iAllCardWon() + model->iAllExtraWon())
                    << "round " << round;
            }
        }
        const size_t ends = recorder.seen.size();
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return recorder.seen.size() > ends; }));
    }
    EXPECT_GT(extraBalls, 0);
}

namespace {
MessageDictionary ExtraBall(int32_t number, bool wild) {
    MessageDictionary d = Packet(3);
    d.Set(11, Any(int32_t{990}));
    d.Set(12, Any(int32_t{990}));
    d.Set(13, Any(int32_t{500}));
    d.Set(14, Any(false));
    d.Set(15, Any(wild));
    d.Set(16, Any(number));
    d.Set(17, Any(int32_t{0}));
    for (uint8_t key = 19; key <= 26; ++key) d.Set(key, Any(int32_t{0}));
    return d;
}
}  // namespace

// The round's logs, and the tables the model builds but no step reads.
TEST_F(ModelOverHost, RoundLogsFollowTheRoundAndUnreadTablesStandAsBuilt) {
    Open(1000);
    EXPECT_EQ(model->ary_tColBound()[0].iLower, 1);
    EXPECT_EQ(model->ary_tColBound()[0].iUpper, 18);
    EXPECT_EQ(model->ary_tColBound()[4].iLower, 73);
    EXPECT_EQ(model->ary_tColBound()[4].iUpper, 90);
    EXPECT_EQ(model->ary2_iAllPool()[0][0], 1);
    EXPECT_EQ(model->ary2_iAllPool()[2][5], 30);
    EXPECT_EQ(model->ary2_iAllPool()[4][11], 60);
    EXPECT_EQ(model->ary_tCard().size(), 4u);

    model->ServerPacketIn([] {
        MessageDictionary d = Packet(1);
        d.Set(11, Any(CardBlock()));
        return d;
    }());
    EXPECT_EQ(model->sbCardNumbers().rfind("[ChangeCard]:1\t2\t3\t13\t", 0), 0u);
    EXPECT_EQ(std::count(model->sbCardNumbers().begin(), model->sbCardNumbers().end(), '\t'), 60);

    std::vector<int32_t> multipliers(15, 0);
    multipliers[3] = 2;
    model->ServerPacketIn(Play(KnownRound(), CardBlock(), multipliers));
    EXPECT_EQ(model->ary_iBestCardFinalSeq()[0], -1);
    EXPECT_EQ(model->ary_iBestCardFinalSeq()[41], -1);
    EXPECT_EQ(model->sbSpin(),
              "[Game Start]: Card Amount:4 \t Bet:10 \t Credit:1000 \t Money:1000 \t Denom:1 \t Win:0 \t Loan:0\n");
    EXPECT_EQ(model->sbExtraBallLog(), "[Extra Ball]:");
    EXPECT_EQ(model->sbGameEndLog(), "[Game End]:");
    EXPECT_EQ(model->sbWildPosLog(), "[Wild Ball Position]: ");

    ASSERT_TRUE(model->bCanPlayExtraBall());
    model->ServerPacketIn(ExtraBall(0, true));  // a wild ball for the first slot
    model->ServerPacketIn(ExtraBall(NumberOn(3, 14), false));
    EXPECT_EQ(model->sbWildPosLog(), "[Wild Ball Position]: 1\t");
    EXPECT_EQ(model->sbExtraBallLog(), "[Extra Ball]:" + std::to_string(NumberOn(3, 14)) + "\t");

    model->TakeWin();
    EXPECT_EQ(model->sbGameEndLog(),
              "[Game End]:Credit:990 \t Money:990: \t All CardWon:0\nAll Won:0 \t All ExtraWon:0: \t Loan:0\n");
    const std::string dump = model->DumpLogText("Settlement");
    EXPECT_EQ(dump.rfind("\n---------------------------- Dump Log ----------------------------\nCurrent Game "
                         "State:Settlement\n[ChangeCard]:",
                         0),
              0u);
    for (const std::string& part : {model->sbSpin(), model->sbExtraBallLog(),
                                    std::string("Pick card count:4\nMultiplier\n"), model->sbWildPosLog()})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    // The next round starts its logs over; the card numbers stay until the cards change.
    model->ServerPacketIn(Play(KnownRound(), CardBlock(), multipliers));
    EXPECT_EQ(model->sbExtraBallLog(), "[Extra Ball]:");
    EXPECT_EQ(model->sbWildPosLog(), "[Wild Ball Position]: ");
    EXPECT_EQ(std::count(model->sbSpin().begin(), model->sbSpin().end(), '\n'), 1);
    EXPECT_EQ(model->sbCardNumbers().rfind("[ChangeCard]:", 0), 0u);
}
