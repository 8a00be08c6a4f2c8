// Tovenar's game server over the real host on loop-back, driven from a client outside it.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/math/SeededRng.h"
#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/common/tests/TitleServerFixture.h"
#include "bingo/tovenar/math/DuplicateWithAddtionalAlgorithm.h"
#include "bingo/tovenar/math/MathBaseObject.h"
#include "bingo/tovenar/math/MathObjectFactory.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using engine::Any;
using hosttest::GameType;
using Tormelis::Tovenar::Tovenar;

namespace {

class TovenarServer : public bingotest::TitleServerFixture<Tovenar, GameType::Tovenar, 23> {
protected:
    const MessageDictionary* Play(int32_t cards = 4) {
        std::vector<bool> picks(20, false);
        std::fill_n(picks.begin(), cards, true);
        return Ask(BingoCommand::Play, {{8, Any(int32_t{1})}, {9, Any(cards)}, {10, Any(picks)}}, {2});
    }
    std::vector<int32_t> Remaining() {
        return WithServer([](Tovenar& s) { return s.WithMath([](auto& m) { return m.GetRemainBall(); }); });
    }
    // Buys extra ball `index` (at slot 30 + index), answering a wild ball with the best number.
    const MessageDictionary* Buy(int32_t index) {
        std::vector<int32_t> slots(15, 0);
        for (int32_t i = 0; i <= index; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        const MessageDictionary* reply = Ask(BingoCommand::BuyExtraBall, {{8, Any(slots)}}, {3, 16});
        if (KindOf(reply) != 16) return reply;
        const std::vector<int32_t> pool = Remaining();
        const int32_t best =
            WithServer([](Tovenar& s) { return s.WithMath([](auto& m) { return m.SpinResult().PossibleCandidate; }); });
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
            !WithServer([](Tovenar& s) { return s.WithMath([](auto& m) { return m.SpinResult().HasExtraBall; }); })) {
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
            EXPECT_EQ(
                WithServer([](Tovenar& s) { return s.WithMath([](auto& m) { return m.SpinResult().uiMultiPay; }); }),
                static_cast<uint32_t>(expected));
        }
        ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
        return;
    }
    FAIL() << "no seeded round carried multipliers with extra balls on offer";
}

// The next extra ball can be played while its price in whole credits is not 0, and always when
// it is free.
TEST(TovenarServerOffer, TheNextBallIsOnOfferByItsPriceInWholeCreditsOrWhenFree) {
    using BingoMath::NextExtralType;
    using Tormelis::Tovenar::TovenarRules;
    struct Row {
        uint32_t price;
        NextExtralType state;
        bool offered;
    };
    for (const Row row : {Row{0, NextExtralType::Normal, false}, Row{99, NextExtralType::Normal, false},
                          Row{100, NextExtralType::Normal, true}, Row{2600, NextExtralType::Normal, true},
                          Row{0, NextExtralType::FreeBall, true}, Row{99, NextExtralType::FreeBall, true},
                          Row{300, NextExtralType::FreeBall, true}}) {
        TovenarRules::Spin r;
        r.uiExtraballCredit = row.price;
        r.ExtraBallState = row.state;
        r.HasExtraBall = !row.offered;  // the math's flag does not decide it
        EXPECT_EQ(TovenarRules::Offers(r), row.offered) << row.price << " " << static_cast<int>(row.state);
    }
}

// A round whose highest card in play cannot win 8 bets sells its priced extra ball all the same,
// at its price; one with nothing left to win gives its ball free.
TEST_F(TovenarServer, AnExtraBallIsSoldByItsPriceWhateverTheMathsFlagSays) {
    Open(10'000'000);
    int32_t priced = 0, free = 0;
    for (int32_t round = 0; round < 400 && (priced < 3 || free < 3); ++round) {
        const MessageDictionary* play = Play(1 + round % 4);
        ASSERT_EQ(KindOf(play), 2);
        const auto [flag, price, isFree] = WithServer([](Tovenar& s) {
            return s.WithMath([](auto& m) {
                const auto& r = m.SpinResult();
                return std::tuple{r.HasExtraBall, r.uiExtraballCredit,
                                  r.ExtraBallState == BingoMath::NextExtralType::FreeBall};
            });
        });
        const bool pricedOnly = !flag && !isFree && price >= 100;
        if (!(pricedOnly && priced < 3) && !(isFree && free < 3)) {
            ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
            continue;
        }
        const int64_t before = *PacketReader::Integer(*play, PlayReply::Credit);
        EXPECT_EQ(PacketReader::Bool(*play, PlayReply::NextExtraIsFree), isFree);
        const MessageDictionary* reply = Buy(0);
        ASSERT_NE(KindOf(reply), kRefused) << "price " << price << " free " << isFree;
        const int64_t after =
            *PacketReader::Integer(*model->Last(KindOf(reply) == 9 ? 16 : 3),
                                   KindOf(reply) == 9 ? ShowWildBallReply::Credit : BuyExtraBallReply::Credit);
        EXPECT_EQ(before - after, isFree ? 0 : price / 100) << "price " << price;
        (isFree ? free : priced) += 1;
        ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    }
    EXPECT_EQ(priced, 3);
    EXPECT_EQ(free, 3);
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
// from the host's record and goes on drawing from the same used balls the first would have drawn,
// with additional numbers drawn afresh in place of those the first had not drawn.
TEST_F(TovenarServer, ARoundRestoredAfterARestartDrawsFromTheSameUsedBallsAndFreshAdditionalOnes) {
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
    const std::vector<uint32_t> others =
        WithServer([](Tovenar& s) { return s.WithMath([](auto& m) { return m.uiNonSelectBall(); }); });
    // The pool's used numbers in order, and how many additional ones it holds.
    const auto split = [&](const std::vector<int32_t>& balls) {
        std::pair<std::vector<int32_t>, size_t> parts;
        for (int32_t n : balls)
            if (std::find(others.begin(), others.end(), static_cast<uint32_t>(n)) == others.end())
                parts.first.push_back(n);
            else
                ++parts.second;
        return parts;
    };
    won = WithServer([](Tovenar& s) {
        return s.WithMath([](auto& m) {
            std::vector<int32_t> totals;
            for (const auto& c : m.vec_cCards()) totals.push_back(c.iTotalWon());
            return totals;
        });
    });
    const int64_t allWon = WithServer([](Tovenar& s) { return s.AllWon(); });

    // The restart: a new host on the same record, a new server dealing from another seed.
    Tovenar::UseSeededSource(99);
    Restart();
    Open(1'000'000);
    const MessageDictionary* answer = model->Last(0);
    ASSERT_NE(answer, nullptr) << "the round was not restored";
    EXPECT_EQ(PacketReader::Int32(*answer, RecoverReply::ExtraBallCount), 3);
    const std::vector<int32_t> restoredPool = Remaining();
    EXPECT_EQ(split(restoredPool), split(pool));
    EXPECT_EQ(restoredPool.size(), pool.size());
    EXPECT_EQ(WithServer([](Tovenar& s) { return s.AllWon(); }), allWon);
    const std::vector<int32_t> restoredWon = WithServer([](Tovenar& s) {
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

namespace {

// A dealer's card set and the first thirty of its numbers as the dealt balls, the next twelve as
// extra balls.
struct RecordedGame {
    std::vector<uint32_t> cards;
    std::vector<int32_t> dealt, extra;
    explicit RecordedGame(uint64_t seed) {
        BingoMath::SeededRng rng(seed);
        MathDLL_QLV002::RandomAlgorithm::DuplicateWithAddtionalAlgorithm dealer(rng);
        cards = dealer.ShuffleCardNumbers();
        const auto& used = dealer.GameUsedBalls();
        dealt.assign(used.begin(), used.begin() + 30);
        extra.assign(used.begin() + 30, used.begin() + 42);
    }
    std::vector<uint8_t> Bytes() const { return {cards.begin(), cards.end()}; }
};

// Two recorded games on card sets 1 and 2, not looping, their extra balls plain.
nlohmann::json TwoGames(const RecordedGame& a, const RecordedGame& b) {
    std::vector<bingotest::RecordedPlay> plays;
    int32_t set = 1;
    for (const RecordedGame* g : {&a, &b}) {
        bingotest::RecordedPlay p;
        p.cardSet = set++;
        p.cards = g->cards;
        p.dealt = g->dealt;
        p.extra = g->extra;
        p.wild = p.free = std::vector<bool>(12, false);
        p.multipliers = std::vector<uint32_t>(12, 0);
        plays.push_back(std::move(p));
    }
    return bingotest::ReplayData(false, plays);
}

}  // namespace

// A replaying math plays its recorded games; when the next one is on other cards, the end of a
// round sends them unasked after the game-end answer, the paid round is reset, and the next play
// is dealt on them. When the replay runs out the client gets fresh cards.
TEST_F(TovenarServer, AReplaysNextCardsReachTheClientWhenARoundEnds) {
    constexpr int64_t kMachine = 4;
    const RecordedGame first(8), second(9);
    bingotest::ReplayFiles files("tovenarreplayhost", kMachine);
    files.Write(TwoGames(first, second));
    BingoGameServers::Register(GameType::Tovenar, [&](const GameServerParams& p) {
        auto parts = Tovenar::MakeParts(kMachine, p.extraRate, p.playerLevel, p.wildLow, p.wildHigh,
                                        std::make_unique<BingoMath::SeededRng>(5));
        parts.math = MathDLL_QLV002::Core::MathObjectFactory::CreateFor(
            BingoMath::MathDefine::MathVersion::Emulator, kMachine, *parts.rng, p.extraRate, p.playerLevel, p.wildLow,
            p.wildHigh, files.root);
        return std::make_unique<Tovenar>(kMachine, p.denomIndex, std::move(parts));
    });
    Open(1000);
    EXPECT_EQ(*model->Last(18)->Find(InitFinishReply::Cards)->TryAs<std::vector<uint8_t>>(), first.Bytes());

    // The kinds and the card sets of the packets the round's end brought.
    const auto endRound = [&] {
        const size_t from = model->handled.size();
        EXPECT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
        FramesUntil([&] { return model->handled.size() >= from + 2; });
        std::vector<int32_t> kinds;
        std::vector<std::vector<uint8_t>> sets;
        for (size_t i = from; i < model->handled.size(); ++i) {
            const MessageDictionary& d = model->handled[i].packet;
            kinds.push_back(KindOf(&d));
            if (kinds.back() == 1) sets.push_back(*d.Find(ChangeCardReply::Cards)->TryAs<std::vector<uint8_t>>());
        }
        return std::make_pair(kinds, sets);
    };

    const MessageDictionary* play = Play();
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(*PacketReader::Int32Array(*play, PlayReply::Balls), first.dealt);
    const auto [kinds, sets] = endRound();
    EXPECT_EQ(kinds, (std::vector<int32_t>{14, 1}));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], second.Bytes());
    EXPECT_EQ(WithServer([](Tovenar& s) { return s.AllWon(); }), 0) << "the paid round is reset";
    EXPECT_TRUE(WithServer([](Tovenar& s) { return s.WinTaken(); }));

    play = Play();
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(*PacketReader::Int32Array(*play, PlayReply::Balls), second.dealt);
    EXPECT_EQ(PacketReader::Bool(*play, PlayReply::CardsChanged), true);
    EXPECT_EQ(*play->Find(PlayReply::PlayedCards)->TryAs<std::vector<uint8_t>>(), second.Bytes());
    const auto [lastKinds, lastSets] = endRound();
    EXPECT_EQ(lastKinds, (std::vector<int32_t>{14, 1}));
    ASSERT_EQ(lastSets.size(), 1u);
    EXPECT_NE(lastSets[0], first.Bytes());
    EXPECT_NE(lastSets[0], second.Bytes());
    EXPECT_EQ(KindOf(Play()), 2) << "the table plays on at random";
}

// The table opens on the setting's base return rate; the extra rate reaches its math only through
// the host's later rate change.
TEST(TovenarServerRate, TheMathStartsOnTheBaseReturnRateAndTakesTheExtraOneWhenSet) {
    Tovenar::Register();
    GameServerParams params;
    params.baseRate = 95;
    params.extraRate = 80.5;
    std::unique_ptr<Tormelis::TormelisGameBase> game = BingoGameServers::Create(GameType::Tovenar, params);
    auto* tovenar = dynamic_cast<Tovenar*>(game.get());
    ASSERT_NE(tovenar, nullptr);
    const auto rate = [&] {
        return tovenar->WithMath([](auto& m) {
            const auto* math = dynamic_cast<const MathDLL_QLV002::Core::MathBaseObject*>(&m);
            return math ? math->dAPPRTP() : -1.0;
        });
    };
    EXPECT_EQ(rate(), 95.0);
    tovenar->SetExtraRtp(params.extraRate);
    EXPECT_EQ(rate(), 80.5);
}
