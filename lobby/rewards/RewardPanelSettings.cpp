/*
 * Maps a reward panel's type to a newly made gate object, and gives null for types that are not
 * reward panels. The panel manager's makeGate hook relies on that null to fall back to the advert
 * gates.
 */
#include "lobby/rewards/RewardPanelSettings.h"

#include "lobby/rewards/BigWheelPanelSetting.h"
#include "lobby/rewards/DailyBingoPanelSetting.h"
#include "lobby/rewards/DailyBonusPanelSetting.h"
#include "lobby/rewards/DeepLinkPanelSetting.h"
#include "lobby/rewards/FbRewardsPanelSetting.h"
#include "lobby/rewards/GameRewardPanelSetting.h"
#include "lobby/rewards/GameRewardRedeemImmediatelySetting.h"
#include "lobby/rewards/LevelUpPanelSetting.h"
#include "lobby/rewards/PiggyBankPanelSetting.h"
#include "lobby/rewards/TimeRewardsPanelSetting.h"

// Each call makes a fresh gate that the caller owns, so nothing kept in a gate carries over to the
// next request. A new reward panel needs its case here, or its type is treated as belonging to
// someone else.
std::unique_ptr<PanelSettingBase> RewardPanelSettings::ForPanel(PanelType type) {
    switch (type) {
        case PanelType::LevelUpPanel: return std::make_unique<LevelUpPanelSetting>();
        case PanelType::BigWheelPanel: return std::make_unique<BigWheelPanelSetting>();
        case PanelType::FbRewardsPanel: return std::make_unique<FbRewardsPanelSetting>();
        case PanelType::GameRewardsPanel: return std::make_unique<GameRewardPanelSetting>();
        case PanelType::GameRewardRedeemImmediately: return std::make_unique<GameRewardRedeemImmediatelySetting>();
        case PanelType::DailyBingoPanel: return std::make_unique<DailyBingoPanelSetting>();
        case PanelType::DailyBounsPanel: return std::make_unique<DailyBonusPanelSetting>();
        case PanelType::DeepLinkRewardPanel: return std::make_unique<DeepLinkPanelSetting>();
        case PanelType::TimeRewardsPanel: return std::make_unique<TimeRewardsPanelSetting>();
        case PanelType::PiggyBankPanel: return std::make_unique<PiggyBankPanelSetting>();
        // Null means "not a reward panel", not "may not open".
        default: return nullptr;
    }
}
