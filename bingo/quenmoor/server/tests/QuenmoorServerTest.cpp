/*
 * Plays the host's part in-process and checks the server's replies, money movements and refusals.
 * A harness owns the server, settles money requests while they are being raised and keeps the
 * client replies in order, so a test sends a command and can read its outcome at once. Seeded
 * deals make the rounds repeatable. Tests that need a rarer event, such as a wild ball, a win or a
 * bonus game, play rounds in a bounded loop until it comes, and a round has to be closed before
 * the next play is taken. Money checks compare the credit and the list of money events before and
 * after a command.
 */
#include "bingo/base/PacketReader.h"
#include "bingo/common/tests/InProcessHost.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/math/SeededRng.h"
#include "bingo/quenmoor/server/Quenmoor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>

using engine::Any;
using Tormelis::Quenmoor::Quenmoor;

namespace {

// The server with the host's money handshake played in-process: stakes are debited (or refused
// with -1 when short) and answered inside the raising, wins credited and handed back.
struct ServerHarness {
    std::unique_ptr<Quenmoor> server;
    int64_t credit;
    std::vector<MessageDictionary> replies;
    std::vector<std::pair<int32_t, int64_t>> money;  // code, amount
    Tormelis::SendDataEventHandler handler;

    // Only the starting credit and the seed vary between harnesses built this way, so a test's
    // rounds follow from its seed and the commands it sends.
    explicit ServerHarness(int64_t startCredit, uint64_t seed = 1)
        : ServerHarness(startCredit,
                        std::make_unique<Quenmoor>(1, 3, 90, 90.0, -1, 1, 100, 200,
                                                   std::make_unique<MathDLL_QLV003::Rng::SeededRng>(seed))) {}
    ServerHarness(int64_t startCredit, std::unique_ptr<Quenmoor> game) : server(std::move(game)), credit(startCredit) {
        // The handler captures this, so a harness has to stay where it was built. It is attached
        // before the credit is set, so that anything raised from then on is recorded.
        handler = [this](Tormelis::TormelisGameBase*, Tormelis::SendDataEventArgs& e) { OnEvent(e.dic_Paramater()); };
        server->SendDataToClient.Add(handler);
        server->InitCreditFromDB(credit);
    }

