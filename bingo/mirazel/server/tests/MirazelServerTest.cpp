// Mirazel's game server over the real host on loop-back, seeded: its twenty cards and thirty
// balls, the offer of extra balls, the unbought balls revealed at the end, the settings refused
// at set-up, and a round record the host can read back.
#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/RecoverRecordStore.h"
#include "bingo/host/tests/GameSettingsScope.h"
#include "bingo/host/tests/HostTestSupport.h"
#include "bingo/mirazel/math/BzRng.h"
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

constexpr int32_t kRefused = Mirazel::kRequestRefused;

class MirazelOverHost : public hosttest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Mirazel::UseSeededSource(29);
        Mirazel::Register();
    }
    void TearDown() override {
        Mirazel::UseSeededSource(std::nullopt);
        HostFixture::TearDown();
        BingoGameServers::Unregister(GameType::Mirazel);
    }
    void OpenMirazel(int64_t credit) {
        host->SetGame(
            GameType::Mirazel, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
    }
    void Open(int64_t credit) {
        OpenMirazel(credit);
        ConnectAndLogin();
    }
    const MessageDictionary* Ask(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> args,
                                 std::set<int32_t> kinds) {
        kinds.insert(kRefused);
        kinds.insert(13);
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
            const int32_t number = host->withGame([](Tormelis::TormelisGameBase* g) {
                auto* m = static_cast<Mirazel*>(g);
                return m->WithMath([](auto& math) { return math.GetRemainBall().front(); });
            });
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
