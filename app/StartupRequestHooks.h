#pragma once

#include "engine/loop/Coroutine.h"
#include "net/transport/LoginPlatform.h"

#include <functional>

// The start-up requests and initialisations of features that live above the app root: the reward
// modules, the bingo play record, the purchase and advert managers. Each feature installs its
// routine; an unset one is a step that ends at once.
struct StartupRequestHooks {
    // BingoGameTempManager.UpdateBingoBetAmount with no completion callback.
    std::function<engine::Coroutine()> updateBingoBetAmount;
    // DailyBonusModule.GetDailyBounsStatus, DailyBingoModule.GetDailyBingoState.
    std::function<engine::Coroutine()> getDailyBounsStatus;
    std::function<engine::Coroutine()> getDailyBingoState;
    // TimeRewardsModule.CheckTimeRewards(isNeedStateChange).
    std::function<engine::Coroutine(bool isNeedStateChange)> checkTimeRewards;
    // GameRewardsManager.Init(onFail).
    std::function<engine::Coroutine(std::function<void()> onFail)> gameRewardsInit;
    // AnalyticsManager.SendEvent(AnalyticsLogin(platform)) after each successful login.
    std::function<void(LoginPlatform platform)> sendLoginEvent;
    // BingoIAPManager.Init and AdManager.Initialize, once the tables are loaded.
    std::function<void()> purchaseManagerInit;
    std::function<void()> advertManagerInit;
    // The platform glue's start, beside the two above: the attribution SDK (once a run), the
    // tracking-consent prompt and the push registration.
    std::function<void()> attributionStart;

    static StartupRequestHooks& Instance() {
        static StartupRequestHooks hooks;
        return hooks;
    }
};
