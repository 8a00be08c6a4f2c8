#include "bingo/base/PacketReader.h"
#include "bingo/birrolet/math/BzRng.h"
#include "bingo/birrolet/math/MathBaseObject.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/tests/InProcessHost.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using engine::Any;
using RIZori::RecoverType;
using Tormelis::Birrolet::Birrolet;

namespace {

constexpr int32_t kRefused = Birrolet::kRequestRefused;

// The server with the host's money handshake played in-process: stakes are debited (or answered
// -1 when short) inside the raising, wins credited and handed back; records are kept apart.
struct Table {
    std::unique_ptr<Birrolet> server;
    int64_t credit;
    std::vector<MessageDictionary> replies, records;
    std::vector<std::pair<int32_t, int64_t>> money;  // kind, amount
    std::vector<std::string> order;                  // what was raised, in order
    Tormelis::SendDataEventHandler handler;

    explicit Table(int64_t startCredit, uint64_t seed = 1, int32_t wildLow = 100, int32_t wildHigh = 200)
        : server(std::make_unique<Birrolet>(1, 3, 90, 90.0, -1, 1, wildLow, wildHigh,
                                            std::make_unique<MathDLL_QLV004::Rng::SeededRng>(seed))),
          credit(startCredit) {
        handler = [this](Tormelis::TormelisGameBase*, Tormelis::SendDataEventArgs& e) { OnEvent(e.dic_Paramater()); };
        server->SendDataToClient.Add(handler);
        server->InitCreditFromDB(credit);
    }

    void OnEvent(const MessageDictionary& d) {
        if (d.ContainsKey(7)) {
            const int32_t kind = *PacketReader::Int32(d, 7);
            const int64_t amount = *PacketReader::Integer(d, 12);
            money.emplace_back(kind, amount);
            order.push_back("money " + std::to_string(kind));
            bingotest::AnswerMoney(*server, credit, kind, amount, d);
            return;
        }
        if (!d.ContainsKey(10)) {
            order.push_back(d.ContainsKey(8) ? "round record" : "bonus record");
            records.push_back(d);
            return;
        }
        order.push_back("kind " + std::to_string(*PacketReader::Int32(d, 10)));
        replies.push_back(d);
    }
    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args = {}) {
        bingotest::SendCommand(*server, command, args);
    }
    void Play(int32_t bet = 1, std::vector<bool> picks = {true, true, true, true}) {
        const auto cards = static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
        Command(2, {{8, Any(bet)}, {9, Any(cards)}, {10, Any(std::move(picks))}});
    }
    // Buys the next extra ball at the next position; a wild ball gets the lowest ball left.
    void BuyExtraBall() {
        std::vector<int32_t> slots(15, 0);
        const int32_t idx = server->CurrentExtraBallIdx();
        for (int32_t i = 0; i <= idx; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        Command(3, {{8, Any(slots)}});
        if (LastKind() == 16) Command(9, {{8, Any(LowestLeft())}});
    }
    int32_t LowestLeft() {
        const auto pool = server->WithMath([](auto& math) { return math.GetRemainBall(); });
        return *std::min_element(pool.begin(), pool.end());
    }
    bool Offered() {
        return server->WithMath([](auto& math) { return math.SpinResult().HasExtraBall; });
    }
    bool BonusPending() { return server->bHasBonusGame(); }
    // Plays rounds, each ended with game end, until `until` holds after a play.
    bool PlayUntil(const std::function<bool()>& until, int32_t limit = 3000) {
        for (int32_t round = 0; round < limit; ++round) {
            Play();
            if (until()) return true;
            Command(13);
        }
        return false;
    }
    int32_t LastKind() const { return replies.empty() ? -1 : *PacketReader::Int32(replies.back(), 10); }
    const MessageDictionary* Last(int32_t kind) const {
        for (auto it = replies.rbegin(); it != replies.rend(); ++it)
            if (PacketReader::Int32(*it, 10) == kind) return &*it;
        return nullptr;
    }
    int32_t Count(int32_t kind) const {
        return static_cast<int32_t>(
            std::count_if(money.begin(), money.end(), [&](const auto& m) { return m.first == kind; }));
    }
    // The refusal reason of the last reply, or 0 when it was no refusal.
    int32_t Refusal() const {
        return LastKind() == kRefused ? PacketReader::Int32(replies.back(), 12).value_or(-1) : 0;
    }
};

int32_t Reason(Birrolet::Refusal r) { return static_cast<int32_t>(r); }

}  // namespace

