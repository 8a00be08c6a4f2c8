/*
 * Feeds the Halvane model server answers that carry battles or restore a round, and checks what it
 * keeps of them. Broken answers go straight into ServerPacketIn after a valid play, and a snapshot
 * of the model's state is compared around each one. Recovery answers arrive through the scripted
 * server as the reply to the init command, so the model is already restored when Open returns.
 * Recorders collect the notices that tell whether an answer was taken or refused.
 */
#include "bingo/halvane/model/tests/ModelOverHost.h"

#include <gtest/gtest.h>

#include <functional>

using namespace hmodeltest;
using RIZori::RecoverType;

namespace {

// The packet is a function, so each case builds its own when it is run.
struct Case {
    const char* name;
    std::function<MessageDictionary()> packet;
};

// The same play serves twice: unchanged as the valid round the model starts from, and with battle
// data added as the base of the broken plays.
MessageDictionary Play() { return GamePlay(1000, DealtBalls(), 2, 500); }

// The text is passed as Any so that a case can send a value of the wrong type, such as a list
// where a string is expected. The battle belongs to card 1 and has a single win of 30, so a text
// with two levels does not match it.
MessageDictionary ExtraBallWithBattle(const Any& text) {
    MessageDictionary d = BuyExtraBall(1000, NumberOf(0, 13), 102);
    d.Set(BuyExtraBallReply::HasBonusGame, Any(true));
    d.Set(BuyExtraBallReply::BonusCardIds, Any(std::vector<int32_t>{1}));
    d.Set(BuyExtraBallReply::BonusWins, Any(std::vector<int32_t>{30}));
    d.Set(BuyExtraBallReply::BonusBalls, text);
    return d;
}

// What the model holds, compared before and after a refused packet.
struct Held {
    // The defaulted comparison covers each field, so a field added here is compared without
    // further code. card0Matches reveals balls marked on a card by an answer that was refused
    // later on.
    uint64_t money;
    std::vector<int32_t> balls;
    int32_t extraIdx;
    int64_t allWon;
    int32_t card0Matches;
    bool battles;
    std::vector<int32_t> notOpen;
    int32_t boss;
    bool operator==(const Held&) const = default;
};

// The values are matched to the fields of Held by position, so both lists must keep the same
// order. Bonus() is tested before use because it may be null, which counts as holding no battle.
Held HeldBy(const PatternBingoManager& m) {
    return {m.Money(),
            m.vec_iNormalBall(),
            m.iCurrentExtraBallIdx(),
            m.iAllWon(),
            m.vec_cCards()[0]->iMatchCount(),
            m.Bonus() && m.Bonus()->bHasBonusGame(),
            m.HalvaneNotOpenArray(),
            m.BonusGameCurrentBossID()};
}

}  // namespace

