// Every title's game server held to the same wire rules, played over the real host on loop-back:
// a row per title, and each rule a test over all rows. A title that breaks a rule fails its row.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/tests/ServerOverHost.h"
#include "bingo/fennick/server/Fennick.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/ProcessPacket.h"
#include "bingo/host/tests/HostTestSupport.h"
#include "bingo/mirazel/server/Mirazel.h"
#include "bingo/net/KorvaneHeader.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/runtime/Settings.h"
#include "tools/ProgramParts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using engine::Any;
using hosttest::GameType;

namespace {

struct TitleRow {
    const char* name;
    GameType type;
    void (*registerServer)();
    void (*useSeed)(std::optional<uint64_t>);
    int32_t maxBet;
    int32_t extraBalls;
    // A seed whose first rounds trigger a bonus game; 0 for a title without one.
    uint64_t bonusSeed;
    // Cards in the set (a play's picks), the highest ball number and the most cards a play takes.
    int32_t cardSet = 4;
    int32_t balls = 60;
    int32_t inPlay = 4;
    // The balls an extra or wild ball can still be, as the title's math holds them; none when they
    // are every number not yet drawn.
    std::vector<int32_t> (*remain)(Tormelis::TormelisGameBase*) = nullptr;
};

template <class Server>
std::vector<int32_t> RemainOf(Tormelis::TormelisGameBase* game) {
    std::vector<int32_t> pool = dynamic_cast<Server&>(*game).WithMath([](auto& math) { return math.GetRemainBall(); });
    std::sort(pool.begin(), pool.end());
    return pool;
}

const TitleRow kTitles[] = {
    {"Quenmoor", GameType::Quenmoor, &Tormelis::Quenmoor::Quenmoor::Register,
     &Tormelis::Quenmoor::Quenmoor::UseSeededSource, Tormelis::Quenmoor::Quenmoor::kMaxBet,
     Tormelis::Quenmoor::Quenmoor::kExtraBalls, 20261227},
    {"Birrolet", GameType::Birrolet, &Tormelis::Birrolet::Birrolet::Register,
     &Tormelis::Birrolet::Birrolet::UseSeededSource, Tormelis::Birrolet::Birrolet::kMaxBet,
     Tormelis::Birrolet::Birrolet::kExtraBalls, 18853},
    {"Halvane", GameType::Halvane, &Tormelis::Halvane::Halvane::Register, &Tormelis::Halvane::Halvane::UseSeededSource,
     Tormelis::Halvane::Halvane::kMaxBet, Tormelis::Halvane::Halvane::kExtraBalls, 17},
    {"Tovenar", GameType::Tovenar, &Tormelis::Tovenar::Tovenar::Register, &Tormelis::Tovenar::Tovenar::UseSeededSource,
     Tormelis::Tovenar::Tovenar::kMaxBet, Tormelis::Tovenar::Tovenar::kExtraBalls, 0,
     Tormelis::Tovenar::Tovenar::kCardCount, Tormelis::Tovenar::Tovenar::kBallCount,
     Tormelis::Tovenar::Tovenar::kMaxCardsInPlay},
    {"Mirazel", GameType::Mirazel, &Tormelis::Mirazel::Mirazel::Register, &Tormelis::Mirazel::Mirazel::UseSeededSource,
     Tormelis::Mirazel::Mirazel::kMaxBet, Tormelis::Mirazel::Mirazel::kExtraBalls, 0,
     Tormelis::Mirazel::Mirazel::kCardCount, Tormelis::Mirazel::Mirazel::kBallCount,
     Tormelis::Mirazel::Mirazel::kMaxCardsInPlay},
    {"Fennick", GameType::Fennick, &Tormelis::Fennick::Fennick::Register, &Tormelis::Fennick::Fennick::UseSeededSource,
     Tormelis::Fennick::Fennick::kMaxBet, Tormelis::Fennick::Fennick::kExtraBalls, 0,
     Tormelis::Fennick::Fennick::kCardCount, Tormelis::Fennick::Fennick::kBallCount,
     Tormelis::Fennick::Fennick::kMaxCardsInPlay, &RemainOf<Tormelis::Fennick::Fennick>},
};

constexpr int32_t kRefused = bingotest::ServerOverHost::kRefused;
constexpr int32_t kInsufficient = bingotest::ServerOverHost::kInsufficient;

// The client's side as the wire sees it, with the raw envelope at hand for broken frames.
class RawModel : public hosttest::TitleModel {
public:
    using TitleModel::TitleModel;
    void SendEnvelope(std::span<const uint8_t> envelope) { m_clsKorvaneClient->SendEnvelope(envelope); }
    // A game request of exactly these entries (and the player id).
    void SendRequest(const std::vector<std::pair<uint8_t, Any>>& entries) {
        MessageDictionary d;
        d.Set(104, Any(m_iPlayerID));
        for (const auto& [key, value] : entries) d.Set(key, value);
        Send(KorvaneMessage::OpGameRequest, d);
    }
};

class ServerRules : public bingotest::ServerOverHost, public ::testing::WithParamInterface<TitleRow> {
protected:
    void SetUp() override {
        ServerOverHost::SetUp();
        GetParam().useSeed(17);
        GetParam().registerServer();
    }
    void TearDown() override {
        GetParam().useSeed(std::nullopt);
        ServerOverHost::TearDown();
        BingoGameServers::Unregister(GetParam().type);
    }

