#pragma once

#include "ui/core/PanelSettingBase.h"
#include "ui/core/PanelTypes.h"

// Refuses while a bingo round is under way, with a message saying so.
class GameRewardRedeemImmediatelySetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
