#include "lobby/rewards/RewardPanelSettings.h"

#include "app/CSMessage.h"
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/GameModuleManager.h"
#include "data/models/LoginData.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/DeepLinkManager.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/TimeRewardsModule.h"

namespace {

// A module the registry lacks counts as one that has heard nothing from the server yet.
template <class T>
const T* Module() {
    return GameModuleManager::Contains<T>() ? &GameModuleManager::Get<T>() : nullptr;
}

const Common::Data::UserData* Player() {
    return GameDatasManager::Contains<Common::Data::UserData>() ? &GameDatasManager::Get<Common::Data::UserData>() : nullptr;
}

}  // namespace

bool LevelUpPanelSetting::CanShow(PopType, const engine::ObjectArray&) {
    const auto* player = Player();
    return player && player->LevelUpPopFlag;
}

bool BigWheelPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType != PopType::Init) return true;
    const auto* wheel = Module<BigWheelModule>();
    if (!wheel || !wheel->ResultData || !wheel->ResultData->bigWheelState) return false;
    const auto& state = *wheel->ResultData->bigWheelState;
    return state.state == 4 || state.multipleIndex == 4;
}

bool FbRewardsPanelSetting::CanShow(PopType, const engine::ObjectArray&) {
    const auto* player = Player();
    if (!player || player->FbFirstReward) return false;
    return GameDatasManager::Contains<Common::Data::LoginData>() &&
           GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform == LoginPlatform::Facebook;
}

bool GameRewardRedeemImmediatelySetting::CanShow(PopType, const engine::ObjectArray&) {
    if (LobbyController::LobbyGameType == LobbyGameType::BingoGame &&
        LobbyGameUpdate::CurGameState() != LobbyGameUpdate::GameState::Idle) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(633));
        return false;
    }
    return true;
}

bool GameRewardPanelSetting::CanShow(PopType popType, const engine::ObjectArray& objs) {
    const auto* player = Player();
    if (!player || !player->IsGameRewardsFinish()) return false;
    return GameRewardRedeemImmediatelySetting::CanShow(popType, objs);
}

bool DailyBingoPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType == PopType::None) return true;
    const auto* bingo = Module<DailyBingoModule>();
    return bingo && bingo->ResultData && bingo->ResultData->dailyBingoState && bingo->ResultData->dailyBingoState->state != 0;
}

bool DailyBonusPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    return popType == PopType::None || Common::Data::CSGameConfig::DailyBounsPopFlag();
}

bool DeepLinkPanelSetting::CanShow(PopType, const engine::ObjectArray&) { return DeepLinkManager::HasDeepLinkReward(); }

bool TimeRewardsPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType != PopType::Init) return true;
    const auto* rewards = Module<TimeRewardsModule>();
    return !rewards || !rewards->BingoTimelyState || rewards->BingoTimelyState->status != 0;
}

bool PiggyBankPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    if (popType != PopType::Init) return true;
    const auto* piggy = Module<PiggyBankModule>();
    if (!piggy) return false;
    return piggy->curGoldPigState == 2 || piggy->curSilverPigState == 2 || piggy->CheckUnfinishedPurchase();
}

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
        default: return nullptr;
    }
}
