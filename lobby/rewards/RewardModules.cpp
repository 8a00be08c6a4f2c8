#include "lobby/rewards/RewardModules.h"

#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/AdvPanel.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/GameModuleManager.h"
#include "engine/loop/Coroutine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/RewardPanelSettings.h"
#include "ui/core/PanelManager.h"

using engine::PlayerPrefs;

int32_t BigWheelModule::SlotGameLastGameIdTemp() { return PlayerPrefs::GetInt(SlotGameLastGameIdTempKey, 0); }

void BigWheelModule::SetSlotGameLastGameIdTemp(int32_t gameId) { PlayerPrefs::SetInt(SlotGameLastGameIdTempKey, gameId); }

bool PiggyBankModule::CheckUnfinishedPurchase() const { return !PlayerPrefs::GetString(PiggyBankReceipt, "").empty(); }

std::string DeepLinkManager::DeeplinkRewardIdTemp() { return PlayerPrefs::GetString(DeeplinkRewardIdTempKey, ""); }

std::string DeepLinkManager::DeeplinkDataTemp() { return PlayerPrefs::GetString(DeeplinkDataTempKey, ""); }

void DeepLinkManager::Reset() {
    PlayerPrefs::SetString(DeeplinkRewardIdTempKey, "");
    PlayerPrefs::SetString(DeeplinkDataTempKey, "");
}

namespace {

engine::Coroutine OpenDeepLinkPanel() {
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().AddObject(PanelType::DeepLinkRewardPanel, LobbyViewSupport::NowCanvas(), PopType::None, {}));
    co_yield engine::WaitForEndOfFrame();
}

}  // namespace

void DeepLinkModule::OnDeepLinkTrigger() { CoroutineV2::StartCoroutine(OpenDeepLinkPanel()); }

void RewardModules::BindHooks() {
    GameModuleManager::SetExTypes<DailyBingoModule, DailyBonusModule, TimeRewardsModule, BigWheelModule, PiggyBankModule,
                                  DeepLinkModule>();
    PanelManager::Hooks().makeGate = [](PanelType type) {
        std::unique_ptr<PanelSettingBase> gate = RewardPanelSettings::ForPanel(type);
        return gate ? std::move(gate) : AdvPanelSetting::ForPanel(type);
    };
    LobbyStageHooks& lobby = LobbyStageHooks::Instance();
    lobby.deepLinkTrigger = [] {
        if (GameModuleManager::Contains<DeepLinkModule>()) GameModuleManager::Get<DeepLinkModule>().OnDeepLinkTrigger();
    };
    lobby.setSlotGameLastGameId = &BigWheelModule::SetSlotGameLastGameIdTemp;
    LuncherCoin::BindHooks();
}
