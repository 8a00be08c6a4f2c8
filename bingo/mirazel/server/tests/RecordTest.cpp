// Mirazel's round record, written in the middle of a round and read back through the host's
// store: the restored round carries its cards, balls and price and goes on; a broken record is
// refused and the table plays on afresh.
#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/common/tests/InProcessHost.h"
#include "bingo/host/RecoverRecordStore.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/server/Mirazel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::Any;
using Tormelis::Mirazel::Mirazel;

namespace {

// The server with the host's money handshake played in-process; records kept apart.
struct Table {
    std::unique_ptr<Mirazel> server;
    int64_t credit;
    std::vector<MessageDictionary> replies, records;
    Tormelis::SendDataEventHandler handler;

    Table(int64_t startCredit, uint64_t seed)
        : server(std::make_unique<Mirazel>(1, 3, 90, 90, 0, 20, 30,
                                           std::make_unique<MathDLL_QLV009::Rng::SeededRng>(seed))),
          credit(startCredit) {
        handler = [this](Tormelis::TormelisGameBase*, Tormelis::SendDataEventArgs& e) { OnEvent(e.dic_Paramater()); };
        server->SendDataToClient.Add(handler);
        server->InitCreditFromDB(credit);
    }
    void OnEvent(const MessageDictionary& d) {
        if (d.ContainsKey(MoneyEventKey::Code)) {
            const int32_t kind = *PacketReader::Int32(d, MoneyEventKey::Code);
            const int64_t amount = *PacketReader::Integer(d, MoneyEventKey::Amount);
            bingotest::AnswerMoney(*server, credit, kind, amount, d);
            return;
        }
        if (!d.ContainsKey(PacketKey::Kind)) {
            records.push_back(d);
            return;
        }
        replies.push_back(d);
    }
    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args = {}) {
        bingotest::SendCommand(*server, command, args);
    }
    int32_t LastKind() const { return *PacketReader::Int32(replies.back(), PacketKey::Kind); }
    // The last round record as the host's store keeps it and reads it back.
    RecoverRecordStore::Record Kept() const {
        MessageDictionary record;
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (it->ContainsKey(RecoveryRecord::Marker)) {
                record = *it;
                break;
            }
        MessageDictionary readBack;
        readBack.Set(RecoveryRecord::ReadBackExists, Any(true));
        for (const auto& [key, value] : record)
            if (key >= RecoveryRecord::First && key <= RecoveryRecord::Last)
                readBack.Set(RecoveryRecord::ReadBack(key), value);
        return RecoverRecordStore::Parse(
            RecoverRecordStore::Serialise({BingoProtocol::GameType::Mirazel, readBack, {}}));
    }
};

}  // namespace

TEST(MirazelRecord, ARoundInPlayComesBackFromTheHostsStoreAndGoesOn) {
    RecoverRecordStore::RegisterEnum<BingoMath::BingoType>("MathDLL_QLV003.MathDefine.BingoType");
    RecoverRecordStore::RegisterEnum<BingoMath::NextExtralType>("MathDLL_QLV003.MathDefine.NextExtralType");
    Table t(1'000'000, 31);
    t.Command(BingoCommand::Init);
    const std::vector<bool> picks(20, true);
    std::vector<int32_t> dealt;
    // A round that sold a ball with balls on no card in its pool.
    for (int32_t round = 0; round < 200 && dealt.empty(); ++round) {
        t.Command(BingoCommand::Play, {{8, Any(int32_t{2})}, {9, Any(int32_t{20})}, {10, Any(picks)}});
        ASSERT_EQ(t.LastKind(), 2);
        if (*PacketReader::Integer(t.replies.back(), PlayReply::ExtraBallPrice) == 0) {
            t.Command(BingoCommand::GameEnd);
            continue;
        }
        std::vector<int32_t> slots(15, 0);
        slots[0] = 30;
        t.Command(BingoCommand::BuyExtraBall, {{8, Any(slots)}});
        if (t.LastKind() == 16) t.Command(BingoCommand::SetWildBall, {{8, Any(int32_t{1})}});
        const bool sold = t.LastKind() == 3 || t.LastKind() == 9;
        if (sold && t.server->WithMath([](auto& math) { return math.iCurrentAddDeadBallToListCount(); }) > 0)
            dealt = t.server->WithMath([](auto& math) { return math.SpinResult().vec_iDealingBall; });
        else
            t.Command(BingoCommand::GameEnd);
    }
    ASSERT_EQ(dealt.size(), 31u) << "no seeded round sold an extra ball with balls on no card in the pool";
    const auto [dead, pool] = t.server->WithMath([](auto& math) {
        return std::pair{math.iCurrentAddDeadBallToListCount(), math.GetRemainBall().size()};
    });
    t.server->RecoverWriteToFile();
    const RecoverRecordStore::Record kept = t.Kept();

    Table again(t.credit, 77);
    again.server->NeedRecover();
    again.server->RecoverReadFile(kept.entries);
    again.Command(BingoCommand::Init);
    ASSERT_EQ(again.LastKind(), 0);
    const MessageDictionary& answer = again.replies.back();
    EXPECT_EQ(*PacketReader::Int32Array(answer, RecoverReply::DealtBalls), dealt);
    EXPECT_EQ(PacketReader::Int32Array(answer, RecoverReply::Cards)->size(), 300u);
    EXPECT_EQ(PacketReader::Int32(answer, RecoverReply::CardCount), 20);
    EXPECT_EQ(PacketReader::Int32(answer, RecoverReply::Bet), 2);
    EXPECT_EQ(again.server->CurrentExtraBallIdx(), 1);
    // The pool holds the usable balls left and as many balls on no card as had joined it.
    const auto [deadAgain, poolAgain] = again.server->WithMath([](auto& math) {
        return std::pair{math.iCurrentAddDeadBallToListCount(), math.GetRemainBall().size()};
    });
    EXPECT_EQ(deadAgain, dead);
    EXPECT_EQ(poolAgain, pool);
    // The round goes on: its end pays once and a play follows.
    again.Command(BingoCommand::GameEnd);
    EXPECT_EQ(again.LastKind(), 14);
    again.Command(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(int32_t{20})}, {10, Any(picks)}});
    EXPECT_EQ(again.LastKind(), 2);
}

