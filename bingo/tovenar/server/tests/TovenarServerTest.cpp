// Tovenar's game server over the real host on loop-back, driven from a client outside it.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/host/tests/HostTestSupport.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using engine::Any;
using hosttest::GameType;
using Tormelis::Tovenar::Tovenar;

namespace {

constexpr int32_t kRefused = Tovenar::kRequestRefused;

class TovenarServer : public hosttest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Tovenar::UseSeededSource(23);
        Tovenar::Register();
    }
    void TearDown() override {
        Tovenar::UseSeededSource(std::nullopt);
        HostFixture::TearDown();
        BingoGameServers::Unregister(GameType::Tovenar);
    }

    void Open(int64_t credit) {
        host->SetGame(
            GameType::Tovenar, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = std::make_unique<hosttest::TitleModel>(port);
        ASSERT_TRUE(model->bIsServerInital());
        ASSERT_TRUE(FramesUntil([&] { return model->Last(18) != nullptr || model->Last(0) != nullptr; }));
    }
    // The command's answer: the first packet after it of one of `kinds` (a refusal always counts).
    const MessageDictionary* Ask(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args,
                                 std::set<int32_t> kinds) {
        kinds.insert(kRefused);
        const size_t from = model->handled.size();
        model->Command(command, args);
        const MessageDictionary* found = nullptr;
        FramesUntil([&] {
            for (size_t i = from; i < model->handled.size(); ++i)
                if (kinds.count(PacketReader::Int32(model->handled[i].packet, PacketKey::Kind).value_or(-1))) {
                    found = &model->handled[i].packet;
                    return true;
                }
            return false;
        });
        return found;
    }
    static int32_t KindOf(const MessageDictionary* d) {
        return d ? PacketReader::Int32(*d, PacketKey::Kind).value_or(-1) : -1;
    }
    const MessageDictionary* Play() {
        std::vector<bool> picks(20, false);
        std::fill_n(picks.begin(), 4, true);
        return Ask(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(int32_t{4})}, {10, Any(picks)}}, {2});
    }
    // A new host (the program started again) on the same record file.
    void Restart() {
        model.reset();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        host = BingoDummyServer::instance();
        port = BingoDummyServer::BoundPort();
    }
    template <class F>
    auto Server(F&& f) {
        return host->withGame([&](Tormelis::TormelisGameBase* g) { return f(*dynamic_cast<Tovenar*>(g)); });
    }
    std::vector<int32_t> Remaining() {
        return Server([](Tovenar& s) { return s.WithMath([](auto& m) { return m.GetRemainBall(); }); });
    }
    // Buys extra ball `index` (at slot 30 + index), answering a wild ball with the best number.
    const MessageDictionary* Buy(int32_t index) {
        std::vector<int32_t> slots(15, 0);
        for (int32_t i = 0; i <= index; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        const MessageDictionary* reply = Ask(BingoCommand::BuyExtraBall, {{8, Any(slots)}}, {3, 16});
        if (KindOf(reply) != 16) return reply;
        const std::vector<int32_t> pool = Remaining();
        const int32_t best =
            Server([](Tovenar& s) { return s.WithMath([](auto& m) { return m.SpinResult().PossibleCandidate; }); });
        const int32_t number = std::find(pool.begin(), pool.end(), best) != pool.end() ? best : pool.front();
        return Ask(BingoCommand::SetWildBall, {{8, Any(number)}}, {9});
    }
};

}  // namespace

// The card set goes out with init (money in key 11, credit in 12) and once more with the next
// play; the play after that does not repeat it.
TEST_F(TovenarServer, TheCardSetIsAnnouncedByInitAndTheNextPlayOnly) {
    Open(5000);
    const MessageDictionary& init = *model->Last(18);
    EXPECT_EQ(PacketReader::Integer(init, InitFinishReply::Money), 5000);
    EXPECT_EQ(PacketReader::Integer(init, InitFinishReply::Credit), 5000);
    const auto* cards = init.Find(InitFinishReply::Cards)->TryAs<std::vector<uint8_t>>();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->size(), 300u);
    EXPECT_TRUE(std::all_of(cards->begin(), cards->end(), [](uint8_t n) { return n >= 1 && n <= 90; }));
    EXPECT_EQ(PacketReader::Int32(init, InitFinishReply::CardNumbers), 300);
    const MessageDictionary* first = Play();
    ASSERT_EQ(KindOf(first), 2);
    EXPECT_EQ(PacketReader::Bool(*first, PlayReply::CardsChanged), true);
    EXPECT_EQ(*first->Find(PlayReply::PlayedCards)->TryAs<std::vector<uint8_t>>(), *cards);
    ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    const MessageDictionary* second = Play();
    ASSERT_EQ(KindOf(second), 2);
    EXPECT_EQ(PacketReader::Bool(*second, PlayReply::CardsChanged), false);
}