    void OnEvent(const MessageDictionary& d) {
        // Key 7 marks a money request. It goes to the money list and not to replies, so LastKind()
        // still names the last client reply after a stake or a payout.
        if (d.ContainsKey(7)) {
            const int32_t code = *PacketReader::Int32(d, 7);
            const int64_t amount = *PacketReader::Integer(d, 12);
            // Recorded before it is answered: should the answer make the server raise another
            // event inside this call, the list still keeps the order of raising.
            money.emplace_back(code, amount);
            bingotest::AnswerMoney(*server, credit, code, amount, d);
            return;
        }
        // A client reply carries its kind under key 10, which LastKind() reads without a check. A
        // message with key 9 is therefore kept only if it has key 10 as well, and one with key 8
        // is dropped in either case.
        if (d.ContainsKey(8) || (d.ContainsKey(9) && !d.ContainsKey(10))) return;  // records stay with the host
        replies.push_back(d);
    }

    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args = {}) {
        bingotest::SendCommand(*server, command, args);
    }
    void Play(int32_t bet = 1, std::vector<bool> picks = {true, true, true, true}) {
        // Counted from the flags, so the two fields agree: {true, false, false, false} sends a
        // count of 1. The count must be taken before picks is moved into the request.
        const auto cards = static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
        Command(2, {{8, Any(bet)}, {9, Any(cards)}, {10, Any(std::move(picks))}});
    }
    // Buys the next extra ball at the next free position; answers a wild ball with the lowest
    // ball left.
    void BuyExtraBall(std::vector<int32_t>& slots, int32_t position) {
        // The request carries the positions of the whole round, so the caller keeps one vector per
        // round and clears it for the next. With index 0, position 30 goes into slot 0; the next
        // purchase fills slot 1. After a refusal the index has not moved, and the following call
        // overwrites the same slot.
        slots[static_cast<size_t>(server->CurrentExtraBallIdx())] = position;
        Command(3, {{8, Any(slots)}});
        if (LastKind() == 16) {
            // The lambda returns the pool by value, so the search for the lowest ball runs on a
            // copy outside the math.
            auto pool = server->WithMath([](auto& math) { return math.GetRemainBall(); });
            Command(9, {{8, Any(*std::min_element(pool.begin(), pool.end()))}});
        }
    }
    // Plays rounds (each closed by game end) until a play offers extra balls.
    void PlayUntilOffered(std::vector<bool> picks = {true, true, true, true}) {
        for (int round = 0; round < 200; ++round) {
            Play(1, picks);
            // On success the round is left open, so that the caller can buy from its offer.
            if (server->WithMath([](auto& math) { return math.SpinResult().HasExtraBall; })) return;
            EndRound();
        }
        // FAIL() needs a function that returns void and leaves only this helper; the calling test
        // runs on with the failure recorded.
        FAIL() << "no play offered extra balls";
    }
    // Game end, and the bonus game's end when one is owed: the next play is taken only then.
    void EndRound() {
        // The order matters: the bonus game is asked about after game end, and command 24 is
        // refused as out of order when no bonus is owed.
        Command(13);
        if (server->bHasBonusGame()) Command(24);
    }
    int32_t LastKind() const { return replies.empty() ? -1 : *PacketReader::Int32(replies.back(), 10); }
    const MessageDictionary* Last(int32_t kind) const {
        // Searches from the newest reply back. The pointer refers to an element of replies, so
        // read it before the next command, which may add a reply and move the elements.
        for (auto it = replies.rbegin(); it != replies.rend(); ++it)
            if (PacketReader::Int32(*it, 10) == kind) return &*it;
        return nullptr;
    }
    // The tests use code 1 for a stake and code 4 for a payout.
    int Count(int32_t code) const {
        return static_cast<int>(
            std::count_if(money.begin(), money.end(), [&](const auto& m) { return m.first == code; }));
    }
};

// "key:type" for every entry in order, type as the wire names it.
std::string Shape(const MessageDictionary& d) {
    std::string shape;
    for (const auto& [key, value] : d)
        shape += std::to_string(key) + ":" + std::string(DictionaryConvert::TypeTag(value)) + " ";
    return shape;
}

}  // namespace