TEST(BirroletServer, CommandsOutOfOrderOrOutOfRangeAreRefusedAndChangeNothing) {
    Table t(1000);
    t.Command(0);
    ASSERT_EQ(t.LastKind(), 18);
    using R = Birrolet::Refusal;
    struct Case {
        const char* what;
        std::function<void()> send;
        int32_t reason;
    };
    // Before any play.
    const Case before[] = {
        {"an extra ball",
         [&] {
             t.Command(3, {{8, Any(std::vector<int32_t>(15, 30))}});
         },
         Reason(R::OutOfOrder)},
        {"a wild number",
         [&] {
             t.Command(9, {{8, Any(int32_t{5})}});
         },
         Reason(R::OutOfOrder)},
        {"game end", [&] { t.Command(13); }, Reason(R::OutOfOrder)},
        {"the end of a bonus game", [&] { t.Command(24); }, Reason(R::OutOfOrder)},
        {"a bet above the largest", [&] { t.Play(Birrolet::kMaxBet + 1); }, Reason(R::BadRequest)},
        {"a bet of nothing", [&] { t.Play(0); }, Reason(R::BadRequest)},
        {"picks that are not the cards charged",
         [&] {
             t.Command(
                 2,
                 {{8, Any(int32_t{1})}, {9, Any(int32_t{4})}, {10, Any(std::vector<bool>{true, true, false, false})}});
         },
         Reason(R::BadRequest)},
        {"a card count as text",
         [&] {
             t.Command(2, {{8, Any(int32_t{1})}, {9, Any(std::string("4"))}, {10, Any(std::vector<bool>(4, true))}});
         },
         Reason(R::BadRequest)},
        {"a denomination past the set",
         [&] {
             t.Command(14, {{8, Any(int32_t{7})}});
         },
         Reason(R::BadRequest)},
        {"a denomination below it",
         [&] {
             t.Command(14, {{8, Any(int32_t{-1})}});
         },
         Reason(R::BadRequest)},
        {"add credit", [&] { t.Command(10); }, Reason(R::NotSupported)},
    };
    for (const Case& c : before) {
        const int64_t credit = t.credit;
        c.send();
        EXPECT_EQ(t.Refusal(), c.reason) << c.what;
        EXPECT_EQ(t.credit, credit) << c.what;
        EXPECT_EQ(t.server->Stage(), RecoverType::Normal) << c.what;
    }
    // Commands past the table are not answered at all.
    const size_t replies = t.replies.size();
    t.Command(28);
    t.Command(-1);
    EXPECT_EQ(t.replies.size(), replies);

    // While a wild ball waits for its number: no play, and only a number still in the pool.
    ASSERT_TRUE(t.PlayUntil([&] {
        if (!t.Offered()) return false;
        for (int32_t i = 0; i < 12 && t.Offered() && t.LastKind() != 16; ++i) {
            std::vector<int32_t> slots(15, 0);
            for (int32_t k = 0; k <= t.server->CurrentExtraBallIdx(); ++k) slots[static_cast<size_t>(k)] = 30 + k;
            t.Command(3, {{8, Any(slots)}});
        }
        return t.LastKind() == 16;
    }));
    const int32_t idx = t.server->CurrentExtraBallIdx();
    const int32_t dealt = t.server->WithMath([](auto& m) { return m.SpinResult().vec_iDealingBall.front(); });
    const Case waiting[] = {
        {"a new play", [&] { t.Play(); }, Reason(R::OutOfOrder)},
        {"another extra ball",
         [&] {
             t.Command(3, {{8, Any(std::vector<int32_t>(15, 31))}});
         },
         Reason(R::OutOfOrder)},
        {"wild number 0",
         [&] {
             t.Command(9, {{8, Any(int32_t{0})}});
         },
         Reason(R::BadRequest)},
        {"wild number 61",
         [&] {
             t.Command(9, {{8, Any(int32_t{61})}});
         },
         Reason(R::BadRequest)},
        {"a wild number already dealt",
         [&] {
             t.Command(9, {{8, Any(dealt)}});
         },
         Reason(R::NotInPool)},
    };
    for (const Case& c : waiting) {
        const int64_t credit = t.credit;
        c.send();
        EXPECT_EQ(t.Refusal(), c.reason) << c.what;
        EXPECT_EQ(t.credit, credit) << c.what;
        EXPECT_EQ(t.server->Stage(), RecoverType::WildBall) << c.what;
        EXPECT_EQ(t.server->CurrentExtraBallIdx(), idx) << c.what;
    }
    t.Command(9, {{8, Any(t.LowestLeft())}});
    EXPECT_EQ(t.LastKind(), 9);
    EXPECT_EQ(t.server->CurrentExtraBallIdx(), idx + 1);
}

