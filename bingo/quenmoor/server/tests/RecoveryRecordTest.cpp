#include "bingo/base/PacketReader.h"
#include "bingo/common/tests/InProcessHost.h"
#include "bingo/quenmoor/math/SeededRng.h"
#include "bingo/quenmoor/server/Quenmoor.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Any;
using RIZori::RecoverType;
using Tormelis::Quenmoor::Quenmoor;

namespace {

// A server whose replies and recovery records are kept; stakes always pass.
struct Server {
    std::unique_ptr<Quenmoor> game;
    std::vector<MessageDictionary> replies, records;
    Tormelis::SendDataEventHandler handler;
    int64_t credit = 100000;

    explicit Server(uint64_t seed) {
        game = std::make_unique<Quenmoor>(1, 3, 90, 90.0, -1, 1, 100, 200,
                                          std::make_unique<MathDLL_QLV003::Rng::SeededRng>(seed));
        handler = [this](Tormelis::TormelisGameBase*, Tormelis::SendDataEventArgs& e) {
            const MessageDictionary& d = e.dic_Paramater();
            if (d.ContainsKey(7)) {
                const int32_t code = *PacketReader::Int32(d, 7);
                if (code == 1 || code == 3)
                    game->CheckMoneyOver(static_cast<int32_t>(credit -= *PacketReader::Integer(d, 12)), 0, d);
                return;
            }
            (d.ContainsKey(8) ? records : replies).push_back(d);
        };
        game->SendDataToClient.Add(handler);
        game->InitCreditFromDB(static_cast<int32_t>(credit));
    }
    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args = {}) {
        bingotest::SendCommand(*game, command, args);
    }
    int32_t LastKind() const { return replies.empty() ? -1 : *PacketReader::Int32(replies.back(), 10); }
};

// The record as read back: key k holds what the record wrote under k + 10; key 0 says it exists.
MessageDictionary ReadBack(const MessageDictionary& record) {
    MessageDictionary d;
    d.Set(0, Any(true));
    for (const auto& [key, value] : record)
        if (key >= 11 && key <= 40 && key != 36) d.Set(static_cast<uint8_t>(key - 10), value);
    return d;
}

// A won round dealt with one extra ball bought (not a wild one), and its latest record.
MessageDictionary RoundWithExtraBall(Server& s) {
    s.Command(0);
    for (int round = 0; round < 200; ++round) {
        s.Command(2, {{8, Any(int32_t{1})}, {9, Any(int32_t{4})}, {10, Any(std::vector<bool>(4, true))}});
        if (s.game->WithMath([](auto& m) { return m.SpinResult().HasExtraBall; })) {
            std::vector<int32_t> slots(15, 0);
            slots[0] = 30;
            s.Command(3, {{8, Any(slots)}});
            if (s.LastKind() == 3 && *PacketReader::Int32(s.replies.back(), 22) > 0) {
                s.game->RecoverWriteToFile();
                return s.records.back();
            }
        }
        s.Command(13);
    }
    ADD_FAILURE() << "no won round with an extra ball in 200 rounds";
    return {};
}

}  // namespace

TEST(QuenmoorRecovery, RecordReadBackRestoresTheRoundAndItsAnswer) {
    Server first(7);
    const MessageDictionary record = RoundWithExtraBall(first);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(*PacketReader::Int32(record, 8), 100);
    EXPECT_EQ(*PacketReader::Int32(record, 11), static_cast<int32_t>(RecoverType::ExtraBall));

    Server second(8);
    second.game->RecoverReadFile(ReadBack(record));
    second.Command(0);
    ASSERT_EQ(second.LastKind(), 0);  // GP_Recover
    const MessageDictionary& answer = second.replies.back();
    EXPECT_EQ(*PacketReader::Int32(answer, 11), static_cast<int32_t>(RecoverType::ExtraBall));
    EXPECT_EQ(*PacketReader::Int32(answer, 18), 1);
    EXPECT_EQ(*PacketReader::Int32Array(answer, 24), *PacketReader::Int32Array(record, 19));
    const auto cards = *PacketReader::Int32Array(answer, 16);
    const auto written = record.At(12).As<std::vector<uint32_t>>();
    EXPECT_TRUE(std::equal(cards.begin(), cards.end(), written.begin(), written.end()));
    EXPECT_EQ(*PacketReader::Int32(answer, 29), 1);
    // The round's totals come back with it: card, extra and all won as the extra ball left them.
    const MessageDictionary& bought = first.replies.back();
    EXPECT_EQ(*PacketReader::Int32(answer, 49), *PacketReader::Int32(bought, 20));
    EXPECT_EQ(*PacketReader::Int32(answer, 50), *PacketReader::Int32(bought, 21));
    EXPECT_EQ(*PacketReader::Int32(answer, 51), *PacketReader::Int32(bought, 22));
    // The restored round goes on: the next extra ball is sold.
    if (*PacketReader::Bool(answer, 26)) {
        std::vector<int32_t> slots(15, 0);
        slots[0] = 30;
        slots[1] = 31;
        second.Command(3, {{8, Any(slots)}});
        EXPECT_TRUE(second.LastKind() == 3 || second.LastKind() == 16) << second.LastKind();
    }
}