    void Open(int64_t credit) {
        host->SetGame(
            GetParam().type, 1, credit, 0, 1000,
            [this](int64_t v) {
                credits.push_back({v, frames});
            },
            [this](int64_t v) { rewards.push_back(v); }, [this](int64_t v) { exp.push_back(v); });
        raw = new RawModel(port);
        model.reset(raw);
        ASSERT_TRUE(model->bIsServerInital());
        ASSERT_TRUE(FramesUntil([&] { return model->Last(18) != nullptr; }));
        credit_ = credit;
    }

    // Picks of the title's card set: the most cards a play takes, or the first `n`; the rest out.
    static std::vector<bool> Picks(int32_t n = -1) {
        const int32_t picked = n < 0 ? Cards() : std::min(n, GetParam().cardSet);
        std::vector<bool> picks(static_cast<size_t>(GetParam().cardSet), false);
        std::fill_n(picks.begin(), picked, true);
        return picks;
    }
    static int32_t Cards() { return GetParam().inPlay; }
    const MessageDictionary* Play(int32_t bet = 1, std::vector<bool> picks = {}) {
        if (picks.empty()) picks = Picks();
        const auto cards = static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
        const MessageDictionary* reply =
            Ask(BingoCommand::Play, {{8, Any(bet)}, {9, Any(cards)}, {10, Any(picks)}}, {2});
        if (KindOf(reply) == 2) {
            dealt_ = *PacketReader::Int32Array(*reply, PlayReply::Balls);
            bought_ = 0;
            price_ = *PacketReader::Integer(*reply, PlayReply::ExtraBallPrice) / 100;
            if (PacketReader::Bool(*reply, PlayReply::NextExtraIsFree).value_or(false)) price_ = 0;
        }
        return reply;
    }
    std::vector<int32_t> Slots() const {
        std::vector<int32_t> slots(15, 0);
        for (int32_t i = 0; i <= bought_; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        return slots;
    }
    // Buys the next extra ball: its answer (3, 16, or a refusal).
    const MessageDictionary* Buy() { return Ask(BingoCommand::BuyExtraBall, {{8, Any(Slots())}}, {3, 16}); }
    // After a sold ball: the price of the next one, and the ball drawn.
    void Sold(const MessageDictionary& reply, uint8_t priceKey, uint8_t freeKey) {
        ++bought_;
        price_ = *PacketReader::Integer(reply, priceKey) / 100;
        if (PacketReader::Bool(reply, freeKey).value_or(false)) price_ = 0;
    }
    // The balls neither dealt nor drawn, ascending.
    std::vector<int32_t> Pool() const {
        if (GetParam().remain)
            return host->withGame([](Tormelis::TormelisGameBase* g) { return GetParam().remain(g); });
        std::vector<int32_t> pool;
        for (int32_t n = 1; n <= GetParam().balls; ++n)
            if (std::find(dealt_.begin(), dealt_.end(), n) == dealt_.end()) pool.push_back(n);
        return pool;
    }
    // Answers a waiting wild ball with the highest ball left that the title's pool holds (a title
    // may keep numbers of no card out of it: those are refused as not in the pool). The answer,
    // and the number taken.
    std::pair<const MessageDictionary*, int32_t> ChooseWild() {
        const std::vector<int32_t> pool = Pool();
        for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
            const MessageDictionary* reply = Ask(BingoCommand::SetWildBall, {{8, Any(*it)}}, {9});
            if (KindOf(reply) != kRefused) return {reply, *it};
            EXPECT_EQ(PacketReader::Int32(*reply, RefusedReply::Reason), 4) << *it;
        }
        return {nullptr, 0};
    }
    // Ends the round: game end, then the bonus game's end when one is owed. What it paid.
    int64_t EndRound() {
        const int64_t before = host->TotalCredit();
        const MessageDictionary* end = Ask(BingoCommand::GameEnd, {}, {14});
        EXPECT_EQ(KindOf(end), 14);
        if (BonusOwed()) {
            EXPECT_EQ(KindOf(Ask(BingoCommand::EndBonusGame, {}, {22})), 22);
        }
        return host->TotalCredit() - before;
    }
    int64_t HostCredit() const { return host->TotalCredit(); }
    bool BonusOwed() const {
        return host->withGame([](Tormelis::TormelisGameBase* g) { return g && g->bHasBonusGame(); });
    }