// The record marks itself true, boxes the next ball's kind as its enumeration and the
// multipliers unsigned, and writes its two bonus entries as 0: a title without a bonus game.
TEST(MirazelRecord, TheRecordIsMarkedTrueAndWritesItsEntriesInTheTitlesTypes) {
    Table t(1'000'000, 31);
    t.Command(BingoCommand::Init);
    t.Command(BingoCommand::Play,
              {{8, Any(int32_t{2})}, {9, Any(int32_t{20})}, {10, Any(std::vector<bool>(20, true))}});
    ASSERT_EQ(t.LastKind(), 2);
    t.server->RecoverWriteToFile();
    ASSERT_FALSE(t.records.empty());
    const MessageDictionary& record = t.records.back();
    using R = RecoveryRecord;
    ASSERT_TRUE(record.ContainsKey(R::Marker));
    EXPECT_TRUE(record.Find(R::Marker)->Is<bool>() && record.Find(R::Marker)->As<bool>());
    EXPECT_TRUE(record.Find(R::ExtraBallState)->Is<BingoMath::NextExtralType>());
    EXPECT_TRUE(record.Find(R::Multipliers)->Is<std::vector<uint32_t>>());
    for (const uint8_t key : {R::BonusGames, R::BonusTotalWon}) {
        ASSERT_TRUE(record.Find(key) && record.Find(key)->Is<int32_t>()) << int{key};
        EXPECT_EQ(record.Find(key)->As<int32_t>(), 0) << int{key};
    }
}

TEST(MirazelRecord, ABrokenRecordIsRefusedAndTheTableStartsAfresh) {
    RecoverRecordStore::RegisterEnum<BingoMath::BingoType>("MathDLL_QLV003.MathDefine.BingoType");
    RecoverRecordStore::RegisterEnum<BingoMath::NextExtralType>("MathDLL_QLV003.MathDefine.NextExtralType");
    Table t(1000, 32);
    t.Command(BingoCommand::Init);
    std::vector<bool> picks(20, true);
    t.Command(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(int32_t{20})}, {10, Any(picks)}});
    ASSERT_EQ(t.LastKind(), 2);
    t.server->RecoverWriteToFile();
    RecoverRecordStore::Record kept = t.Kept();
    // A card number past the title's balls.
    const uint8_t cardsKey = RecoveryRecord::ReadBack(RecoveryRecord::Cards);
    std::vector<uint32_t> cards = *kept.entries.Find(cardsKey)->TryAs<std::vector<uint32_t>>();
    cards[7] = 91;
    kept.entries.Set(cardsKey, Any(cards));
    Table again(1000, 33);
    again.server->NeedRecover();
    again.server->RecoverReadFile(kept.entries);
    again.Command(BingoCommand::Init);
    // Nothing of the round is restored: the answer is a plain table.
    ASSERT_EQ(again.LastKind(), 0);
    EXPECT_EQ(PacketReader::Int32(again.replies.back(), RecoverReply::Stage),
              static_cast<int32_t>(RIZori::RecoverType::Normal));
    EXPECT_TRUE(PacketReader::Int32Array(again.replies.back(), RecoverReply::DealtBalls)->empty());
    again.Command(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(int32_t{20})}, {10, Any(picks)}});
    EXPECT_EQ(again.LastKind(), 2);
}