TEST(BirroletServer, ExtraBallsStopAtTwelveAndTheRoundWinIsPaidOnceByTheServer) {
    Table t(100000, 4);
    t.Command(0);
    ASSERT_TRUE(t.PlayUntil([&] { return t.Offered() && !t.BonusPending(); }));
    for (int32_t i = 0; i < 12; ++i) {
        t.BuyExtraBall();
        ASSERT_NE(t.LastKind(), kRefused) << "ball " << i;
        if (t.server->CurrentExtraBallIdx() == 12) break;
    }
    // The offer ends with the twelfth ball, or once every card is full; more is refused.
    t.BuyExtraBall();
    EXPECT_EQ(t.LastKind(), kRefused);
    if (t.BonusPending()) GTEST_SKIP() << "a bonus game came with the extra balls";
    const int32_t won = t.server->AllWon();
    const int64_t before = t.credit;
    const int32_t paid = t.Count(4);
    t.Command(13);
    ASSERT_EQ(t.LastKind(), 14);
    EXPECT_EQ(t.Count(4), paid + 1);
    EXPECT_EQ(t.credit, before + won);
    // Taking the win again, or ending the game again, pays nothing more.
    t.Command(11);
    EXPECT_EQ(t.LastKind(), 22);
    t.Command(13);
    EXPECT_EQ(t.LastKind(), kRefused);
    EXPECT_EQ(t.Count(4), paid + 1);
    EXPECT_EQ(t.credit, before + won);
}

TEST(BirroletServer, ShortCreditIsAnsweredOnceAndMovesNothing) {
    Table t(3);
    t.Command(0);
    t.Play();  // four cards at bet 1
    EXPECT_EQ(t.LastKind(), 13);
    EXPECT_EQ(t.Count(1), 1);
    EXPECT_EQ(t.credit, 3);
    EXPECT_EQ(t.server->Stage(), RecoverType::Normal);
    EXPECT_EQ(t.Last(2), nullptr);
    t.Play(1, {true, false, true, true});
    EXPECT_EQ(t.LastKind(), 2);
    EXPECT_EQ(t.credit, 0);
}

TEST(BirroletServer, AWildRangeWithNothingBetweenItsBoundsIsRefusedAtSetUp) {
    for (const auto& [low, high] : std::vector<std::pair<int32_t, int32_t>>{{10, 10}, {20, 5}, {0, 0}}) {
        Table t(1000, 2, low, high);
        const auto bounds = t.server->WithMath([](auto& m) {
            auto& math = static_cast<MathDLL_QLV004::MathBaseObject&>(m);
            return std::pair(math.LowerWildBound(), math.HigherWildBound());
        });
        EXPECT_EQ(bounds, std::pair(100, 200)) << low << " " << high;
        t.server->SetWildRange(7, 7);
        t.Command(0);
        t.Play();
        EXPECT_EQ(t.LastKind(), 2);
    }
}