TEST(QuenmoorServer, EveryReplyKindKeepsItsKeyOrderAndValueTypes) {
    // Money and credit cross as unsigned 64-bit values, wins and prices as signed 64-bit ones.
    const std::string I = "System.Int32", B = "System.Boolean", L = "System.Int64", U = "System.UInt64",
                      IA = "System.Int32[]", BY = "System.Byte[]";
    auto shape = [](std::initializer_list<std::pair<int, std::string>> keys) {
        std::string s;
        for (const auto& [k, t] : keys) s += std::to_string(k) + ":" + t + " ";
        return s;
    };
    // Key order is part of the check and is not numeric: in kind 2, keys 11 and 12 come after 23.
    // Each entry starts with the kind under key 10 and ends with key 1.
    std::map<int32_t, std::string> expected{
        {18, shape({{10, I}, {11, U}, {12, U}, {13, BY}, {14, I}, {1, L}})},
        {1, shape({{10, I}, {11, BY}, {12, I}, {1, L}})},
        {2, shape({{10, I},
                   {13, IA},
                   {14, L},
                   {15, L},
                   {16, L},
                   {17, L},
                   {18, L},
                   {19, L},
                   {20, L},
                   {21, IA},
                   {22, I},
                   {23, B},
                   {11, U},
                   {12, U},
                   {24, B},
                   {33, BY},
                   {26, I},
                   {27, B},
                   {1, L}})},
        {3, shape({{10, I},
                   {15, B},
                   {13, L},
                   {14, B},
                   {16, I},
                   {20, L},
                   {21, L},
                   {22, L},
                   {23, L},
                   {24, L},
                   {25, L},
                   {17, I},
                   {18, I},
                   {19, I},
                   {11, U},
                   {12, U},
                   {26, I},
                   {30, B},
                   {1, L}})},
        {16, shape({{10, I}, {13, B}, {11, U}, {12, U}, {14, I}, {1, L}})},
        {9, shape({{10, I},
                   {11, L},
                   {12, B},
                   {13, L},
                   {14, L},
                   {15, L},
                   {16, L},
                   {17, L},
                   {18, L},
                   {19, I},
                   {20, B},
                   {1, L}})},
        {22, shape({{10, I}, {11, U}, {12, U}, {13, B}, {1, L}})},
        {14, shape({{10, I}, {11, U}, {12, U}, {13, IA}, {14, IA}, {1, L}})},
        {15, shape({{10, I}, {11, I}, {1, L}})},
        {23, shape({{10, I}, {11, U}, {12, U}, {13, B}, {1, L}})},
        {13, shape({{10, I}, {1, L}})},
        {55, shape({{10, I}, {11, B}, {1, L}})},
        {60, shape({{10, I}, {11, I}, {12, I}, {1, L}})},
    };
    ServerHarness h(100000, 3);
    h.Command(0);
    h.Command(1);
    // Extra balls until both an ordinary and a wild one have come.
    for (int round = 0; round < 400 && !(h.Last(3) && h.Last(9)); ++round) {
        h.Play();
        std::vector<int32_t> slots(15, 0);
        // Positions 30 to 41 are the twelve extra balls. They are requested even when the round
        // offers none; such requests are refused and the search goes on with the next round.
        for (int32_t p = 30; p < 42; ++p) h.BuyExtraBall(slots, p);
        h.Command(13);
    }
    h.Command(11);
    h.Command(14, {{8, Any(int32_t{0})}});
    h.server->ExpressCreditChange(500, false);
    h.Command(26);
    h.Command(9, {{8, Any(int32_t{1})}});  // no wild ball pending: refused
    // A server without credit adds the answer to a play whose stake is refused. Its replies are
    // appended so that one loop can check both servers; for a kind that both sent, such as the
    // init answer 18, the later one is the one compared.
    ServerHarness poor(0);
    poor.Command(0);
    poor.Play();
    h.replies.insert(h.replies.end(), poor.replies.begin(), poor.replies.end());
    for (const auto& [kind, keys] : expected) {
        const MessageDictionary* reply = h.Last(kind);
        // Fatal, because the next line dereferences the reply.
        ASSERT_NE(reply, nullptr) << "no reply of kind " << kind;
        EXPECT_EQ(Shape(*reply), keys) << "kind " << kind;
    }
    // A bonus game: its total, and its end.
    for (int round = 0; round < 3000 && !h.Last(54); ++round) {
        h.Play();
        std::vector<int32_t> slots(15, 0);
        // Buying stops as soon as a bonus is owed, and the round is then closed with 24 instead of
        // 13.
        for (int32_t p = 30; p < 42 && !h.server->bHasBonusGame(); ++p) h.BuyExtraBall(slots, p);
        h.Command(h.server->bHasBonusGame() ? 24 : 13);
    }
    ASSERT_NE(h.Last(54), nullptr);
    EXPECT_EQ(Shape(*h.Last(54)), shape({{10, I}, {11, I}, {1, L}}));
    // A bonus owed with a pick on record is answered with that record; a fresh one is not.
    for (int round = 0; round < 3000 && !h.server->bHasBonusGame(); ++round) {
        h.Play();
        std::vector<int32_t> slots(15, 0);
        for (int32_t p = 30; p < 42 && !h.server->bHasBonusGame(); ++p) h.BuyExtraBall(slots, p);
        // Only rounds without a bonus are closed here, so the loop ends with a bonus game still
        // open for the resume checks.
        if (!h.server->bHasBonusGame()) h.Command(13);
    }
    ASSERT_TRUE(h.server->bHasBonusGame());
    h.Command(26);
    EXPECT_EQ(Shape(*h.Last(55)), shape({{10, I}, {11, B}, {1, L}}));
    // 24 entries, the number of picked positions this title's client reports; only the first holds
    // a pick.
    std::vector<int32_t> picks(24, -1);
    picks[0] = 7;
    h.Command(25, {{8, Any(picks)}, {9, Any(int32_t{1})}, {10, Any(int32_t{0})}, {11, Any(int32_t{40})}});
    h.Command(26);
    // The record sent with command 25 comes back here: the picks from key 8 under key 13, and the
    // 40 from key 11 under key 15.
    const MessageDictionary* resume = h.Last(55);
    EXPECT_EQ(Shape(*resume), shape({{10, I}, {11, B}, {14, I}, {12, I}, {13, IA}, {15, I}, {1, L}}));
    EXPECT_EQ(resume->At(13).As<std::vector<int32_t>>(), picks);
    EXPECT_EQ(resume->At(15).As<int32_t>(), 40);
    h.Command(24);
    // Ending the bonus game drops the record, so the same question gets the short answer again.
    h.Command(26);
    EXPECT_EQ(Shape(*h.Last(55)), shape({{10, I}, {11, B}, {1, L}}));
    EXPECT_EQ(Shape(*h.Last(53)), shape({{10, I}, {1, L}}));
}

