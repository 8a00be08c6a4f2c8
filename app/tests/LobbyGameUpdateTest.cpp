#include "app/LobbyGameUpdate.h"

#include <gtest/gtest.h>

TEST(LobbyGameUpdate, ProcressRunsTheHookOfTheNoticeType) {
    std::vector<std::string> calls;
    auto hook = [&](const char* name) {
        return LobbyGameUpdate::LevelUpHandler([&calls, name](const engine::ObjectArray&) { calls.push_back(name); });
    };
    auto levelUp = hook("levelUp"), idle = hook("idle"), complete = hook("complete");
    LobbyGameUpdate::LevelUpUpdate().Add(levelUp);
    LobbyGameUpdate::GameIdleUpdate().Add(idle);
    LobbyGameUpdate::LevelUpCompleteUpdate().Add(complete);
    for (auto type : {LobbyGameUpdateType::LevelUp, LobbyGameUpdateType::GameIdle, LobbyGameUpdateType::LevelComplete,
                      LobbyGameUpdateType::GameRewardComplete, static_cast<LobbyGameUpdateType>(4)})
        LobbyGameUpdate::Procress(LobbyGameUpdateData(type));
    EXPECT_EQ(calls, (std::vector<std::string>{"levelUp", "idle", "complete", "complete"}));
    LobbyGameUpdate::LevelUpUpdate().Remove(levelUp);
    LobbyGameUpdate::GameIdleUpdate().Remove(idle);
    LobbyGameUpdate::LevelUpCompleteUpdate().Remove(complete);

    BingoGameToLobbyUpdate seen{-1};
    LobbyGameUpdate::OnGameToLobbyTrigger(BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});  // no handler: nothing
    LobbyGameUpdate::GameToLobbyHandler() = [&](BingoGameToLobbyUpdate evt, const engine::ObjectArray&) { seen = evt; };
    LobbyGameUpdate::OnGameToLobbyTrigger(BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, {});
    EXPECT_EQ(seen, BingoGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH);
    LobbyGameUpdate::GameToLobbyHandler() = {};

    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::Settlement);
    EXPECT_EQ(LobbyGameUpdate::CurrentGameState(), LobbyGameUpdate::GameState::Settlement);
    EXPECT_FALSE(LobbyGameUpdate::BetList().has_value());
}