// A bonus game comes with its eight rounds of 35 balls for each card that triggered it; the
// client's progress is kept, a client that comes back mid-bonus is told where it stood, and the
// end of the bonus pays the round and the bonus once.
TEST(BirroletServer, BonusGameRecordsItsRoundsResumesMidwayAndPaysOnceAtItsEnd) {
    Table t(10000000, 9);
    t.Command(0);
    ASSERT_TRUE(t.PlayUntil([&] { return t.BonusPending(); }, 20000));
    const MessageDictionary& play = *t.Last(2);
    const auto ids = *PacketReader::Int32Array(play, 28);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(PacketReader::Int32Array(play, 29)->size(), 8 * ids.size());
    EXPECT_EQ(PacketReader::Int32Array(play, 30)->size(), 280 * ids.size());
    const auto totals = *PacketReader::Int32Array(play, 31);
    const auto wins = *PacketReader::Int32Array(play, 29);
    int64_t raw = 0;
    for (int32_t w : wins) raw += w;
    // The bonus total went out before the play reply.
    const auto it = std::find_if(t.replies.rbegin(), t.replies.rend(),
                                 [](const auto& d) { return PacketReader::Int32(d, 10) == 54; });
    ASSERT_NE(it, t.replies.rend());
    EXPECT_EQ(PacketReader::Int32(*it, 11), raw / 100);
    EXPECT_EQ(PacketReader::Int32(t.replies.back(), 10), 2);

    // The client plays rounds 1 to 4 and reports them; none of this is answered.
    const size_t replies = t.replies.size();
    t.Command(23);
    for (int32_t round = 1; round <= 4; ++round)
        t.Command(
            25,
            {{8, Any(std::vector<int32_t>(35, round))}, {9, Any(round)}, {10, Any(ids[0])}, {11, Any(round * 100)}});
    EXPECT_EQ(t.replies.size(), replies);
    ASSERT_FALSE(t.records.empty());
    EXPECT_EQ(PacketReader::Int32(t.records.back(), 11), 4);

    // Taking the win while the bonus is owed pays nothing yet.
    const int64_t before = t.credit;
    t.Command(11);
    EXPECT_EQ(t.LastKind(), 22);
    EXPECT_EQ(t.credit, before);

    // Back mid-bonus: the client learns its round, card, balls and win so far.
    t.Command(26);
    const MessageDictionary& resume = t.replies.back();
    ASSERT_EQ(PacketReader::Int32(resume, 10), 55);
    EXPECT_EQ(PacketReader::Bool(resume, 11), true);
    EXPECT_EQ(PacketReader::Int32(resume, 14), 4);
    EXPECT_EQ(PacketReader::Int32(resume, 12), ids[0]);
    EXPECT_EQ(PacketReader::Int32(resume, 15), 400);
    EXPECT_EQ(PacketReader::Int32Array(resume, 13), std::vector<int32_t>(35, 4));

    // The end of the bonus: the money, a record, the end notice and the take-win, in this order.
    const int32_t won = t.server->AllWon();
    const int32_t paid = t.Count(4);
    t.order.clear();
    t.Command(24);
    EXPECT_EQ(t.order, (std::vector<std::string>{"money 4", "round record", "kind 53", "kind 22"}));
    int64_t bonusCredits = 0;
    for (int32_t total : totals) bonusCredits += total;
    EXPECT_EQ(t.credit, before + won + raw / 100);
    EXPECT_LE(bonusCredits, raw / 100);
    EXPECT_EQ(t.Count(4), paid + 1);
    t.Command(11);
    t.Command(24);
    EXPECT_EQ(t.Count(4), paid + 1);
    EXPECT_EQ(t.credit, before + won + raw / 100);
}

namespace {
// The record as a host reads it back: key k holds what the record wrote under k + 10; key 0 says
// it exists.
MessageDictionary ReadBack(const MessageDictionary& record) {
    MessageDictionary d;
    d.Set(0, Any(true));
    for (const auto& [key, value] : record)
        if (key >= 11 && key <= 40 && key != 36) d.Set(static_cast<uint8_t>(key - 10), value);
    return d;
}
}  // namespace

