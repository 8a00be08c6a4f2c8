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
    // The app root's initialisation starts the attribution glue (its SDK once a run) among the
    // managers and registers for push as its last step; the login stage asks for tracking consent
    // each time it starts.
    std::function<void()> attributionInit;
    std::function<void()> pushInit;
    std::function<void()> requestTrackingAuthorization;

    static StartupRequestHooks& Instance() {
        static StartupRequestHooks hooks;
        return hooks;
    }
};
