/*
 * Numbers a set of update kinds and pairs them with an event class whose behaviour comes from
 * BaseEvent.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Common::Event::EventTable {

// The values run from 0 to 32 without a gap and are written out, so reordering the lines changes
// nothing; a new kind takes 33.
enum class LobbyUpdate : int32_t {
    OnAdvCountDown = 0,
    OnGameRewardsCountDown = 1,
    OnCouponDone = 2,
    QrcodeScanDone = 3,
    OnRewardAdsCountDown = 4,
    OnRewardAdsStatusChange = 5,
    DownLoadEvent = 6,
    OnWaiting = 7,
    OnDownLoading = 8,
    OnDownLoadProgress = 9,
    OnDownLoadComplete = 10,
    OnGetFriendListComplete = 11,
    OnDailyBingoPurchasesComplete = 12,
    OnDailyBingoStateResponse = 13,
    OnDailyBingoCountDown = 14,
    OnDailyBingoCountComplete = 15,
    OnDailyBonusCountDown = 16,
    OnDailyBonusCountDownComplete = 17,
    OnDailyRewardSwitch = 18,
    OnClickLoadingMaskClose = 19,
    OnBuyComplete = 20,
    OpenGame = 21,
    Home = 22,
    CloseLobbyUI = 23,
    OnSelectAvatar = 24,
    UpdateMoneyToGame = 25,
    UpdateAbsoluteMoneyToGame = 26,
    UpdateQuestsPanel = 27,
    UpdateQuestsNotification = 28,
    NewMailEvent = 29,
    ChangeLanguage = 30,
    OnBackLogin = 31,
    OnSlotToGame = 32,
};

// A class of its own, not an alias, so it can be forward-declared and overloaded on.
class LobbyDataEvent : public BaseEvent<LobbyUpdate> {};

}  // namespace Common::Event::EventTable
