// Mirazel's game server over the real host on loop-back, seeded: its twenty cards and thirty
// balls, the offer of extra balls, the unbought balls revealed at the end, the settings refused
// at set-up, and a round record the host can read back.
#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/common/tests/TitleServerFixture.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/RecoverRecordStore.h"
#include "bingo/host/tests/GameSettingsScope.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/MathObjectFactory.h"
#include "bingo/mirazel/server/Mirazel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Any;
using hosttest::GameType;
using Tormelis::Mirazel::Mirazel;

namespace {

class MirazelOverHost : public bingotest::TitleServerFixture<Mirazel, GameType::Mirazel, 29> {
protected:
    // The title chosen on the host, no client connected yet.
    void OpenMirazel(int64_t credit) {
        host->SetGame(
            GameType::Mirazel, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
    }
    const MessageDictionary* Play(int32_t cards, int32_t bet = 1) {
        std::vector<bool> picks(20, false);
        for (int32_t i = 0; i < cards; ++i) picks[static_cast<size_t>(i)] = true;
        bought_ = 0;
        return Ask(BingoCommand::Play, {{8, Any(bet)}, {9, Any(cards)}, {10, Any(picks)}}, {2});
    }
    const MessageDictionary* Buy() {
        std::vector<int32_t> slots(15, 0);
        for (int32_t i = 0; i <= bought_; ++i) slots[static_cast<size_t>(i)] = 30 + i;
        const MessageDictionary* reply = Ask(BingoCommand::BuyExtraBall, {{8, Any(slots)}}, {3, 16});
        if (KindOf(reply) == 16) {
            const int32_t number = WithServer(
                [](Mirazel& m) { return m.WithMath([](auto& math) { return math.GetRemainBall().front(); }); });
            reply = Ask(BingoCommand::SetWildBall, {{8, Any(number)}}, {9});
        }
        if (KindOf(reply) == 3 || KindOf(reply) == 9) ++bought_;
        return reply;
    }
    int32_t bought_ = 0;
};

std::vector<int32_t> Numbers(const MessageDictionary& d, uint8_t key) {
    if (const auto* bytes = d.Find(key)->TryAs<std::vector<uint8_t>>()) return {bytes->begin(), bytes->end()};
    return *PacketReader::Int32Array(d, key);
}

}  // namespace

// The init and the play carry the twenty cards (300 numbers, each card by column, ascending); a
// play deals thirty distinct balls and reports the cards once after they changed.
TEST_F(MirazelOverHost, TwentyCardsOfFifteenNumbersAndThirtyBallsAPlay) {
    Open(100'000);
    const std::vector<int32_t> cards = Numbers(*model->Last(18), InitFinishReply::Cards);
    ASSERT_EQ(cards.size(), 300u);
    EXPECT_EQ(PacketReader::Int32(*model->Last(18), InitFinishReply::CardNumbers), 300);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ((cards[i] - 1) / 18, static_cast<int32_t>(i % 15) / 3) << i;
        if (i % 15 != 0) {
            EXPECT_LT(cards[i - 1], cards[i]);
        }
    }
    const MessageDictionary* play = Play(20, 2);
    ASSERT_EQ(KindOf(play), 2);
    const std::vector<int32_t> balls = *PacketReader::Int32Array(*play, PlayReply::Balls);
    EXPECT_EQ(std::set<int32_t>(balls.begin(), balls.end()).size(), 30u);
    EXPECT_TRUE(std::all_of(balls.begin(), balls.end(), [](int32_t b) { return b >= 1 && b <= 90; }));
    EXPECT_EQ(PacketReader::Bool(*play, PlayReply::CardsChanged), true);
    EXPECT_EQ(Numbers(*play, PlayReply::PlayedCards), cards);
    EXPECT_EQ(host->TotalCredit(), 100'000 - 40);
    ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
    EXPECT_EQ(PacketReader::Bool(*Play(20), PlayReply::CardsChanged), false);
}

// A round ended early shows the balls it did not buy at the positions left, in order; a bought
// ball's position is not among them.
TEST_F(MirazelOverHost, TheEndRevealsTheUnboughtBallsAtThePositionsLeft) {
    Open(10'000'000);
    for (int32_t round = 0; round < 50; ++round) {
        const MessageDictionary* play = Play(20);
        ASSERT_EQ(KindOf(play), 2);
        if (*PacketReader::Integer(*play, PlayReply::ExtraBallPrice) == 0) {
            ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
            continue;
        }
        for (int32_t k = 0; k < 3; ++k)
            if (KindOf(Buy()) == kRefused) break;
        const int32_t bought = bought_;
        const MessageDictionary* end = Ask(BingoCommand::GameEnd, {}, {14});
        ASSERT_EQ(KindOf(end), 14);
        const std::vector<int32_t> shown = *PacketReader::Int32Array(*end, GameEndReply::RemainBalls);
        const std::vector<int32_t> positions = *PacketReader::Int32Array(*end, GameEndReply::RemainPositions);
        ASSERT_EQ(shown.size(), static_cast<size_t>(10 - bought));
        std::vector<int32_t> left;
        for (int32_t p = 30 + bought; p < 40; ++p) left.push_back(p);
        EXPECT_EQ(positions, left);
        for (int32_t b : shown) EXPECT_TRUE((b >= 1 && b <= 90) || b == 100) << b;
        return;
    }
    FAIL() << "no seeded round offered an extra ball";
}

// A round whose next ball is priced at 0 offers none: the purchase is refused and nothing is
// charged.
TEST_F(MirazelOverHost, APriceOfZeroIsNoOffer) {
    Open(10'000'000);
    for (int32_t round = 0; round < 300; ++round) {
        const MessageDictionary* play = Play(1);
        ASSERT_EQ(KindOf(play), 2);
        if (*PacketReader::Integer(*play, PlayReply::ExtraBallPrice) != 0) {
            ASSERT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {14})), 14);
            continue;
        }
        const int64_t before = host->TotalCredit();
        const MessageDictionary* no = Buy();
        ASSERT_EQ(KindOf(no), kRefused);
        EXPECT_EQ(PacketReader::Int32(*no, RefusedReply::Reason), 3);
        EXPECT_EQ(host->TotalCredit(), before);
        return;
    }
    FAIL() << "no seeded round priced its next ball at 0";
}