    RawModel* raw = nullptr;
    int64_t credit_ = 0;
    std::vector<int32_t> dealt_;
    int32_t bought_ = 0;
    int64_t price_ = 0;
};

std::string RowName(const ::testing::TestParamInfo<TitleRow>& info) { return info.param.name; }
void PrintTo(const TitleRow& row, std::ostream* os) { *os << row.name; }

}  // namespace

// Commands that need a round in play, sent before any: each refused, nothing charged or paid,
// and the table plays on as if they had not come.
TEST_P(ServerRules, CommandsOutOfOrderAreRefusedAndChangeNothing) {
    Open(1000);
    struct Case {
        const char* what;
        int32_t command;
        std::vector<std::pair<uint8_t, Any>> args;
    };
    std::vector<Case> cases{
        {"an extra ball", BingoCommand::BuyExtraBall, {{8, Any(std::vector<int32_t>(15, 30))}}},
        {"an extra ball on loan", BingoCommand::BuyExtraBallOnLoan, {}},
        {"a wild-ball number", BingoCommand::SetWildBall, {{8, Any(int32_t{5})}}},
        {"a game end", BingoCommand::GameEnd, {}},
    };
    if (GetParam().bonusSeed != 0) cases.push_back({"the end of a bonus game", BingoCommand::EndBonusGame, {}});
    // A take-win with nothing won pays nothing.
    EXPECT_EQ(KindOf(Ask(BingoCommand::TakeWin, {}, {22})), 22);
    EXPECT_EQ(HostCredit(), 1000);
    for (const Case& c : cases) {
        const size_t from = model->handled.size();
        std::vector<std::pair<uint8_t, Any>> entries{{PacketKey::Command, Any(c.command)}};
        entries.insert(entries.end(), c.args.begin(), c.args.end());
        raw->SendRequest(entries);
        const MessageDictionary* reply = Await(from, {kRefused});
        ASSERT_NE(reply, nullptr) << c.what;
        EXPECT_EQ(PacketReader::Int32(*reply, RefusedReply::Command), c.command) << c.what;
        EXPECT_EQ(HostCredit(), 1000) << c.what;
    }
    // A title without a bonus game ignores the bonus commands, as every command it has none for.
    if (GetParam().bonusSeed == 0) {
        const size_t from = model->handled.size();
        for (int32_t command = BingoCommand::EnterBonusGame; command <= BingoCommand::BonusRoundEnd; ++command)
            raw->SendRequest({{PacketKey::Command, Any(command)}});
        EXPECT_EQ(KindOf(Ask(BingoCommand::ChangeDenom, {{8, Any(int32_t{3})}}, {15})), 15);
        EXPECT_EQ(model->handled.size(), from + 1) << "a bonus command was answered";
    }
    ASSERT_EQ(KindOf(Play(2)), 2);
    EXPECT_EQ(HostCredit(), 1000 - 2 * Cards());
}

// Two plays sent before the first's answer: one round is dealt and charged; the second is
// refused while that round is in play.
TEST_P(ServerRules, ASecondPlayBeforeTheReplyIsRefusedAndNeverChargedTwice) {
    Open(1000);
    const size_t from = model->handled.size();
    const std::vector<bool> picks = Picks();
    model->Command(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(Cards())}, {10, Any(picks)}});
    model->Command(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(Cards())}, {10, Any(picks)}});
    ASSERT_NE(Await(from, {kRefused}), nullptr);
    int32_t plays = 0;
    for (size_t i = from; i < model->handled.size(); ++i)
        if (PacketReader::Int32(model->handled[i].packet, PacketKey::Kind) == 2) ++plays;
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(HostCredit(), 1000 - Cards());
    // Once the round has ended the next play goes through.
    EndRound();
    const int64_t before = HostCredit();
    EXPECT_EQ(KindOf(Play()), 2);
    EXPECT_EQ(HostCredit(), before - Cards());
}

