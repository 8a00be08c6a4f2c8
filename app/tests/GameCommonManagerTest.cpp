/*
 * Checks how a suspend request from the lobby reaches the open game. Every request goes over the
 * bridge to the slot side, while the bingo side keeps a list of held keys and a suspended flag,
 * and takes part just when a bingo game is open. The keys and the flag are static, so the fixture
 * clears them along with the hooks.
 */
#include "app/GameCommonManager.h"

#include "app/LobbyGameUpdate.h"
#include "app/bridge/GameBridge.h"
#include "data/LobbyShellHooks.h"
#include "engine/tests/EngineTestSupport.h"
#include "ui/core/PanelManager.h"

#include <gtest/gtest.h>

namespace {

class GameCommonManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reads the member on each call, so a test can switch the game type after SetUp.
        LobbyShellHooks::Instance().lobbyGameType = [this] { return gameType_; };
        GameBridge::Instance()->RegisterLobbyToGameEvent(
            [this](const std::string& evt, const engine::ObjectArray& obj) {
                slot_.push_back(evt + ":" + obj.at(0).As<std::string>());
            });
    }
    void TearDown() override {
        GameBridge::Instance()->OnRelease();
        LobbyGameUpdate::GameSuspendKeys().clear();
        LobbyGameUpdate::GameSuspend() = false;
        LobbyShellHooks::Instance() = {};
        PanelManager::Hooks() = {};
        EngineFixture::TearDown();
    }

    int32_t gameType_ = 1;
    std::vector<std::string> slot_;
};

TEST_F(GameCommonManagerTest, ABingoGameStaysSuspendedWhileAnyKeyIsHeld) {
    GameCommonManager& relay = *GameCommonManager::Instance();
    relay.OnLobbySuspend("AdvPanel");
    relay.OnLobbySuspend("OnBuying");
    // A key may be held twice: the list is now AdvPanel, OnBuying, AdvPanel. One release of
    // AdvPanel removes both copies and leaves OnBuying, which keeps the game suspended.
    relay.OnLobbySuspend("AdvPanel");
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    relay.OnLobbyUnSuspend("FriendPanel");  // not held
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    relay.OnLobbyUnSuspend("AdvPanel");  // frees both copies
    EXPECT_EQ(LobbyGameUpdate::GameSuspendKeys(), std::vector<std::string>{"OnBuying"});
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    relay.OnLobbyUnSuspend("OnBuying");
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
    // The bridge gets all six calls unfiltered, including the repeated key and the release of one
    // that was not held.
    EXPECT_EQ(slot_, (std::vector<std::string>{"ON_GAME_SUSPEND:AdvPanel", "ON_GAME_SUSPEND:OnBuying",
                                               "ON_GAME_SUSPEND:AdvPanel", "ON_GAME_UNSUSPEND:FriendPanel",
                                               "ON_GAME_UNSUSPEND:AdvPanel", "ON_GAME_UNSUSPEND:OnBuying"}));
}

TEST_F(GameCommonManagerTest, WithASlotGameOpenOnlyTheBridgeHearsTheSuspend) {
    gameType_ = 2;
    // Connects the relay to the panel and shell hooks, so the calls below take the same route as
    // those from the lobby's own code.
    GameCommonManager::BindHooks();
    PanelManager::Hooks().onLobbySuspend(PanelManager::OpenGameSuspendKey);
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
    LobbyShellHooks::Instance().onLobbyUnSuspend(PanelManager::OpenGameSuspendKey);
    EXPECT_EQ(slot_,
              (std::vector<std::string>{"ON_GAME_SUSPEND:OpenGameSuspendKey", "ON_GAME_UNSUSPEND:OpenGameSuspendKey"}));
}

}  // namespace