TEST(QuenmoorServer, TheHostsGamesDealFromTheSeededSourceWhileOneIsSet) {
    Quenmoor::Register();
    // The balls left after the first round's deal of a game the host builds.
    auto ballsLeft = [](std::optional<uint64_t> seed) {
        Quenmoor::UseSeededSource(seed);
        std::unique_ptr<Tormelis::TormelisGameBase> built =
            BingoGameServers::Create(BingoProtocol::GameType::Quenmoor, {});
        std::unique_ptr<Quenmoor> game(dynamic_cast<Quenmoor*>(built.release()));
        // ASSERT_NE cannot be used in a lambda that returns a value. The early return gives an
        // empty list, which then fails the size check of 30.
        EXPECT_NE(game, nullptr);
        if (!game) return std::vector<int32_t>();
        ServerHarness h(10000, std::move(game));
        h.Command(0);
        h.Play();
        EXPECT_EQ(h.LastKind(), 2);
        return h.server->WithMath([](auto& math) { return math.GetRemainBall(); });
    };
    const std::vector<int32_t> seven = ballsLeft(7);
    EXPECT_EQ(seven.size(), 30u);
    // The second game with seed 7 starts from the seed again and does not continue the first
    // game's sequence; otherwise the two lists would differ.
    EXPECT_EQ(ballsLeft(7), seven);
    EXPECT_NE(ballsLeft(8), seven);
    EXPECT_EQ(ballsLeft(std::nullopt).size(), 30u);  // the normal source deals too
    // The chosen source outlives the games built from it, so the test leaves none set for whatever
    // runs later in the same process.
    Quenmoor::UseSeededSource(std::nullopt);
}

