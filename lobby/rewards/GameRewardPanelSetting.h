/*
 * Builds on the redeem-at-once gate, adding a condition to its bingo-round check.
 */
#pragma once

#include "lobby/rewards/GameRewardRedeemImmediatelySetting.h"

class GameRewardPanelSetting : public GameRewardRedeemImmediatelySetting {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