// An answer with a battle, an unopened-ball list or a battle progress the model cannot read is
// refused whole with -20004: nothing of it is kept, and the model holds what it held.
TEST_F(ModelOverHost, BrokenBattleAnswersAreRefusedWhole) {
    Open(1000);
    // 20000 carries the warning of a refusal. 20040 and 21015 announce unopened balls and a
    // restored battle progress, so neither may appear for a refused answer.
    Recorder notes({20000, 20040, 21015});
    // A valid play comes first, so the model holds balls and marks that a refused answer could
    // disturb.
    model->ServerPacketIn(Play());
    ASSERT_EQ(model->vec_iNormalBall().size(), 30u);
    // Cards have the ids 0 to 3, so a battle for card 4 is out of range. In the other cases too,
    // one part is broken and the rest is left readable.
    const std::vector<Case> cases{
        {"two battles, one text",
         [] {
             return WithBattles(Play(), {1, 2}, {10, 20}, {"1*1*False"});
         }},
        {"scores that are no numbers", [] { return WithBattles(Play(), {1}, {10}, {"a*1*False"}); }},
        {"a level flag that is no flag", [] { return WithBattles(Play(), {1}, {10}, {"1*1*maybe"}); }},
        {"fewer wins than levels", [] { return WithBattles(Play(), {1}, {10}, {"1*1*True|2*2*False"}); }},
        {"a battle card past the cards", [] { return WithBattles(Play(), {4}, {10}, {"1*1*False"}); }},
        {"no results with the battles",
         [] {
             // The battle is complete before the results are removed, so their absence alone must
             // cause the refusal.
             MessageDictionary d = WithBattles(Play(), {1}, {10}, {"1*1*False"});
             d.Remove(PlayReply::BonusResults);
             return d;
         }},
        {"an extra ball's battle text as a list",
         [] { return ExtraBallWithBattle(Any(std::vector<std::string>{"1*1*False"})); }},
        {"an extra ball's battle with two levels for one win",
         [] { return ExtraBallWithBattle(Any(std::string("1*1*True|2*2*False"))); }},
        {"unopened balls that are no numbers",
         [] {
             // The first number is readable and the second is not: the 3 must not reach the
             // model's list before the text fails.
             MessageDictionary d = Packet(udeServerPacketHeader::GP_HalvaneBonusFinalBall);
             d.Set(FinalBallReply::NotOpenBalls, Any(std::string("3_x_9")));
             return d;
         }},
        {"a battle progress that is no boss and step",
         [] {
             // The round text needs two parts, boss and step, and has only one. The card index,
             // positions and win beside it are readable and must be dropped with it.
             MessageDictionary d = Packet(udeServerPacketHeader::GP_BonusGameRecoverInitDone);
             d.Set(BonusRecoverReply::CanResume, Any(true));
             d.Set(BonusRecoverReply::Round, Any(std::string("3")));
             d.Set(BonusRecoverReply::CardIndex, Any(int32_t{1}));
             d.Set(BonusRecoverReply::BallPositions, Any(std::vector<int32_t>{4}));
             d.Set(BonusRecoverReply::Won, Any(int32_t{9}));
             return d;
         }},
    };
    for (const Case& c : cases) {
        // The snapshot is taken anew and the notices are cleared for each case, so a warning left
        // from the case before cannot satisfy this one.
        const Held before = HeldBy(*model);
        notes.seen.clear();
        model->ServerPacketIn(c.packet());
        EXPECT_TRUE(notes.Saw(20000, RIZori::PatternBingoModel::kWarningPacketRefused)) << c.name;
        EXPECT_FALSE(notes.Saw(20040) || notes.Saw(21015)) << c.name;
        EXPECT_TRUE(HeldBy(*model) == before) << c.name;
        // The battle index is not part of Held. The broken progress carries index 1, so a 0 here
        // shows that it was not taken over.
        EXPECT_EQ(model->BonusGameCurrentIdx(), 0) << c.name;
    }
}

// Which answers carry battles is told by a flag of their own kind; a missing flag is none.
TEST(HalvaneModel, BattleDataIsFlaggedPerAnswerKind) {
    struct Row {
        udeServerPacketHeader kind;
        uint8_t flag;
        bool expected;
    };
    // The same key means different things in different answers: 27 flags battles in a play but not
    // in a game end, and 30 does so for an extra ball but not in a play.
    const std::vector<Row> rows{{udeServerPacketHeader::GP_GamePlay, 27, true},
                                {udeServerPacketHeader::GP_BuyExtraBall, 30, true},
                                {udeServerPacketHeader::GP_SetWildBall, 20, true},
                                {udeServerPacketHeader::GP_GamePlay, 30, false},
                                {udeServerPacketHeader::GP_GameEnd, 27, false}};
    for (const Row& r : rows) {
        MessageDictionary d = Packet(r.kind);
        // Checked before the key is set: a missing flag must read as no battles and must not fail.
        EXPECT_FALSE(PatternBingoManager::HasBonusData(d));
        d.Set(r.flag, Any(true));
        // The flag is widened to int because a uint8_t would be printed as a character.
        EXPECT_EQ(PatternBingoManager::HasBonusData(d), r.expected) << PacketKind(r.kind) << " key " << int{r.flag};
    }
}