// Extra balls are sold within the round's offer only, each charged exactly the price the last
// answer gave, up to the title's count; a wild ball's number is taken only while one is offered
// and only from the balls left.
TEST_P(ServerRules, ExtraBallsAreSoldWithinTheOfferAtTheirPriceAndWildNumbersComeFromThePool) {
    Open(100'000'000);
    bool sawWild = false, sawSale = false;
    for (int32_t round = 0; round < 300 && !(sawWild && sawSale); ++round) {
        ASSERT_EQ(KindOf(Play()), 2);
        while (true) {
            const int64_t before = HostCredit();
            const int64_t price = price_;
            const MessageDictionary* reply = Buy();
            const int32_t kind = KindOf(reply);
            ASSERT_NE(kind, -1);
            if (kind == kRefused) {
                EXPECT_EQ(HostCredit(), before) << "a refused ball was charged";
                break;
            }
            ASSERT_LT(bought_, GetParam().extraBalls) << "a ball beyond the title's count was sold";
            EXPECT_EQ(HostCredit(), before - price) << "ball " << bought_ + 1;
            if (kind == 16) {
                sawWild = true;
                const std::vector<int32_t> pool = Pool();
                struct Case {
                    int32_t number;
                    int32_t reason;
                };
                // A dealt ball, numbers outside the title's balls: refused; the offer stands.
                for (const Case& c : {Case{dealt_.front(), 4}, Case{0, 1}, Case{GetParam().balls + 1, 1}}) {
                    const MessageDictionary* no = Ask(BingoCommand::SetWildBall, {{8, Any(c.number)}}, {9});
                    ASSERT_EQ(KindOf(no), kRefused) << c.number;
                    EXPECT_EQ(PacketReader::Int32(*no, RefusedReply::Reason), c.reason) << c.number;
                }
                // A second purchase while the wild ball waits is refused and not charged.
                const int64_t waiting = HostCredit();
                EXPECT_EQ(KindOf(Buy()), kRefused);
                EXPECT_EQ(HostCredit(), waiting);
                const auto [yes, chosen] = ChooseWild();
                ASSERT_EQ(KindOf(yes), 9);
                EXPECT_EQ(HostCredit(), waiting) << "the wild ball's number was charged";
                dealt_.push_back(chosen);
                Sold(*yes, SetWildBallReply::ExtraBallPrice, SetWildBallReply::NextExtraIsFree);
                EXPECT_EQ(KindOf(Ask(BingoCommand::SetWildBall, {{8, Any(pool.front())}}, {9})), kRefused);
            } else {
                sawSale = true;
                dealt_.push_back(*PacketReader::Int32(*reply, BuyExtraBallReply::BallNumber));
                Sold(*reply, BuyExtraBallReply::ExtraBallPrice, BuyExtraBallReply::NextExtraIsFree);
            }
        }
        EndRound();
        const int64_t after = HostCredit();
        EXPECT_EQ(KindOf(Buy()), kRefused) << "a ball was sold after the round's end";
        EXPECT_EQ(HostCredit(), after);
    }
    EXPECT_TRUE(sawSale);
    EXPECT_TRUE(sawWild) << "no seeded round offered a wild ball";
}