TEST(QuenmoorServer, RoundWinIsPaidOnceAndNeverWipedByTheNextPlay) {
    ServerHarness h(10000, 9);
    h.Command(0);
    int32_t won = 0;
    for (int round = 0; round < 500 && won == 0; ++round) {
        h.Play();
        won = *PacketReader::Int32(*h.Last(2), 16);
        // A round without a win is closed by take-win, so that the next play is accepted; a
        // winning one stays open for the checks below.
        if (won == 0) h.Command(11);
    }
    ASSERT_GT(won, 0);
    const int64_t before = h.credit;
    const int paidBefore = h.Count(4);
    // With a bonus game waiting, take-win pays nothing yet, so the round has to be paid through
    // the end of the bonus game.
    if (h.server->bHasBonusGame())
        h.Command(24);
    else
        h.Command(11);
    h.Command(11);  // a second take-win pays nothing
    EXPECT_EQ(h.Count(4), paidBefore + 1);
    // At least, not exactly: if the round had a bonus game, its win is in the same payout.
    EXPECT_GE(h.credit, before + won);

    // A play before the win is taken is refused: nothing is staked and the win waits for the
    // round's end, which pays it.
    for (int round = 0; round < 500; ++round) {
        h.Play();
        // Only a win without a bonus game will do, because the payout is compared with the pending
        // amount exactly.
        if (*PacketReader::Int32(*h.Last(2), 16) > 0 && !h.server->bHasBonusGame()) break;
        h.Command(h.server->bHasBonusGame() ? 24 : 11);
    }
    const int32_t pending = *PacketReader::Int32(*h.Last(2), 16);
    ASSERT_GT(pending, 0);
    const size_t moneyBefore = h.money.size();
    h.Play();
    EXPECT_EQ(h.money.size(), moneyBefore);
    h.Command(11);
    // If moneyBefore is 10, entry 10 must be the payout and entry 11 the stake of the next play.
    // The refused play in between must have added nothing.
    ASSERT_EQ(h.money.size(), moneyBefore + 1);
    EXPECT_EQ(h.money[moneyBefore].first, 4);
    EXPECT_EQ(h.money[moneyBefore].second, pending);
    h.Play();
    ASSERT_EQ(h.money.size(), moneyBefore + 2);
    EXPECT_EQ(h.money[moneyBefore + 1].first, 1);
}