// A round kept while its bonus game was owed comes back with the bonus: its cards' balls and round
// wins as text, its total, and the payout still to come once, at the bonus game's end.
TEST(BirroletServer, ARoundRecordedMidBonusIsRestoredWithItsBonusAndPaysOnce) {
    Table t(10000000, 9);
    t.Command(0);
    ASSERT_TRUE(t.PlayUntil([&] { return t.BonusPending(); }, 20000));
    const MessageDictionary play = *t.Last(2);
    const auto ids = *PacketReader::Int32Array(play, 28);
    const auto balls = *PacketReader::Int32Array(play, 30);
    const auto wins = *PacketReader::Int32Array(play, 29);
    int64_t raw = 0;
    for (int32_t w : wins) raw += w;
    t.server->RecoverWriteToFile();
    ASSERT_FALSE(t.records.empty());
    const MessageDictionary record = t.records.back();

    Table back(t.credit, 77);
    back.server->RecoverReadFile(ReadBack(record));
    back.server->NeedRecover();
    back.Command(0);
    ASSERT_EQ(back.LastKind(), 0);
    const MessageDictionary& recover = back.replies.back();
    EXPECT_EQ(PacketReader::Int32(recover, 11), static_cast<int32_t>(RecoverType::DealingBall));
    EXPECT_EQ(PacketReader::Bool(recover, 61), true);
    EXPECT_EQ(PacketReader::Int32(recover, 65), raw / 100);
    const auto* texts = recover.Find(62)->TryAs<std::vector<std::string>>();
    ASSERT_NE(texts, nullptr);
    const std::string& first = (*texts)[static_cast<size_t>(ids[0])];
    EXPECT_EQ(std::count(first.begin(), first.end(), '_'), 279);
    EXPECT_EQ(first.substr(0, first.find('_')), std::to_string(balls[0]));
    EXPECT_EQ(PacketReader::Int32Array(recover, 24), PacketReader::Int32Array(play, 13));

    const int32_t won = back.server->AllWon();
    const int64_t before = back.credit;
    back.Command(24);
    EXPECT_EQ(back.Count(4), 1);
    EXPECT_EQ(back.credit, before + won + raw / 100);
    back.Command(11);
    EXPECT_EQ(back.Count(4), 1);
}

namespace {
// The bonus record as a host keeps it: its four entries as written.
MessageDictionary BonusBack(const MessageDictionary& record) {
    MessageDictionary d;
    for (const auto& [key, value] : record)
        if (key >= 11 && key <= 14) d.Set(key, value);
    return d;
}
const MessageDictionary* LastRecord(const std::vector<MessageDictionary>& records, uint8_t marker) {
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->ContainsKey(marker)) return &*it;
    return nullptr;
}
int64_t RawSum(const std::vector<int32_t>& wins) {
    int64_t raw = 0;
    for (int32_t w : wins) raw += w;
    return raw;
}
// A table whose seeded round has won a bonus game, played into it as far as `rounds` rounds of the
// first card, its base game ended first or not.
struct InBonus {
    Table t{10000000, 9};
    std::vector<int32_t> wins;
    InBonus(bool endBaseGameFirst, int32_t rounds) {
        t.Command(0);
        if (!t.PlayUntil([&] { return t.BonusPending(); }, 20000)) return;
        wins = *PacketReader::Int32Array(*t.Last(2), 29);
        if (endBaseGameFirst) t.Command(13);
        t.Command(23);
        for (int32_t round = 1; round <= rounds; ++round)
            t.Command(
                25,
                {{8, Any(std::vector<int32_t>(30, 0))}, {9, Any(round)}, {10, Any(int32_t{0})}, {11, Any(int32_t{0})}});
    }
};
}  // namespace

