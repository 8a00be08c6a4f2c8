#include "bingo/base/PacketKeys.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/tests/HostTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hosttest;

namespace {
// The host on a free port building Birrolet's own game server, dealt from a seeded source.
class BirroletHost : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Tormelis::Birrolet::Birrolet::UseSeededSource(21);
        Tormelis::Birrolet::Birrolet::Register();
    }
    void TearDown() override {
        Tormelis::Birrolet::Birrolet::UseSeededSource(std::nullopt);
        BingoGameServers::Unregister(GameType::Birrolet);
        HostFixture::TearDown();
    }
    void OpenBirrolet(int64_t credit) {
        host->SetGame(
            GameType::Birrolet, 1, credit, 0, 1000,
            [this](int64_t v) {
                credits.push_back({v, frames});
            },
            [this](int64_t v) { rewards.push_back(v); }, [this](int64_t v) { exp.push_back(v); });
    }
    void Play(int32_t cards) {
        std::vector<bool> picks(4, false);
        for (int32_t i = 0; i < cards; ++i) picks[static_cast<size_t>(i)] = true;
        model->Command(2, {{8, int32_t{1}}, {9, cards}, {10, engine::Any(picks)}});
    }
};
}  // namespace

TEST_F(BirroletHost, AStakeAboveTheCreditIsAnsweredWithInsufficientCreditOverTcpAndMovesNothing) {
    OpenBirrolet(3);
    ConnectAndLogin();
    ASSERT_EQ(PacketReader::Integer(*model->Last(18), 11), 3);  // the opening credit reached the server

    // Four cards at bet 1 cost 4: refused, and nothing is debited or dealt.
    Play(4);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(13) != nullptr; }));
    EXPECT_EQ(model->Kinds(), (std::vector<int32_t>{31, 18, 13}));
    EXPECT_EQ(host->TotalCredit(), 3);
    EXPECT_TRUE(exp.empty());

    // Three cards cost exactly the credit: dealt.
    Play(3);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));
    EXPECT_EQ(host->TotalCredit(), 0);
    // The lobby hears of the stake on a later frame, and only of the one that went through.
    ASSERT_TRUE(FramesUntil([&] { return !exp.empty(); }));
    EXPECT_EQ(exp, (std::vector<int64_t>{3}));
    EXPECT_EQ(PacketReader::Int32Array(*model->Last(2), 13)->size(), 30u);
}

// A credit past what 32 bits hold crosses to the server and back whole: the play's stake comes
// off it, the round's win goes onto it, and the host and the replies agree on every figure.
TEST_F(BirroletHost, CreditAbove32BitsGoesThroughARoundWhole) {
    const int64_t credit = int64_t{4294967296} * 3 + 11;
    OpenBirrolet(credit);
    ConnectAndLogin();
    EXPECT_EQ(PacketReader::Integer(*model->Last(18), InitFinishReply::Credit), credit);
    EXPECT_EQ(PacketReader::Integer(*model->Last(18), InitFinishReply::Money), credit);

    Play(4);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));
    const MessageDictionary play = *model->Last(2);
    EXPECT_EQ(PacketReader::Integer(play, PlayReply::Credit), credit - 4);
    EXPECT_EQ(PacketReader::Integer(play, PlayReply::Money), credit - 4);
    EXPECT_EQ(host->TotalCredit(), credit - 4);
    ASSERT_EQ(PacketReader::Bool(play, PlayReply::HasBonusGame), false) << "the seeded first round triggers no bonus";
    const int64_t won = PacketReader::Integer(play, PlayReply::WinTotals.allWon).value_or(-1);
    ASSERT_GE(won, 0);

    model->Command(11);
    ASSERT_TRUE(FramesUntil([&] { return model->Last(22) != nullptr; }));
    EXPECT_EQ(PacketReader::Integer(*model->Last(22), TakeWinOverReply::Credit), credit - 4 + won);
    EXPECT_EQ(PacketReader::Integer(*model->Last(22), TakeWinOverReply::Money), credit - 4 + won);
    EXPECT_EQ(host->TotalCredit(), credit - 4 + won);
}

// The lobby's level and setting updates reach the server on the main thread while its commands
// run on the connection thread: every round still plays through, one lock between them.
TEST_F(BirroletHost, MainThreadSettersAndConnectionThreadCommandsShareTheServersLock) {
    OpenBirrolet(1000);
    ConnectAndLogin();
    for (int32_t round = 0; round < 20; ++round) {
        Play(1);
        model->Command(13);
        host->SetWildRange(10 + round, 20 + round);
        host->SetWildRange(30, 30);  // refused: nothing between the bounds
        host->SetExtraRtp();
        host->SetPlayLevel(round);
        host->SetMoneyAbsolute(1000);
    }
    auto count = [&](int32_t kind) {
        const std::vector<int32_t> kinds = model->Kinds();
        return std::count(kinds.begin(), kinds.end(), kind);
    };
    ASSERT_TRUE(FramesUntil([&] { return count(14) == 20; }));
    EXPECT_EQ(count(2), 20);
    EXPECT_EQ(count(60), 0);  // nothing refused
}
