#pragma once

#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AdvIconSingleData;
class LobbyBingoHost;

// What the lobby stage and its views call in parts built beside them (the bars, the per-game
// records, the account and reward refreshes, purchases, attribution, deep links, the big wheel,
// the side-advert pictures and the bingo host). Installed at start-up; an unset hook does
// nothing, an unset routine ends at once.
class UpDownBar;

struct LobbyStageHooks {
    // BingoDummyServer.instance: the local bingo host, made on first use; null without one.
    std::function<LobbyBingoHost*()> bingoServer;
    // UpDownBar: Init, OnEnterGame, OnBackToLobby, SetBingoSN.
    std::function<engine::Coroutine()> barsInit;
    std::function<void()> barsOnEnterGame;
    std::function<void()> barsOnBackToLobby;
    std::function<void(const std::string& serial)> barsSetBingoSN;
    // GameAnalyticsController.Initial and OnBackToLobby: the per-game play records.
    std::function<void(int32_t gameId)> analyticsInitial;
    std::function<void()> analyticsOnBackToLobby;
    // AnalyticsManager.SendGameEvent(AnalyticsGame(name, event, value)).
    std::function<void(const std::string& name, const std::string& event, int32_t value)> sendGameEvent;
    // BingoGameTempManager.UpdateBingoBetAmount: the bingo play totals to the lobby server;
    // `complete` (may be empty) runs after a successful upload only.
    std::function<engine::Coroutine(std::function<void()> complete)> updateBingoBetAmount;
    // MainControl.GetAccountInfo, GameRewardsManager.GetGameRewardData, MainControl.CheckLvUpRewardsStatus.
    std::function<engine::Coroutine()> getAccountInfo;
    std::function<engine::Coroutine()> getGameRewardData;
    std::function<engine::Coroutine()> checkLvUpRewardsStatus;
    // The purchase manager's check for unfinished purchases; the attribution handler's install upload.
    std::function<engine::Coroutine()> checkUnfinishedPurchases;
    std::function<engine::Coroutine()> uploadInstallInfo;
    // The attribution handler's event with no values ("af_session").
    std::function<void(const std::string& evt)> sendAttributionEvent;
    // DeepLinkModule.OnDeepLinkTrigger.
    std::function<void()> deepLinkTrigger;
    // Puts the reward features' widgets on the bar's buttons before the bar starts them; unset:
    // the bar runs the widgets it holds.
    std::function<void(UpDownBar& bar)> attachBarWidgets;
    // BigWheelModule.SlotGameLastGameIdTemp.
    std::function<void(int32_t gameId)> setSlotGameLastGameId;
    // The bingo title's name for an id (the bingo GameType value's name); the id's decimal text
    // when it names none.
    std::function<std::string(int32_t gameId)> bingoGameName;
    // AdvIconSingleData.LoadAdvIconResource: loads the picture for the current language into the
    // entry, then calls back with the entry's AdvIndex.
    std::function<engine::Coroutine(std::shared_ptr<AdvIconSingleData> data,
                                    std::function<void(int32_t advIndex)> done)>
        loadAdvIconResource;

    static LobbyStageHooks& Instance() {
        static LobbyStageHooks hooks;
        return hooks;
    }
};