// Each round's win is paid once: by game end (or the bonus game's end), and neither a take-win
// nor a second game end after it pays again. Over many rounds the credit is the opening credit
// less the stakes plus what the rounds' answers said they won.
TEST_P(ServerRules, TheRoundsWinIsPaidOnceAndTheTakeWinAddsUpToWhatTheRoundsWon) {
    Open(1'000'000);
    int64_t expected = 1'000'000;
    for (int32_t round = 0; round < 40; ++round) {
        std::vector<bool> picks = Picks();
        picks[1] = false;
        const MessageDictionary* play = Play(3, picks);
        ASSERT_EQ(KindOf(play), 2);
        expected -= 3 * (Cards() - 1);
        int64_t won = *PacketReader::Integer(*play, PlayReply::WinTotals.allWon);
        if (PacketReader::Bool(*play, PlayReply::HasBonusGame).value_or(false)) {
            const std::vector<int32_t> results = PacketReader::Int32Array(*play, PlayReply::BonusResults).value();
            for (int32_t r : results) won += r;
        }
        // The best card is one in play.
        const int32_t best = *PacketReader::Int32(*play, PlayReply::BestCard);
        EXPECT_NE(best, 1) << "the best card is a card out of play";
        if (round % 2 == 0) {
            // A take-win ends the round (or waits for the bonus game's end).
            const MessageDictionary* take = Ask(BingoCommand::TakeWin, {}, {22});
            ASSERT_EQ(KindOf(take), 22);
            if (BonusOwed()) {
                EXPECT_EQ(KindOf(Ask(BingoCommand::EndBonusGame, {}, {22})), 22);
            }
        } else {
            EndRound();
        }
        expected += won;
        EXPECT_EQ(HostCredit(), expected) << "round " << round;
        EXPECT_EQ(KindOf(Ask(BingoCommand::TakeWin, {}, {22})), 22);
        EXPECT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), kRefused);
        if (GetParam().bonusSeed != 0) {
            EXPECT_EQ(KindOf(Ask(BingoCommand::EndBonusGame, {}, {22})), kRefused);
        }
        EXPECT_EQ(HostCredit(), expected) << "round " << round << " paid twice";
    }
}

// A round that ends with a bonus game owed (by game end or by take-win) keeps its win for the
// bonus game's end: meanwhile no ball is sold, no play is taken and nothing is paid; its end pays
// the round's win and the bonus results the answers announced.
TEST_P(ServerRules, AWinOwedToABonusGameIsNeitherSkippedNorWiped) {
    if (GetParam().bonusSeed == 0) GTEST_SKIP() << GetParam().name << " has no bonus game";
    GetParam().useSeed(GetParam().bonusSeed);
    Open(100'000'000);
    for (int32_t round = 0; round < 300; ++round) {
        const MessageDictionary* reply = Play();
        ASSERT_EQ(KindOf(reply), 2);
        int64_t bonusWon = 0;
        bool bonus = PacketReader::Bool(*reply, PlayReply::HasBonusGame).value_or(false);
        if (bonus) {
            const std::vector<int32_t> results = PacketReader::Int32Array(*reply, PlayReply::BonusResults).value();
            for (int32_t r : results) bonusWon += r;
        }
        int64_t won = *PacketReader::Integer(*reply, PlayReply::WinTotals.allWon);
        while (!bonus) {
            reply = Buy();
            if (KindOf(reply) == 16) reply = Ask(BingoCommand::SetWildBall, {{8, Any(Pool().back())}}, {9});
            const int32_t kind = KindOf(reply);
            if (kind != 3 && kind != 9) break;
            const bool wild = kind == 9;
            if (wild) dealt_.push_back(Pool().back());
            Sold(*reply, wild ? SetWildBallReply::ExtraBallPrice : BuyExtraBallReply::ExtraBallPrice,
                 wild ? SetWildBallReply::NextExtraIsFree : BuyExtraBallReply::NextExtraIsFree);
            if (!wild) dealt_.push_back(*PacketReader::Int32(*reply, BuyExtraBallReply::BallNumber));
            won = *PacketReader::Integer(
                *reply, wild ? SetWildBallReply::WinTotals.allWon : BuyExtraBallReply::WinTotals.allWon);
            bonus = PacketReader::Bool(*reply, wild ? SetWildBallReply::HasBonusGame : BuyExtraBallReply::HasBonusGame)
                        .value_or(false);
            if (bonus)
                bonusWon += *PacketReader::Integer(
                    *reply, wild ? SetWildBallReply::BonusResult : BuyExtraBallReply::BonusResult);
        }
        if (!bonus) {
            EndRound();
            continue;
        }
        const int64_t owed = HostCredit();
        for (int32_t end : {BingoCommand::GameEnd, BingoCommand::TakeWin}) {
            ASSERT_NE(KindOf(Ask(end, {}, {14, 22})), kRefused);
            EXPECT_EQ(KindOf(Buy()), kRefused);
            EXPECT_EQ(KindOf(Play()), kRefused);
            EXPECT_EQ(HostCredit(), owed);
        }
        EXPECT_EQ(KindOf(Ask(BingoCommand::EndBonusGame, {}, {22})), 22);
        EXPECT_EQ(HostCredit(), owed + won + bonusWon);
        return;
    }
    FAIL() << "no seeded round triggered a bonus game";
}