// Once the client has gone into the bonus game the round is recorded at that stage; a server
// restored from that record and the bonus game's progress answers the client's init with the bonus
// game, tells it the round it had reached, and pays the round and the bonus once at its end, as
// the server that was left would have. Whether the base game was ended first makes no difference.
TEST(BirroletServer, ARoundLeftInItsBonusGameResumesAtTheRoundReachedAndPaysOnce) {
    for (const bool endedFirst : {false, true}) {
        SCOPED_TRACE(endedFirst ? "base game ended first" : "straight from the deal");
        InBonus left(endedFirst, 3);
        ASSERT_FALSE(left.wins.empty());
        const MessageDictionary* round = LastRecord(left.t.records, 8);
        const MessageDictionary* bonus = LastRecord(left.t.records, 9);
        ASSERT_TRUE(round && bonus);
        EXPECT_EQ(PacketReader::Int32(*round, 11), static_cast<int32_t>(RecoverType::BonusGame));

        Table back(left.t.credit, 77);
        back.server->RecoverReadFile(ReadBack(*round));
        back.server->RecoverReadFileBonusGame(BonusBack(*bonus));
        back.server->NeedRecover();
        back.Command(0);
        ASSERT_EQ(back.LastKind(), 0);
        EXPECT_EQ(PacketReader::Int32(back.replies.back(), 11), static_cast<int32_t>(RecoverType::BonusGame));
        EXPECT_EQ(PacketReader::Bool(back.replies.back(), 61), true);
        back.Command(26);
        ASSERT_EQ(back.LastKind(), 55);
        EXPECT_EQ(PacketReader::Bool(back.replies.back(), 11), true);
        EXPECT_EQ(PacketReader::Int32(back.replies.back(), 14), 3);
        EXPECT_EQ(PacketReader::Int32(back.replies.back(), 12), 0);
        // No extra ball is sold to a round whose base game is over.
        back.BuyExtraBall();
        EXPECT_EQ(back.LastKind(), kRefused);

        EXPECT_EQ(back.server->AllWon(), left.t.server->AllWon());
        const int64_t before = back.credit;
        back.Command(24);
        EXPECT_EQ(back.Count(4), 1);
        EXPECT_EQ(back.credit, before + left.t.server->AllWon() + RawSum(left.wins) / 100);
        back.Command(11);
        back.Command(24);
        EXPECT_EQ(back.Count(4), 1);
        // The round is over: its record no longer asks for a recovery.
        EXPECT_EQ(PacketReader::Int32(*LastRecord(back.records, 8), 11), static_cast<int32_t>(RecoverType::GameEnd));
    }
}

// A bonus record that is malformed or out of range is refused with an error and changes nothing:
// the bonus game starts again from its first card, and its win is still paid whole, once.
TEST(BirroletServer, AMalformedBonusRecordIsRefusedAndTheBonusGameStartsAgainWithItsWinWhole) {
    InBonus left(false, 2);
    ASSERT_FALSE(left.wins.empty());
    const MessageDictionary round = *LastRecord(left.t.records, 8);
    const MessageDictionary good = BonusBack(*LastRecord(left.t.records, 9));
    const auto with = [&](uint8_t key, std::optional<Any> value) {
        MessageDictionary d = good;
        if (value)
            d.Set(key, *value);
        else
            d.Remove(key);
        return d;
    };
    const struct {
        const char* name;
        MessageDictionary record;
    } cases[] = {
        {"round past the eighth", with(11, Any(int32_t{9}))},     {"round below zero", with(11, Any(int32_t{-1}))},
        {"round as text", with(11, Any(std::string("2")))},       {"round missing", with(11, std::nullopt)},
        {"card index past the cards", with(13, Any(int32_t{4}))}, {"won negative", with(14, Any(int32_t{-5}))},
        {"ball positions no list", with(12, Any(int32_t{0}))},    {"empty", MessageDictionary{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table back(left.t.credit, 77);
        back.server->RecoverReadFile(ReadBack(round));
        engine::LogCapture log;
        back.server->RecoverReadFileBonusGame(c.record);
        EXPECT_TRUE(log.Contains("bonus record refused", engine::LogLevel::Error));
        back.server->NeedRecover();
        back.Command(0);
        ASSERT_EQ(back.LastKind(), 0);
        back.Command(26);
        ASSERT_EQ(back.LastKind(), 55);
        EXPECT_EQ(PacketReader::Bool(back.replies.back(), 11), false) << "started again";
        const int64_t before = back.credit;
        back.Command(24);
        EXPECT_EQ(back.Count(4), 1);
        EXPECT_EQ(back.credit, before + left.t.server->AllWon() + RawSum(left.wins) / 100);
    }
}