TEST(QuenmoorServer, CommandsOutOfOrderOrOutOfRangeAreRefusedAndChangeNothing) {
    ServerHarness h(10000, 4);
    h.Command(0);
    // A refusal repeats the command's number under key 11 and gives the reason under key 12; these
    // are compared with the last two fields.
    struct Case {
        const char* what;
        std::function<void()> send;
        int32_t command, reason;
    };
    using R = Quenmoor::Refusal;
    std::vector<int32_t> slots(15, 30);
    // All cases run on one server in turn, so each also relies on the ones before it having
    // changed nothing. None of them may start a round, or the out-of-order cases would no longer
    // hold.
    const Case beforePlay[] = {
        {"extra ball before a play",
         [&] {
             h.Command(3, {{8, Any(slots)}});
         },
         3, static_cast<int32_t>(R::OutOfOrder)},
        {"wild choice with none pending",
         [&] {
             h.Command(9, {{8, Any(int32_t{5})}});
         },
         9, static_cast<int32_t>(R::OutOfOrder)},
        {"game end before a play", [&] { h.Command(13); }, 13, static_cast<int32_t>(R::OutOfOrder)},
        {"end bonus game without one", [&] { h.Command(24); }, 24, static_cast<int32_t>(R::OutOfOrder)},
        {"denomination 7",
         [&] {
             h.Command(14, {{8, Any(int32_t{7})}});
         },
         14, static_cast<int32_t>(R::BadRequest)},
        {"denomination as text",
         [&] {
             // The text spells a denomination that is accepted as a number, so the refusal is
             // about the type and not the value.
             h.Command(14, {{8, Any(std::string("0"))}});
         },
         14, static_cast<int32_t>(R::BadRequest)},
        {"bet 0", [&] { h.Play(0); }, 2, static_cast<int32_t>(R::BadRequest)},
        {"bet above the limit", [&] { h.Play(Quenmoor::kMaxBet + 1); }, 2, static_cast<int32_t>(R::BadRequest)},
        {"count and cards disagree",
         [&] {
             h.Command(
                 2,
                 {{8, Any(int32_t{1})}, {9, Any(int32_t{4})}, {10, Any(std::vector<bool>{true, false, false, false})}});
         },
         2, static_cast<int32_t>(R::BadRequest)},
        {"no cards named",
         [&] {
             h.Command(2, {{8, Any(int32_t{1})}, {9, Any(int32_t{4})}});
         },
         2, static_cast<int32_t>(R::BadRequest)},
        {"bonus card 4",
         [&] {
             h.Command(27, {{8, Any(int32_t{4})}});
         },
         27, static_cast<int32_t>(R::BadRequest)},
        {"add credit", [&] { h.Command(10); }, 10, static_cast<int32_t>(R::NotSupported)},
    };
    for (const Case& c : beforePlay) {
        // Taken anew for each case, just before its command is sent.
        const int64_t credit = h.credit;
        const size_t money = h.money.size();
        c.send();
        ASSERT_EQ(h.LastKind(), Quenmoor::kRequestRefused) << c.what;
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 11), c.command) << c.what;
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 12), c.reason) << c.what;
        EXPECT_EQ(h.credit, credit) << c.what;
        EXPECT_EQ(h.money.size(), money) << c.what;
    }

    // After a play that offers extra balls: a position used twice, a thirteenth ball and a wild
    // number outside the pool.
    h.PlayUntilOffered();
    std::vector<int32_t> buy(15, 0);
    h.BuyExtraBall(buy, 30);
    // The index is 1 after the first purchase, so position 30 now stands in slots 0 and 1.
    buy[static_cast<size_t>(h.server->CurrentExtraBallIdx())] = 30;
    h.Command(3, {{8, Any(buy)}});
    EXPECT_EQ(h.LastKind(), Quenmoor::kRequestRefused);
    // The refusal left the index at 1, so 31 replaces the repeated 30. Positions 31 to 41 are
    // eleven more balls, which makes twelve with the first.
    for (int32_t p = 31; p < 42; ++p) h.BuyExtraBall(buy, p);
    ASSERT_EQ(h.server->CurrentExtraBallIdx(), 12);
    h.Command(3, {{8, Any(std::vector<int32_t>(15, 41))}});
    EXPECT_EQ(h.LastKind(), Quenmoor::kRequestRefused);
    EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 12), static_cast<int32_t>(R::NoOffer));
    h.Command(13);
    EXPECT_EQ(h.LastKind(), 14);
    EXPECT_TRUE(PacketReader::Int32Array(*h.Last(14), 13)->empty());  // all twelve bought: nothing to reveal

    // A wild ball waits for a number in the pool; a drawn one is refused and the wait goes on.
    for (int round = 0; round < 400; ++round) {
        h.Play();
        std::vector<int32_t> s(15, 0);
        bool wild = false;
        for (int32_t p = 30; p < 42 && !wild; ++p) {
            s[static_cast<size_t>(h.server->CurrentExtraBallIdx())] = p;
            // Sent directly, because BuyExtraBall() would answer the wild ball itself and leave
            // nothing pending.
            h.Command(3, {{8, Any(s)}});
            wild = h.LastKind() == 16;
        }
        if (!wild) {
            h.Command(13);
            continue;
        }
        // A ball from the deal has already left the pool, yet it is a valid number. It is refused
        // as NotInPool, whereas 0 below is refused as a bad request.
        const int32_t dealt = h.server->WithMath([](auto& math) { return math.SpinResult().vec_iDealingBall.front(); });
        h.Command(9, {{8, Any(dealt)}});
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 12), static_cast<int32_t>(R::NotInPool));
        h.Command(9, {{8, Any(int32_t{0})}});
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 12), static_cast<int32_t>(R::BadRequest));
        // A pending wild ball blocks a new play too.
        h.Play();
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 12), static_cast<int32_t>(R::OutOfOrder));
        auto pool = h.server->WithMath([](auto& math) { return math.GetRemainBall(); });
        // Read only after the refusals, so accepting this number also shows that they did not end
        // the wait.
        h.Command(9, {{8, Any(pool.front())}});
        EXPECT_EQ(h.LastKind(), 9);
        return;
    }
    FAIL() << "no wild ball came";
}

