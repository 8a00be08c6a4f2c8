/*
 * Runs the lobby wiring once, checks that the hooks it fills are set, then calls several to see
 * that they reach their targets. The hook tables are shared by the whole process, so the test
 * empties them at its end.
 */
#include "app/StartupRequestHooks.h"
#include "app/bridge/GameLoadFailure.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/LobbyWiring.h"
#include "app/lobby/PopFlowManager.h"

#include <gtest/gtest.h>

namespace {

// Each seam reaches the part that serves it.
TEST(LobbyWiringTest, InstallJoinsEveryHookToItsTarget) {
    LobbyWiring::Install();
    auto& stage = LobbyStageHooks::Instance();
    for (bool set : {bool(stage.barsInit), bool(stage.barsOnEnterGame), bool(stage.barsOnBackToLobby),
                     bool(stage.barsSetBingoSN), bool(stage.analyticsInitial), bool(stage.analyticsOnBackToLobby),
                     bool(stage.loadAdvIconResource), bool(stage.updateBingoBetAmount),
                     bool(GameLoadFailure::Hooks().barsBackToLobby), bool(GameLoadFailure::Hooks().closeGameAnalytics),
                     bool(StartupRequestHooks::Instance().updateBingoBetAmount)})
        EXPECT_TRUE(set);
    // Without a lobby scene the bar hooks do nothing.
    stage.barsOnEnterGame();
    stage.barsSetBingoSN("SN:1");
    GameLoadFailure::Hooks().barsBackToLobby();

    // The pop-up flow's hide flag and state are the flow's own.
    auto& panels = LobbyPanelHooks::Instance();
    PopFlowManager* flow = PopFlowManager::Instance();
    // Both values are tried, true then false, so a setter that does nothing or a getter that
    // returns a constant fails on one pass. The flag ends as false.
    for (bool hide : {true, false}) {
        panels.setPopHideFlag(hide);
        EXPECT_EQ(flow->PopHideFlag, hide);
        EXPECT_EQ(panels.popHideFlag(), hide);
    }
    EXPECT_EQ(panels.popFlowIsProcess(), flow->IsProcess());

    // stage and panels are references, so these assignments clear the shared tables themselves,
    // and later tests in this process don't inherit the installed hooks.
    stage = {};
    panels = {};
    GameLoadFailure::Hooks() = {};
    StartupRequestHooks::Instance() = {};
}

}  // namespace