// Each play sends the round's twelve multipliers (and three empty slots); every extra ball's
// answer carries the sum of those of the balls drawn so far, and its multiplier win is paid.
TEST_F(TovenarServer, ExtraBallsCarryTheRoundsMultipliers) {
    Open(10'000'000);
    const std::set<int32_t> values{0, 25, 50, 75, 100, 125, 150, 175, 200};
    for (int32_t round = 0; round < 200; ++round) {
        const MessageDictionary* play = Play();
        ASSERT_EQ(KindOf(play), 2);
        const std::vector<int32_t> slots = *PacketReader::Int32Array(*play, PlayReply::Multipliers);
        ASSERT_EQ(slots.size(), 15u);
        EXPECT_EQ(slots[12] + slots[13] + slots[14], 0);
        for (int32_t s : slots) EXPECT_TRUE(values.count(s)) << s;
        const int32_t sum = std::accumulate(slots.begin(), slots.end(), 0);
        if (sum == 0 ||
            !Server([](Tovenar& s) { return s.WithMath([](auto& m) { return m.SpinResult().HasExtraBall; }); })) {
            ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
            continue;
        }
        int32_t expected = 0;
        for (int32_t i = 0; i < 12; ++i) {
            const MessageDictionary* reply = Buy(i);
            if (KindOf(reply) == kRefused) break;
            expected += slots[static_cast<size_t>(i)];
            if (KindOf(reply) == 3) {
                EXPECT_EQ(PacketReader::Int32(*reply, BuyExtraBallReply::MultiPay), expected);
            }
            EXPECT_EQ(Server([](Tovenar& s) { return s.WithMath([](auto& m) { return m.SpinResult().uiMultiPay; }); }),
                      static_cast<uint32_t>(expected));
        }
        ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
        return;
    }
    FAIL() << "no seeded round carried multipliers with extra balls on offer";
}

// Adding credit is not a command of this title: it is refused, and the connection answers on.
TEST_F(TovenarServer, AddCreditIsRefusedAndTheTableGoesOn) {
    Open(1000);
    const MessageDictionary* reply = Ask(BingoCommand::AddCredit, {}, {});
    ASSERT_EQ(KindOf(reply), kRefused);
    EXPECT_EQ(PacketReader::Int32(*reply, RefusedReply::Command), BingoCommand::AddCredit);
    EXPECT_EQ(KindOf(Play()), 2);
}

// A game ended right after the deal shows the twelve balls it would have drawn, at slots 30 to 41.
TEST_F(TovenarServer, AGameEndedAfterTheDealShowsItsTwelveUnboughtBalls) {
    Open(1000);
    ASSERT_EQ(KindOf(Play()), 2);
    const std::vector<int32_t> pool = Remaining();
    const MessageDictionary* end = Ask(BingoCommand::GameEnd, {}, {14});
    ASSERT_EQ(KindOf(end), 14);
    const std::vector<int32_t> shown = *PacketReader::Int32Array(*end, GameEndReply::RemainBalls);
    const std::vector<int32_t> positions = *PacketReader::Int32Array(*end, GameEndReply::RemainPositions);
    ASSERT_EQ(shown.size(), 12u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i] == 100 || shown[i] == pool[i]) << i;
    std::vector<int32_t> slots(12);
    std::iota(slots.begin(), slots.end(), 30);
    EXPECT_EQ(positions, slots);
}

// The host restarts in the middle of a round: the new server, with a new math, restores the round
// from the host's record and goes on drawing from the same balls the first would have drawn.
TEST_F(TovenarServer, ARoundRestoredAfterARestartDrawsFromTheSamePool) {
    BingoDummyServer::SetRecoverRecordFile(engine::testing::FreshFolder("tovenarrecord") / "record.sqlite");
    Restart();
    Open(1'000'000);
    std::vector<int32_t> pool;
    std::vector<int32_t> won;
    int32_t bought = 0;
    for (int32_t round = 0; round < 50 && bought == 0; ++round) {
        ASSERT_EQ(KindOf(Play()), 2);
        for (int32_t i = 0; i < 3; ++i) {
            const int32_t kind = KindOf(Buy(i));
            if (kind != 3 && kind != 9) break;
            ++bought;
        }
        if (bought == 3) break;
        bought = 0;
        ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    }
    ASSERT_EQ(bought, 3) << "no seeded round sold three extra balls";
    pool = Remaining();
    won = Server([](Tovenar& s) {
        return s.WithMath([](auto& m) {
            std::vector<int32_t> totals;
            for (const auto& c : m.vec_cCards()) totals.push_back(c.iTotalWon());
            return totals;
        });
    });
    const int64_t allWon = Server([](Tovenar& s) { return s.AllWon(); });

    // The restart: a new host on the same record, a new server dealing from another seed.
    Tovenar::UseSeededSource(99);
    Restart();
    Open(1'000'000);
    const MessageDictionary* answer = model->Last(0);
    ASSERT_NE(answer, nullptr) << "the round was not restored";
    EXPECT_EQ(PacketReader::Int32(*answer, RecoverReply::ExtraBallCount), 3);
    EXPECT_EQ(Remaining(), pool);
    EXPECT_EQ(Server([](Tovenar& s) { return s.AllWon(); }), allWon);
    const std::vector<int32_t> restoredWon = Server([](Tovenar& s) {
        return s.WithMath([](auto& m) {
            std::vector<int32_t> totals;
            for (const auto& c : m.vec_cCards()) totals.push_back(c.iTotalWon());
            return totals;
        });
    });
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(restoredWon[k], won[k]) << k;
    // The round goes on: a fourth ball or its end.
    const int32_t kind = KindOf(Buy(3));
    EXPECT_TRUE(kind == 3 || kind == 9 || kind == kRefused) << kind;
    EXPECT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
}