// A deal clears only the card results written since the last one: the restored ones count as
// written, so a card the next deal leaves out shows nothing of the restored round.
TEST(QuenmoorRecovery, ADealAfterARestoreClearsTheRestoredResultsOfTheCardsItLeavesOut) {
    Server first(7);
    const MessageDictionary record = RoundWithExtraBall(first);
    ASSERT_FALSE(record.empty());
    Server second(8);
    second.game->RecoverReadFile(ReadBack(record));
    second.Command(0);
    ASSERT_EQ(second.LastKind(), 0);
    const auto possibleOf = [&second](size_t k) {
        return second.game->WithMath([k](auto& m) { return m.SpinResult().ary_clsCardResult[k].m_uiPossible; });
    };
    uint32_t restored = 0;
    for (size_t k = 1; k < 4; ++k) restored += possibleOf(k);
    ASSERT_GT(restored, 0u) << "the restored round has nothing possible on cards 1 to 3";
    second.Command(13);
    second.Command(
        2, {{8, Any(int32_t{1})}, {9, Any(int32_t{1})}, {10, Any(std::vector<bool>{true, false, false, false})}});
    ASSERT_EQ(second.game->WithMath([](auto& m) { return m.SpinResult().vec_iDealingBall.size(); }), 30u);
    for (size_t k = 1; k < 4; ++k) EXPECT_EQ(possibleOf(k), 0u) << "card " << k;
}

TEST(QuenmoorRecovery, CorruptRecordIsRefusedAndTheTableDealtAfresh) {
    Server first(7);
    const MessageDictionary good = ReadBack(RoundWithExtraBall(first));
    const std::vector<std::function<void(MessageDictionary&)>> damage = {
        [](MessageDictionary& d) { d.Set(2, Any(std::vector<uint32_t>(59, 1))); },  // too few card numbers
        [](MessageDictionary& d) { d.Set(1, Any(int32_t{9})); },                    // no such stage
        [](MessageDictionary& d) { d.Set(3, Any(std::vector<int32_t>(60, 1))); },   // balls of another type
        [](MessageDictionary& d) { d.Remove(27); },                                 // no denomination
        [](MessageDictionary& d) { d.Set(6, Any(int32_t{40})); },                   // extra balls beyond twelve
        [](MessageDictionary& d) { d.Set(0, Any(int32_t{1})); },                    // existence not a flag
        [](MessageDictionary& d) { d.Set(21, Any(engine::ObjectArray(27))); },      // card results cut short
    };
    for (size_t i = 0; i < damage.size(); ++i) {
        MessageDictionary record = good;
        damage[i](record);
        Server second(8);
        EXPECT_NO_THROW(second.game->RecoverReadFile(record)) << i;
        second.Command(0);
        EXPECT_EQ(second.LastKind(), 18) << "case " << i;  // GP_InitFinish: nothing restored
    }
}

TEST(QuenmoorRecovery, EveryEntryTheWriterWritesIsReadBackAndOnlyTheBonusOnesMayBeMissing) {
    Server first(7);
    const MessageDictionary good = ReadBack(RoundWithExtraBall(first));
    ASSERT_EQ(good.Count(), 30u);  // the existence flag and keys 1 to 30 but 26, the unread multipliers
    for (uint8_t key = 1; key <= 30; ++key) {
        MessageDictionary record = good;
        record.Remove(key);
        Server second(8);
        second.game->RecoverReadFile(record);
        second.Command(0);
        const bool optional = key == 26 || key == 29 || key == 30;  // multipliers, bonus table, bonus total
        EXPECT_EQ(second.LastKind(), optional ? 0 : 18) << "without key " << int{key};
    }
}
