#include "app/lobby/LobbyStageHooks.h"
#include "bingo/host/LobbyHostBinding.h"
#include "bingo/host/tests/HostTestSupport.h"
#include "data/models/CSGameConfig.h"

namespace {

using hosttest::GameType;
using hosttest::HostFixture;

// The lobby stage's probe over real loop-back TCP: it finds the running server, finds none once
// the host disconnected, and finds the rebuilt one.
TEST_F(HostFixture, TheLobbysProbeFindsTheLoopbackServerOnlyWhileItRuns) {
    // The host library's own game-type reader comes back afterwards, for the tests that read it.
    const auto registered = Common::Data::CSGameConfig::ParseGameType;
    LobbyHostBinding::Install();
    LobbyBingoHost* binding = LobbyStageHooks::Instance().bingoServer();
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->ConnectProbe());
    binding->DisConnect();
    EXPECT_FALSE(binding->ConnectProbe());
    binding->ResrartServer();
    EXPECT_TRUE(binding->ConnectProbe());
    LobbyStageHooks::Instance() = {};

    const auto& parse = Common::Data::CSGameConfig::ParseGameType;
    ASSERT_TRUE(parse);
    EXPECT_EQ(parse("Quenmoor"), static_cast<int32_t>(GameType::Quenmoor));
    EXPECT_EQ(parse("5"), 5);
    EXPECT_EQ(parse("NoSuchTitle"), std::nullopt);
    Common::Data::CSGameConfig::ParseGameType = registered;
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

// The host's two notices reach the lobby's hooks from the per-frame drain, once each; a loss
// noticed before the next game opens is that game's no more.
TEST_F(HostFixture, ATakeWinAndALostConnectionReachTheLobbysHooksOnce) {
    LobbyBingoHost& binding = LobbyHostBinding::Instance();
    int takeWins = 0;
    std::vector<engine::ObjectArray> lost;
    binding.SetMoneyTempProcress([&takeWins] { ++takeWins; });
    binding.SetReConnectCallBack([&lost](const engine::ObjectArray& obj) { lost.push_back(obj); });
    OpenGame(100);
    ConnectAndLogin();
    model->Command(2, {{8, int32_t{10}}, {9, int32_t{1}}, {11, int32_t{25}}});
    ASSERT_TRUE(FramesUntil([&] { return model->Last(2) != nullptr; }));
    EXPECT_EQ(takeWins, 0);
    model->Command(11);
    ASSERT_TRUE(FramesUntil([&] { return takeWins == 1; }));

    host->DisconnectedEventWithGame(host->SendToPlayerSocket());  // keep-alive gave the player up
    ASSERT_TRUE(FramesUntil([&] { return !lost.empty(); }));
    ASSERT_EQ(lost[0].size(), 1u);
    EXPECT_EQ(lost[0][0].As<std::string>(), "disconnect");

    ConnectAndLogin();
    host->DisconnectedEventWithGame(host->SendToPlayerSocket());
    OpenGame(100);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(takeWins, 1);
    EXPECT_EQ(lost.size(), 1u);
    binding.SetMoneyTempProcress({});
    binding.SetReConnectCallBack({});
}

}  // namespace