TEST(QuenmoorServer, ExtraBallsAreSoldOnlyWithinTheRoundsOffer) {
    using R = Quenmoor::Refusal;
    auto cardFull = [](ServerHarness& h, size_t card) {
        return h.server->WithMath([card](auto& math) {
            const auto& won = math.vec_cCards()[card].vec_iWonPatternID();
            // Pattern 15 is the one the title's rules name as its bingo pattern: the card is full.
            return std::find(won.begin(), won.end(), 15) != won.end();
        });
    };
    struct Case {
        const char* what;
        // Plays until the round has no offer left; false when none such came.
        std::function<bool(ServerHarness&, std::vector<int32_t>&)> reach;
    };
    const Case cases[] = {
        {"the play's answer offered none",
         [](ServerHarness& h, std::vector<int32_t>&) {
             for (int round = 0; round < 200; ++round) {
                 h.Play();
                 // The round is left open without an offer, so the later refusal cannot come from
                 // a missing play.
                 if (!h.server->WithMath([](auto& math) { return math.SpinResult().HasExtraBall; })) return true;
                 h.EndRound();
             }
             return false;
         }},
        {"the one card in play is full",
         [&](ServerHarness& h, std::vector<int32_t>& slots) {
             for (int round = 0; round < 5000; ++round) {
                 h.PlayUntilOffered({true, false, false, false});
                 std::fill(slots.begin(), slots.end(), 0);
                 // Stops at position 40, so at most eleven balls are bought and position 41 stays
                 // free. The later refusal then comes from the full card, not from a used position
                 // or a used-up offer.
                 for (int32_t p = 30; p < 41 && !cardFull(h, 0); ++p) h.BuyExtraBall(slots, p);
                 if (cardFull(h, 0) && h.server->CurrentExtraBallIdx() < 12) return true;
                 h.EndRound();
             }
             return false;
         }},
    };
    for (const Case& c : cases) {
        // Each case gets its own server, with credit large enough for thousands of rounds, so that
        // a refusal cannot be put down to lack of money.
        ServerHarness h(10000000, 5);
        h.Command(0);
        std::vector<int32_t> slots(15, 0);
        ASSERT_TRUE(c.reach(h, slots)) << c.what;
        const int64_t credit = h.credit;
        const size_t money = h.money.size();
        const int32_t bought = h.server->CurrentExtraBallIdx();
        // Position 41 is unused in both cases, which leaves the missing offer as the reason to
        // refuse.
        slots[static_cast<size_t>(bought)] = 41;
        h.Command(3, {{8, Any(slots)}});
        ASSERT_EQ(h.LastKind(), Quenmoor::kRequestRefused) << c.what;
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 11), 3) << c.what;
        EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 12), static_cast<int32_t>(R::NoOffer)) << c.what;
        h.Command(12);  // nor on loan
        EXPECT_EQ(h.LastKind(), Quenmoor::kRequestRefused) << c.what;
        EXPECT_EQ(h.money.size(), money) << c.what;
        EXPECT_EQ(h.credit, credit) << c.what;
        EXPECT_EQ(h.server->CurrentExtraBallIdx(), bought) << c.what;
        h.Command(13);  // the round still closes
        EXPECT_EQ(h.LastKind(), 14) << c.what;
    }
}