// No round pays more than the most the title's math says a round can for its stake: the figure
// the title registers, which the host bounds a kept win by, and whose copy the devserver bounds a
// play record by (content/devserver/bingo/<title>.json). Rounds with every extra ball bought.
TEST_P(ServerRules, NoRoundPaysMoreThanTheMostTheTitlesMathAllows) {
    const std::optional<int64_t> most = BingoGameServers::MostWinPerBet(GetParam().type);
    ASSERT_TRUE(most.has_value());
    const std::filesystem::path file =
        engine::Settings::ContentDir() / "devserver" / "bingo" / (std::string(GetParam().name) + ".json");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const nlohmann::json published = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(published.value("gameName", std::string()), GetParam().name);
    EXPECT_EQ(published.value("mostWinPerBet", int64_t{-1}), *most) << "the devserver's copy";

    if (GetParam().bonusSeed != 0) GetParam().useSeed(GetParam().bonusSeed);
    Open(100'000'000);
    constexpr int32_t kBet = 2;
    int64_t highest = 0;
    for (int32_t round = 0; round < 120; ++round) {
        ASSERT_EQ(KindOf(Play(kBet)), 2);
        for (const MessageDictionary* sold = Buy(); KindOf(sold) == 3 || KindOf(sold) == 16; sold = Buy()) {
            if (KindOf(sold) == 16) {
                const auto [wild, chosen] = ChooseWild();
                ASSERT_EQ(KindOf(wild), 9);
                dealt_.push_back(chosen);
                Sold(*wild, SetWildBallReply::ExtraBallPrice, SetWildBallReply::NextExtraIsFree);
            } else {
                dealt_.push_back(*PacketReader::Int32(*sold, BuyExtraBallReply::BallNumber));
                Sold(*sold, BuyExtraBallReply::ExtraBallPrice, BuyExtraBallReply::NextExtraIsFree);
            }
        }
        const int64_t paid = EndRound();
        EXPECT_LE(paid, *most * kBet * Cards()) << "round " << round;
        highest = std::max(highest, paid);
    }
    EXPECT_GT(highest, 0) << "no seeded round won";
}

// The lobby's level, setting and money calls reach the server on the main thread while its
// commands run on the connection thread: every round still plays through, one lock between them.
TEST_P(ServerRules, MainThreadCallsAndConnectionThreadCommandsDoNotRace) {
    Open(100'000);
    const std::vector<bool> picks = Picks();
    for (int32_t round = 0; round < 20; ++round) {
        model->Command(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(Cards())}, {10, Any(picks)}});
        model->Command(BingoCommand::GameEnd);
        host->SetWildRange(10 + round, 20 + round);
        host->SetExtraRtp();
        host->SetPlayLevel(round);
        host->SetMoneyAbsolute(100'000);
    }
    auto count = [&](int32_t kind) {
        const std::vector<int32_t> kinds = model->Kinds();
        return std::count(kinds.begin(), kinds.end(), kind);
    };
    ASSERT_TRUE(FramesUntil([&] { return count(14) + count(kRefused) >= 20; }));
    EXPECT_EQ(count(2), count(14));
}

// Bets, card counts and denomination indexes outside their sets are refused before anything is
// charged; the edges of the sets are taken.
TEST_P(ServerRules, BetsAndDenominationsOutsideTheirSetsAreRefused) {
    Open(1'000'000);
    const int32_t max = GetParam().maxBet;
    struct Case {
        int32_t bet, cards;
        std::vector<bool> picks;
    };
    const std::vector<bool> all = Picks();
    const int32_t n = Cards();
    // One card more than a play takes, every one of them picked.
    std::vector<bool> over = Picks(n + 1);
    over.resize(std::max<size_t>(over.size(), static_cast<size_t>(n + 1)), true);
    const std::vector<Case> refused{
        {0, n, all},     {-1, n, all},     {max + 1, n, all}, {1, 0, Picks(0)},
        {1, n + 1, all}, {1, n + 1, over}, {1, n - 1, all},   {1, n, std::vector<bool>(all.begin(), all.end() - 1)}};
    for (const Case& c : refused) {
        const MessageDictionary* reply =
            Ask(BingoCommand::Play, {{8, Any(c.bet)}, {9, Any(c.cards)}, {10, Any(c.picks)}}, {2});
        EXPECT_EQ(KindOf(reply), kRefused) << "bet " << c.bet << " cards " << c.cards;
        EXPECT_EQ(HostCredit(), 1'000'000);
    }
    for (int32_t index : {-1, 7, 1000}) {
        EXPECT_EQ(KindOf(Ask(BingoCommand::ChangeDenom, {{8, Any(index)}}, {15})), kRefused) << index;
    }
    EXPECT_EQ(KindOf(Ask(BingoCommand::ChangeDenom, {{8, Any(int32_t{6})}}, {15})), 15);
    EXPECT_EQ(KindOf(Ask(BingoCommand::ChangeDenom, {{8, Any(int32_t{0})}}, {15})), 15);
    ASSERT_EQ(KindOf(Play(max, Picks(1))), 2);
    EXPECT_EQ(HostCredit(), 1'000'000 - max);
}