// A round interrupted at its game end with battles owed comes back with them in the order they
// triggered; a round with ten extra balls bought is over whatever its stage says.
TEST_F(ModelOverHost, RecoveryRestoresTheOwedBattlesInTheirOrder) {
    // Created before Open, because the recovery notice is already sent while the title opens.
    Recorder notes({20016, 21015});
    Open(900, [](int32_t) {
        // Texts and wins are indexed by card id, with empty strings for cards 0 and 3, which have
        // no battle. Card 1 has one level won with 10; card 2 has two, and its wins 20 and 30 are
        // joined by '_'. The order list puts card 2 before card 1.
        MessageDictionary d = Recover(3, {});
        d.Set(RecoverReply::HasBonusGame, Any(true));
        d.Set(RecoverReply::BonusOrder, Any(std::vector<int32_t>{0, 2, 1, 0}));
        d.Set(RecoverReply::BonusBalls, Any(std::vector<std::string>{"", "1_2*2*False", "3*3*True|4*4*False", ""}));
        d.Set(RecoverReply::BonusWins, Any(std::vector<std::string>{"", "10", "20_30", ""}));
        return std::vector<MessageDictionary>{d};
    });
    ASSERT_TRUE(notes.Saw(20016, 1));
    EXPECT_EQ(model->iRecoverType(), RecoverType::GameEnd);
    EXPECT_EQ(model->GetBonusCardIDsSequence(), (std::vector<int32_t>{2, 1}));
    // Asserted first, since the next line dereferences the pointer.
    ASSERT_NE(model->GetBonusResultSetByCardID(2), nullptr);
    EXPECT_EQ((*model->GetBonusResultSetByCardID(2))[1]->TotalWon(), 30);
    // 10 from card 1 plus 20 and 30 from card 2.
    EXPECT_EQ(model->Bonus()->iTotalBonusGameWon(), 60);
    // A game-end stage counts as taken: the record held no battle before the restore.
    EXPECT_TRUE(model->bHasBeenTakeWin());

    // The battle in progress is restored from the server's answer.
    script->Answer(BingoCommand::BonusRecoverInit, [](const MessageDictionary&, int32_t) {
        MessageDictionary d = Packet(udeServerPacketHeader::GP_BonusGameRecoverInitDone);
        d.Set(BonusRecoverReply::CanResume, Any(true));
        d.Set(BonusRecoverReply::Round, Any(std::string("2|5")));
        d.Set(BonusRecoverReply::CardIndex, Any(int32_t{1}));
        d.Set(BonusRecoverReply::BallPositions, Any(std::vector<int32_t>{4, 9}));
        d.Set(BonusRecoverReply::Won, Any(int32_t{300}));
        return std::vector<MessageDictionary>{d};
    });
    // This request makes the model ask for the battle in progress. The answer has to be scripted
    // before it is posted.
    PostRequest(11003);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(21015, 1); }));
    // The text "2|5" splits into boss 2 and open index 5.
    EXPECT_EQ(model->BonusGameCurrentBossID(), 2);
    EXPECT_EQ(model->BonusOpenIndex(), 5);
    // The index counts into the battle sequence and is not a card id: with the sequence 2, 1 it
    // points at the second battle, that of card 1.
    EXPECT_EQ(model->BonusGameCurrentIdx(), 1);
    EXPECT_EQ(model->RecoverOpenData(), (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(model->BonusCurrentWon(), 300);
    EXPECT_EQ(model->iCurrentAccumulationWon(), model->iAllWon());
}

TEST_F(ModelOverHost, RecoveryAfterTheTenthExtraBallIsAGameEnd) {
    std::vector<int32_t> extras;
    // Five cells each on cards 1 and 2 make up the ten balls, the limit for one round.
    for (int32_t cell : {1, 3, 5, 6, 10}) extras.push_back(NumberOf(1, cell));
    for (int32_t cell : {1, 3, 5, 6, 10}) extras.push_back(NumberOf(2, cell));
    // The stage sent is 0, not the 3 of a game end, so the number of extra balls alone must decide
    // the recover type.
    Open(900, [extras](int32_t) { return std::vector<MessageDictionary>{Recover(0, extras)}; });
    EXPECT_EQ(model->iRecoverType(), RecoverType::GameEnd);
    EXPECT_EQ(model->iCurrentExtraBallIdx(), 10);
    EXPECT_FALSE(model->bCanPlayExtraBall());
    // Cell 10 of card 2 is the last of the ten balls, so its mark shows that the restored balls
    // were dealt to the cards to the end.
    EXPECT_TRUE(model->vec_cCards()[2]->ary_bMatchNumber()[10]);
}

// A table at rest comes back with its credit counted from the money, as the server counts it at
// every denomination: the cents of the denomination played (100) do not divide it.
TEST_F(ModelOverHost, ATableRestoredAtRestKeepsTheCreditOfItsMoney) {
    Open(900, [](int32_t) {
        // The answer claims a credit of 7 on money of 900. The model must show neither that 7 nor
        // the 9 that dividing by the denomination of 100 would give, but 900.
        MessageDictionary d = Recover(static_cast<int32_t>(RecoverType::Normal), {});
        d.Set(RecoverReply::Credit, Any(int32_t{7}));
        return std::vector<MessageDictionary>{d};
    });
    EXPECT_EQ(model->iRecoverType(), RecoverType::Normal);
    EXPECT_EQ(model->fCurrentDenom(), 100.0f);
    EXPECT_EQ(model->TotalCredit(), 900u);
    EXPECT_EQ(model->Money(), 900u);
}