// Credit is money over the denomination (1 here): whole, also past what 32 bits hold and past what
// single precision holds exactly, in the init answer, a credit change and a play's answer.
TEST(QuenmoorServer, CreditBeyond32BitsIsReportedWhole) {
    // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold. 2147483584
    // still fits a signed 32-bit value but not single precision, whose steps there are 128 wide.
    // 2^32 + 7 would shrink to 7 if it were cut to 32 bits.
    for (const int64_t money : {int64_t{1000}, int64_t{16777217}, int64_t{2147483584}, int64_t{2147483648} + 5,
                                int64_t{4294967296} + 7, int64_t{5000000000000} + 3}) {
        // Names the amount in a failure message, since the same checks run for each one.
        SCOPED_TRACE(money);
        ServerHarness h(money);
        h.Command(0);
        ASSERT_EQ(h.LastKind(), 18);
        EXPECT_EQ(PacketReader::Integer(h.replies.back(), 12), money);
        EXPECT_EQ(PacketReader::Integer(h.replies.back(), 11), money);
        h.server->ExpressCreditChange(money, false);
        ASSERT_EQ(h.LastKind(), 23);
        EXPECT_EQ(PacketReader::Integer(h.replies.back(), 11), money);
        EXPECT_EQ(PacketReader::Integer(h.replies.back(), 12), money);
        h.Play();
        ASSERT_EQ(h.LastKind(), 2);
        // A bet of 1 on four cards stakes 4, so 1000 becomes 996.
        EXPECT_EQ(PacketReader::Integer(h.replies.back(), 11), money - 4);
        EXPECT_EQ(PacketReader::Integer(h.replies.back(), 12), money - 4);
    }
}

TEST(QuenmoorServer, BonusGameHoldsThePayoutUntilItEndsThenPaysRoundAndBonusOnce) {
    ServerHarness h(1000000, 21);
    h.Command(0);
    // Each round without a bonus is closed with 13. The loop leaves the first bonus it meets open,
    // with its round still unpaid.
    for (int round = 0; round < 3000 && !h.server->bHasBonusGame(); ++round) {
        h.Play();
        std::vector<int32_t> slots(15, 0);
        for (int32_t p = 30; p < 42 && !h.server->bHasBonusGame(); ++p) h.BuyExtraBall(slots, p);
        if (!h.server->bHasBonusGame()) h.Command(13);
    }
    ASSERT_TRUE(h.server->bHasBonusGame());
    // The bonus total is announced while the game is still waiting, so the payout can be worked
    // out in advance. Both amounts are copied now, before later replies can move the one that
    // total points to.
    const MessageDictionary* total = h.Last(54);
    ASSERT_NE(total, nullptr);
    const int32_t bonus = *PacketReader::Int32(*total, 11);
    const int32_t won = h.server->AllWon();
    const int64_t credit = h.credit;
    const int paid = h.Count(4);

    h.Command(11);  // take-win while the bonus game waits: no payout yet
    EXPECT_EQ(h.LastKind(), 22);
    EXPECT_EQ(h.Count(4), paid);
    EXPECT_EQ(h.credit, credit);

    h.Command(24);  // the bonus game ends: round and bonus are paid together, once
    EXPECT_EQ(h.Count(4), paid + 1);
    // A round win of 200 with a bonus of 300 must arrive as one entry of 500, not as two.
    EXPECT_EQ(h.money.back().second, won + bonus);
    EXPECT_EQ(h.credit, credit + won + bonus);
    ASSERT_GE(h.replies.size(), 2u);
    // The end of the bonus game is answered first and the credit second, so the credit sent
    // already includes the payout.
    EXPECT_EQ(*PacketReader::Int32(h.replies[h.replies.size() - 2], 10), 53);
    EXPECT_EQ(h.LastKind(), 22);
    EXPECT_EQ(*PacketReader::Int32(h.replies.back(), 11), static_cast<int32_t>(h.credit));
    // Repeating either command must pay nothing, as the win was settled above.
    h.Command(11);
    h.Command(24);
    EXPECT_EQ(h.Count(4), paid + 1);
    EXPECT_EQ(h.credit, credit + won + bonus);
}
