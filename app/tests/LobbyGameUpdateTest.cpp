/*
 * Covers the static hub between the lobby and the open game: notices sorted by kind, suspend keys,
 * game state, release and the stored bet index. All of this state is static, so the fixture opens
 * fresh preferences and initialises the hub before each test, and releases it afterwards.
 */
#include "app/LobbyGameUpdate.h"
#include "data/LobbyShellHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = LobbyGameUpdate::GameState;

class LobbyGameUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("hub") / "prefs.sqlite"));
        // Reads openGame_ at every call, so a test can switch the kind of game midway. The lambda
        // captures the fixture, which is why TearDown clears the hooks before the fixture goes
        // away.
        LobbyShellHooks::Instance().lobbyGameType = [this] { return openGame_; };
        LobbyGameUpdate::Init();
    }
    void TearDown() override {
        LobbyGameUpdate::OnRelease();
        // Release keeps the bet list, so it is emptied separately.
        LobbyGameUpdate::BetList().reset();
        LobbyShellHooks::Instance() = {};
        engine::PlayerPrefs::Close();
    }
    int32_t openGame_ = 1;  // a bingo game
};

TEST_F(LobbyGameUpdateTest, NoticesReachTheHandlerOfTheirKind) {
    std::vector<std::string> calls;
    auto handler = [&calls](const char* name) {
        return LobbyGameUpdate::LevelUpHandler([&calls, name](const engine::ObjectArray&) { calls.push_back(name); });
    };
    // Kept in variables because the same handler objects are needed again for Remove. They refer
    // to the local calls vector and must be gone before it is.
    auto levelUp = handler("levelUp"), idle = handler("idle"), complete = handler("complete");
    LobbyGameUpdate::LevelUpUpdate().Add(levelUp);
    LobbyGameUpdate::GameIdleUpdate().Add(idle);
    LobbyGameUpdate::LevelUpCompleteUpdate().Add(complete);
    // Five kinds lead to four calls: the complete handler receives two of them, and one kind
    // reaches none of the three handlers.
    for (int32_t kind : {0, 1, 2, 3, 4})
        LobbyGameUpdate::Procress(LobbyGameUpdateData(static_cast<LobbyGameUpdateType>(kind)));
    LobbyGameUpdate::LevelUpUpdate().Remove(levelUp);
    LobbyGameUpdate::GameIdleUpdate().Remove(idle);
    LobbyGameUpdate::LevelUpCompleteUpdate().Remove(complete);
    LobbyGameUpdate::Procress(LobbyGameUpdateData(LobbyGameUpdateType::GameIdle));  // no handler: dropped
    EXPECT_EQ(calls, (std::vector<std::string>{"levelUp", "idle", "complete", "complete"}));
}

TEST_F(LobbyGameUpdateTest, SuspendKeysAreHeldOnlyOverABingoGameAndFreedWhole) {
    LobbyGameUpdate::OnLobbySuspend("Shop");
    LobbyGameUpdate::OnLobbySuspend("Shop");
    LobbyGameUpdate::OnLobbySuspend("OnBuying");
    LobbyGameUpdate::OnLobbyUnSuspend("Mail");  // not held
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    // "Shop" was added twice, yet one release removes both entries. "OnBuying" remains and keeps
    // the game suspended until it is freed as well.
    LobbyGameUpdate::OnLobbyUnSuspend("Shop");
    EXPECT_EQ(LobbyGameUpdate::GameSuspendKeys(), (std::vector<std::string>{"OnBuying"}));
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    LobbyGameUpdate::OnLobbyUnSuspend("OnBuying");
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());

    openGame_ = 2;  // a slot game: the bingo keys stay as they are
    LobbyGameUpdate::OnLobbySuspend("Shop");
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
}

TEST_F(LobbyGameUpdateTest, ReleaseForgetsTheGameButKeepsTheLobbyHooksAndBets) {
    std::vector<State> states;
    LobbyGameUpdate::StateHandler onState([&states](State state) { states.push_back(state); });
    LobbyGameUpdate::GameStateChangeUpdate().Add(onState);
    int notices = 0;
    LobbyGameUpdate::RegisterGameToLobbyEvent([&notices](auto, const engine::ObjectArray&) { ++notices; });
    LobbyGameUpdate::BetList() = std::vector<int32_t>{10, 20};
    LobbyGameUpdate::OnLobbySuspend("Shop");
    LobbyGameUpdate::OnGameStateChange(State::DealingBall);
    LobbyGameUpdate::OnGameToLobbyTrigger(LobbyGameUpdate::BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});

    // Drops the game's event handler and the suspend keys. The state handler and the bets belong
    // to the lobby and stay: the notice below is no longer counted, while the change to Idle is
    // still recorded.
    LobbyGameUpdate::OnRelease();
    LobbyGameUpdate::OnGameToLobbyTrigger(LobbyGameUpdate::BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});
    LobbyGameUpdate::OnGameStateChange(State::Idle);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(states, (std::vector<State>{State::DealingBall, State::Idle}));
    EXPECT_EQ(LobbyGameUpdate::CurGameState(), State::Idle);
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
    EXPECT_EQ(LobbyGameUpdate::BetList(), (std::vector<int32_t>{10, 20}));
    // Release does not remove this handler, and it writes to the local states vector, so it has to
    // be taken off before the test returns.
    LobbyGameUpdate::GameStateChangeUpdate().Remove(onState);
}

TEST_F(LobbyGameUpdateTest, TheBetIndexLivesInThePreferences) {
    // The preferences are new for each test, so an index that was never stored reads as 0.
    EXPECT_EQ(LobbyGameUpdate::TempBetIndex(), 0);
    LobbyGameUpdate::SetTempBetIndex(3);
    EXPECT_EQ(LobbyGameUpdate::GameTempIndex(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameTempBetIndex"), 3);
}

}  // namespace