// The table offers the denominations it has, the same whether it opens afresh or on a round it
// restores, and names the one it plays: its values repeat, so the first of equal value is not it.
TEST_P(ServerRules, TheTableOffersTheSameDenominationsAfreshAndRestoredAndNamesTheOnePlayed) {
    const std::vector<bool>& offered = DummyCore::ProcessPacket::offeredDenominations();
    const auto played = static_cast<int32_t>(std::find(offered.begin(), offered.end(), true) - offered.begin());
    Open(1'000'000);
    const MessageDictionary* init = model->Last(18);
    ASSERT_TRUE(init);
    EXPECT_EQ(PacketReader::BoolArray(*init, InitFinishReply::DenomSwitches), offered);
    EXPECT_EQ(PacketReader::Integer(*init, InitFinishReply::MinDenom), DummyCore::ProcessPacket::kMinDenomination);
    const MessageDictionary* changed = Ask(BingoCommand::ChangeDenom, {{8, Any(played)}}, {15});
    ASSERT_EQ(KindOf(changed), 15);
    EXPECT_EQ(PacketReader::Integer(*changed, ChangeDenomReply::DenomIndex), played);

    ASSERT_EQ(KindOf(Play()), 2);
    ASSERT_NO_FATAL_FAILURE(OpenTitle(GetParam().type, HostCredit()));
    const MessageDictionary* restored = model->Last(0);
    ASSERT_TRUE(restored) << "the round in play comes back";
    EXPECT_EQ(PacketReader::BoolArray(*restored, RecoverReply::DenomSwitches), offered);
    EXPECT_EQ(PacketReader::Integer(*restored, RecoverReply::MinDenom), DummyCore::ProcessPacket::kMinDenomination);
    EXPECT_EQ(PacketReader::Integer(*restored, RecoverReply::DenomIndex), played);
}

// A round in play comes back with the bonus keys only in a title that has a bonus game.
TEST_P(ServerRules, ARestoredRoundCarriesBonusKeysOnlyWhereTheTitleHasABonusGame) {
    Open(1'000'000);
    ASSERT_EQ(KindOf(Play()), 2);
    ASSERT_NO_FATAL_FAILURE(OpenTitle(GetParam().type, HostCredit()));
    const MessageDictionary* restored = model->Last(0);
    ASSERT_TRUE(restored) << "the round in play comes back";
    const bool bonusTitle = GetParam().bonusSeed != 0;
    EXPECT_EQ(restored->ContainsKey(RecoverReply::HasBonusGame), bonusTitle);
    EXPECT_EQ(restored->ContainsKey(RecoverReply::BonusTotalWon), bonusTitle);
    EXPECT_FALSE(restored->ContainsKey(RecoverReply::BonusOrder));
    EXPECT_TRUE(restored->ContainsKey(RecoverReply::WildPosition));
}

// Money past what 32 bits hold goes through a round whole: the stake comes off it, the win goes
// onto it, and the host and every answer agree.
TEST_P(ServerRules, MoneyIs64BitEndToEnd) {
    const int64_t credit = int64_t{4294967296} * 5 + 7;
    Open(credit);
    EXPECT_EQ(PacketReader::Integer(*model->Last(18), InitFinishReply::Credit), credit);
    EXPECT_EQ(PacketReader::Integer(*model->Last(18), InitFinishReply::Money), credit);
    const MessageDictionary* play = Play(2);
    ASSERT_EQ(KindOf(play), 2);
    const int64_t stake = 2 * Cards();
    EXPECT_EQ(PacketReader::Integer(*play, PlayReply::Credit), credit - stake);
    EXPECT_EQ(PacketReader::Integer(*play, PlayReply::Money), credit - stake);
    EXPECT_EQ(HostCredit(), credit - stake);
    const int64_t paid = EndRound();
    EXPECT_GE(paid, 0);
    const MessageDictionary* last = model->Last(22) ? model->Last(22) : model->Last(14);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(PacketReader::Integer(*last, GameEndReply::Credit), credit - stake + paid);
    EXPECT_EQ(HostCredit(), credit - stake + paid);
}

