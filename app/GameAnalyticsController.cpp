/*
 * Opens a set of three tables for one game visit and closes each in turn on the return home. A
 * closed table is dropped, so a second return without a new start sends nothing.
 */
#include "app/GameAnalyticsController.h"

#include "app/GameAnalyticsSend.h"

void GameAnalyticsController::Initial(int32_t GameID) {
    // The replaced table must not stay on the channel it registered with.
    if (GameData) GameData->RemoveEvent();
    GameTimer = std::make_unique<GameTimerTable>(GameID);
    GameData = std::make_unique<GameDataTable>(GameID);
    GameWin = std::make_unique<GameWinTable>(GameID);
}

void GameAnalyticsController::OnBackToLobby() {
    if (GameTimer) {
        GameTimer->OnBackToLobby();
        GameTimer.reset();
    }
    if (GameData) {
        GameData->RemoveEvent();
        GameAnalyticsSend::Flush();
        GameData.reset();
    }
    if (GameWin) {
        GameWin->OnBackToLobby();
        GameWin.reset();
    }
}