// The setting of 92, whose weights do not add up to their stated total, and a wild range with
// equal bounds are refused when the title is opened, with the reason; the host keeps no server.
// Every other setting opens.
TEST_F(MirazelOverHost, SettingsThatCannotBePlayedAreRefusedAtSetUp) {
    hosttest::GameSettingsScope settings;
    using Config = hosttest::GameSettingsScope::Config;
    const auto key = static_cast<int32_t>(GameType::Mirazel);
    struct Case {
        const char* rates;
        int32_t wildLow, wildHigh;
        const char* refusal;  // null: opens
    };
    const Case cases[] = {
        {"92&90&90", 20, 30, "setting 92 add up to 1008414, not the stated 973416"},
        {"90&90&90", 25, 25, "wild range 25..25"},
        {"88&90&90", 20, 30, nullptr},
        {"94&95&95", 20, 30, nullptr},
        {"90&94&92", 20, 30, nullptr},
        {"90&90&90", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Config::GameRtp[key] = c.rates;
        Config::NewBieLuckyLevel = -1;
        Config::NormalWildStart = c.wildLow;
        Config::NormalWildEnd = c.wildHigh;
        if (c.refusal) {
            try {
                OpenMirazel(1000);
                ADD_FAILURE() << c.rates << " opened";
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            }
            EXPECT_FALSE(host->withGame([](Tormelis::TormelisGameBase* g) { return g != nullptr; })) << c.rates;
        } else {
            EXPECT_NO_THROW(OpenMirazel(1000)) << c.rates;
        }
    }
}

namespace {

// Play `set` on card set `set`: card c's column j holds 18j + (3c + set) mod 18 + 1 .. + 3; it
// deals 30 numbers from 1 + set on, and its ten plain extra balls are the next ten.
bingotest::RecordedPlay RecordedGame(int32_t set) {
    bingotest::RecordedPlay p;
    p.cardSet = set;
    for (int32_t card = 0; card < 20; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            p.cards.push_back(static_cast<uint32_t>(18 * (cell / 3) + (3 * card + set) % 18 + cell % 3 + 1));
    for (int32_t i = 0; i < 40; ++i) (i < 30 ? p.dealt : p.extra).push_back((set + i) % 90 + 1);
    p.wild = p.free = std::vector<bool>(10, false);
    return p;
}

}  // namespace

// A replaying math plays its recorded games; the end of a round on other cards than the next
// sends those cards unasked, after the game-end answer, and the next play is dealt on them.
TEST_F(MirazelOverHost, AReplaysNextCardsReachTheClientWhenARoundEnds) {
    constexpr int64_t kMachine = 8;
    const bingotest::RecordedPlay first = RecordedGame(0), second = RecordedGame(1);
    bingotest::ReplayFiles files("mirazelreplayhost", kMachine);
    files.Write(bingotest::ReplayData(false, {first, second}));
    BingoGameServers::Register(GameType::Mirazel, [&](const GameServerParams& p) {
        auto parts = Mirazel::MakeParts(kMachine, 90, p.extraRate, p.playerLevel, p.wildLow, p.wildHigh,
                                        std::make_unique<MathDLL_QLV009::Rng::SeededRng>(5));
        auto weighting = std::make_unique<MathDLL_QLV009::RandomAlgorithm::DynamicDistributionWeighting>(90);
        parts.math = MathDLL_QLV009::Core::MathObjectFactory::CreateFor(BingoMath::MathDefine::MathVersion::Emulator,
                                                                        kMachine, *parts.rng, *weighting, p.extraRate,
                                                                        p.playerLevel, 20, 30, files.root);
        parts.rtp = std::move(weighting);
        return std::make_unique<Mirazel>(kMachine, p.denomIndex, std::move(parts));
    });
    Open(1000);
    const auto bytes = [](const bingotest::RecordedPlay& g) {
        return std::vector<int32_t>(g.cards.begin(), g.cards.end());
    };
    EXPECT_EQ(Numbers(*model->Last(18), InitFinishReply::Cards), bytes(first));

    const MessageDictionary* play = Play(4);
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(*PacketReader::Int32Array(*play, PlayReply::Balls), first.dealt);
    const MessageDictionary* change = EndGameForNewCards();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(Numbers(*change, ChangeCardReply::Cards), bytes(second));
    EXPECT_EQ(WithServer([](Mirazel& s) { return s.AllWon(); }), 0) << "the paid round is reset";

    play = Play(4);
    ASSERT_EQ(KindOf(play), 2);
    EXPECT_EQ(*PacketReader::Int32Array(*play, PlayReply::Balls), second.dealt);
}