// Malformed requests (a key missing, of another type, a list cut short) and a frame whose body
// is cut short are refused or dropped; the round in play goes on.
TEST_P(ServerRules, AMalformedOrTruncatedPacketIsRefusedAndTheRoundGoesOn) {
    Open(1'000'000);
    ASSERT_EQ(KindOf(Play()), 2);
    const int64_t credit = HostCredit();
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, Any>> entries;
    };
    const std::vector<Case> cases{
        {"a play without its bet", {{PacketKey::Command, Any(BingoCommand::Play)}, {9, Any(int32_t{4})}}},
        {"a play with its picks cut short",
         {{PacketKey::Command, Any(BingoCommand::Play)},
          {8, Any(int32_t{1})},
          {9, Any(int32_t{4})},
          {10, Any(std::vector<bool>{true, true})}}},
        {"an extra ball without positions", {{PacketKey::Command, Any(BingoCommand::BuyExtraBall)}}},
        {"an extra ball with positions of another type",
         {{PacketKey::Command, Any(BingoCommand::BuyExtraBall)}, {8, Any(std::string("30"))}}},
        {"an extra ball at a position outside the rack",
         {{PacketKey::Command, Any(BingoCommand::BuyExtraBall)}, {8, Any(std::vector<int32_t>(15, 99))}}},
        {"a denomination of another type",
         {{PacketKey::Command, Any(BingoCommand::ChangeDenom)}, {8, Any(std::string("1"))}}},
    };
    for (const Case& c : cases) {
        const size_t from = model->handled.size();
        raw->SendRequest(c.entries);
        EXPECT_NE(Await(from, {kRefused}), nullptr) << c.what;
        EXPECT_EQ(HostCredit(), credit) << c.what;
    }
    // A request whose command is of another type is dropped by the host.
    raw->SendRequest({{PacketKey::Command, Any(std::string("13"))}});
    // A frame whose body is cut short, its length made to match: it does not decode and is dropped.
    {
        MessageDictionary d;
        d.Set(104, Any(int32_t{1}));
        d.Set(PacketKey::Command, Any(BingoCommand::GameEnd));
        KorvaneMessage::EnvelopeBuffers buffers;
        const std::vector<uint8_t> whole = [&] {
            auto e = KorvaneMessage::WriteEnvelope(KorvaneMessage::TypeClientToHost, KorvaneMessage::OpGameRequest, d,
                                                   buffers);
            return std::vector<uint8_t>(e.begin(), e.end());
        }();
        std::vector<uint8_t> frame(whole.begin(), whole.end() - 5);
        const auto body = static_cast<uint32_t>(frame.size() - KorvaneHeader::kHeaderLength);
        for (int i = 0; i < 4; ++i) frame[10 + static_cast<size_t>(i)] = static_cast<uint8_t>(body >> (8 * i));
        raw->SendEnvelope(frame);
    }
    // The round is as it was: its extra balls (if offered) and its end still answer.
    const MessageDictionary* next = Buy();
    ASSERT_NE(next, nullptr);
    if (KindOf(next) == 16) {
        ASSERT_EQ(KindOf(ChooseWild().first), 9);
    }
    EXPECT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
}

INSTANTIATE_TEST_SUITE_P(Titles, ServerRules, ::testing::ValuesIn(kTitles), RowName);

// The program links every title's server as the titles' folders add them; each start-up call
// registers one, and a title registered without a row here would go unheld.
TEST(ServerRulesRows, EveryTitleServerTheBuildLinksHasARow) {
    const std::vector<GameType> before = BingoGameServers::Registered();
    JoinProgramParts();
    std::vector<GameType> joined;
    for (GameType type : BingoGameServers::Registered())
        if (std::find(before.begin(), before.end(), type) == before.end()) joined.push_back(type);
    EXPECT_EQ(joined.size(), std::size(kTitles));
    for (GameType type : joined) {
        EXPECT_TRUE(
            std::any_of(std::begin(kTitles), std::end(kTitles), [&](const TitleRow& row) { return row.type == type; }))
            << BingoProtocol::GameTypeName(type) << " has no row";
        BingoGameServers::Unregister(type);
    }
}
