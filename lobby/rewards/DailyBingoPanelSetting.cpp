/*
 * Decides whether the bingo panel may open: PopType::None always passes, other types need a stored
 * reply whose state is not 0.
 */
#include "lobby/rewards/DailyBingoPanelSetting.h"

#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/RewardGates.h"

bool DailyBingoPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType == PopType::None) return true;
    const auto* bingo = RewardGates::Module<DailyBingoModule>();
    return bingo && bingo->ResultData && bingo->ResultData->dailyBingoState &&
           bingo->ResultData->dailyBingoState->state != 0;
}
