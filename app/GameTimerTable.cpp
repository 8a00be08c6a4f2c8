/*
 * Notes the time at construction and sends the time since then as minutes.
 */
#include "app/GameTimerTable.h"

#include "app/BingoTitleNames.h"
#include "app/GameAnalyticsSend.h"
#include "core/timer/TimerEx.h"

#include <cmath>
#include <cstdlib>

GameTimerTable::GameTimerTable(int32_t type) : _nowTime(TimerEx::Add(0)), _gameName(BingoTitleNames::Of(type)) {}

void GameTimerTable::OnBackToLobby() {
    const int64_t seconds = TimerEx::CeilDiff(_nowTime);
    // The sign is dropped; 61 seconds give 2 minutes, 60 give 1 and 0 gives 0.
    const int64_t minutes = static_cast<int64_t>(std::ceil(static_cast<double>(std::llabs(seconds)) / 60.0));
    GameAnalyticsSend::Send(_gameName, "GameTime", minutes);
}
