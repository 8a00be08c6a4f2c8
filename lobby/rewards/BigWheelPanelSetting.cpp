/*
 * Lets the big wheel panel open on any request except Init, which needs a stored wheel whose state
 * or multiplier index is 4.
 */
#include "lobby/rewards/BigWheelPanelSetting.h"

#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/RewardGates.h"

bool BigWheelPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType != PopType::Init) return true;
    const auto* wheel = RewardGates::Module<BigWheelModule>();
    if (!wheel || !wheel->ResultData() || !wheel->ResultData()->bigWheelState) return false;
    const auto& state = *wheel->ResultData()->bigWheelState;
    return state.state == 4 || state.multipleIndex == 4;
}
