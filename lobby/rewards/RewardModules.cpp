/*
 * Fills the hook objects that the app, lobby and start-up code call, so that code reaches the
 * reward features without including their headers. BindHooks does the wiring and ends by calling
 * LuncherCoin and BindDailyAndTimeRewardRequests, so one call covers everything here. The
 * callbacks capture nothing: they find their module or manager through the registry or a singleton
 * at the moment they run. Binding therefore needs no module to exist yet.
 */
#include "lobby/rewards/RewardModules.h"

#include "app/AttributionHooks.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/AdvPanelSetting.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/UpDownBar.h"
#include "data/models/GameModuleManager.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/DailyBingoModule.h"
#include "lobby/rewards/DailyBonusModule.h"
#include "lobby/rewards/DeepLinkManager.h"
#include "lobby/rewards/DeepLinkModule.h"
#include "lobby/rewards/DeepLinkRewardPanel.h"
#include "lobby/rewards/GameRewardObj.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardBarWidgets.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardPanelSettings.h"
#include "lobby/rewards/TimeRewardsModule.h"
#include "ui/core/PanelManager.h"

#include <memory>

void RewardModules::BindHooks() {
    GameModuleManager::SetExTypes<DailyBingoModule, DailyBonusModule, TimeRewardsModule, BigWheelModule,
                                  PiggyBankModule, DeepLinkModule>();
    // The reward gates are asked first and AdvPanelSetting answers only for the types they leave
    // out. A type listed in RewardPanelSettings, such as PiggyBankPanel, never reaches
    // AdvPanelSetting, so adding a case there takes the panel away from it.
    PanelManager::Hooks().makeGate = [](PanelType type) {
        std::unique_ptr<PanelSettingBase> gate = RewardPanelSettings::ForPanel(type);
        return gate ? std::move(gate) : AdvPanelSetting::ForPanel(type);
    };
    LobbyStageHooks& lobby = LobbyStageHooks::Instance();
    lobby.deepLinkTrigger = [] {
        // A trigger that comes while the registry lacks the module is dropped; it is not kept for
        // later.
        if (GameModuleManager::Contains<DeepLinkModule>()) GameModuleManager::Get<DeepLinkModule>().OnDeepLinkTrigger();
    };
    lobby.setSlotGameLastGameId = &BigWheelModule::SetSlotGameLastGameIdTemp;
    AttributionHooks::Instance().setDeepLinkData = [](const nlohmann::ordered_json& data) {
        DeepLinkManager::Instance()->SetConversionData(data);
    };
    // A claim that pays nothing says why only to a player who followed a link into the app.
    DeepLinkRewardPanel::AppsFlyerLinkType = [] {
        // The hook is read when a claim asks, not at binding, so it may be set after this runs.
        // While it is empty the answer is Attribution.
        const auto& linkType = AttributionHooks::Instance().linkType;
        return linkType ? linkType() : AttributionLinkType::Attribution;
    };
    lobby.attachBarWidgets = &RewardBarWidgets::Attach;
    LobbyPanelHooks::Instance().showQuestsGameRewards = &GameRewardObj::ShowOn;
    LobbyPanelHooks::Instance().playRewardEffect = &RewardFx::PlayOnCanvas;
    lobby.getGameRewardData = [] { return Lobby::GameReward::GameRewardsManager::Instance()->GetGameRewardData({}); };
    // The caller's onFail is handed on to Init, and what Init returns goes straight back to the
    // start-up code.
    StartupRequestHooks::Instance().gameRewardsInit = [](std::function<void()> onFail) {
        return Lobby::GameReward::GameRewardsManager::Instance()->Init(std::move(onFail));
    };
    // The result tells the caller whether a module took the receipt. True means SavePurchaseTemp
    // was called on the feature's module; false means nothing was stored here, either because the
    // feature is another one or because the registry lacks its module.
    LobbyPanelHooks::Instance().keepFeaturePurchase = [](::BuyingType feature, const std::string& receipt,
                                                         const std::string& signature, int32_t productIndex,
                                                         int32_t productType) {
        // Lucky bonus purchases belong to the time rewards module; there is no module of their
        // own.
        if (feature == ::BuyingType::LuckyBonusGame && GameModuleManager::Contains<TimeRewardsModule>()) {
            GameModuleManager::Get<TimeRewardsModule>().SavePurchaseTemp(receipt, signature, productIndex, productType);
            return true;
        }
        if (feature == ::BuyingType::PiggyBank && GameModuleManager::Contains<PiggyBankModule>()) {
            GameModuleManager::Get<PiggyBankModule>().SavePurchaseTemp(receipt, signature, productIndex, productType);
            return true;
        }
        return false;
    };
    // A missing module counts as no purchase waiting: the Contains test comes first in each case,
    // so Get is not reached without it.
    LobbyPanelHooks::Instance().featurePurchaseWaiting = [](::BuyingType feature) {
        switch (feature) {
            // The DailyBonus purchase type is answered by the bingo module, not by
            // DailyBonusModule.
            case ::BuyingType::DailyBonus:
                return GameModuleManager::Contains<DailyBingoModule>() &&
                       GameModuleManager::Get<DailyBingoModule>().CheckUnfinishedPurchase();
            case ::BuyingType::LuckyBonusGame:
                return GameModuleManager::Contains<TimeRewardsModule>() &&
                       GameModuleManager::Get<TimeRewardsModule>().CheckUnfinishedPurchase();
            case ::BuyingType::PiggyBank:
                return GameModuleManager::Contains<PiggyBankModule>() &&
                       GameModuleManager::Get<PiggyBankModule>().CheckUnfinishedPurchase();
            default: return false;
        }
    };
    LuncherCoin::BindHooks();
    BindDailyAndTimeRewardRequests();
}

// Unlike the callbacks in BindHooks, these three call Get with no Contains test, so they count on
// the registry holding the modules by the time the start-up load runs them. Each returns its
// module's own request for the caller to run.
void RewardModules::BindDailyAndTimeRewardRequests() {
    StartupRequestHooks& startup = StartupRequestHooks::Instance();
    startup.getDailyBounsStatus = [] { return GameModuleManager::Get<DailyBonusModule>().GetDailyBounsStatus(); };
    startup.getDailyBingoState = [] { return GameModuleManager::Get<DailyBingoModule>().GetDailyBingoState(); };
    startup.checkTimeRewards = [](bool isNeedStateChange) {
        return GameModuleManager::Get<TimeRewardsModule>().CheckTimeRewards(isNeedStateChange);
    };
}
