#include "app/lobby/LobbyStageHooks.h"
#include "bingo/host/LobbyHostBinding.h"
#include "bingo/host/tests/HostTestSupport.h"

namespace {

using hosttest::GameType;
using hosttest::HostFixture;

// The lobby stage's probe over real loop-back TCP: it finds the running server, finds none once
// the host disconnected, and finds the rebuilt one.
TEST_F(HostFixture, TheLobbysProbeFindsTheLoopbackServerOnlyWhileItRuns) {
    LobbyHostBinding::Install();
    LobbyBingoHost* binding = LobbyStageHooks::Instance().bingoServer();
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->ConnectProbe());
    binding->DisConnect();
    EXPECT_FALSE(binding->ConnectProbe());
    binding->ResrartServer();
    EXPECT_TRUE(binding->ConnectProbe());
    LobbyStageHooks::Instance() = {};
}

TEST_F(HostFixture, TheLobbysGameReachesTheHostWithItsWhole64BitCredit) {
    LobbyBingoHost& binding = LobbyHostBinding::Instance();
    std::vector<int64_t> money;
    binding.SetGame(static_cast<int32_t>(GameType::Quenmoor), 3, 5'000'000'000, 10, 1000,
                    [&money](int64_t v) { money.push_back(v); }, {}, {});
    EXPECT_TRUE(host->HasGame());
    EXPECT_EQ(host->TotalCredit(), 5'000'000'000);
    binding.SetMoneyAbsolute(7'000'000'000);
    EXPECT_EQ(host->TotalCredit(), 7'000'000'000);
    // A title with no game server leaves the host without a game and throws nothing.
    binding.SetGame(9999, 3, 100, 0, 1000, {}, {}, {});
    EXPECT_FALSE(host->HasGame());
}

}  // namespace
