#pragma once

#include "ui/core/PanelBase.h"
#include "ui/core/PanelTypes.h"

#include <memory>

// The reward panels' gates: whether a panel may open now, asked by the panel manager before it
// opens one. Outside the start-up flow (pop type Init) most of them always allow.

class LevelUpPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class BigWheelPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class FbRewardsPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
// Refuses while a bingo round is under way, with a message saying so.
class GameRewardRedeemImmediatelySetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class GameRewardPanelSetting : public GameRewardRedeemImmediatelySetting {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class DailyBingoPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class DailyBonusPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class DeepLinkPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class TimeRewardsPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
class PiggyBankPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};

namespace RewardPanelSettings {
// The gate of a reward panel; none for the other panels.
std::unique_ptr<PanelSettingBase> ForPanel(PanelType type);
}  // namespace RewardPanelSettings
