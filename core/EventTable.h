/*
 * Gathers the update enums of the lobby's events and the channel types built on them. Each channel
 * class derives from BaseEvent with its own enum, which ties a channel to one set of updates. The
 * enumerators carry explicit numbers because EventManager.cpp registers the same numbers with
 * their names.
 */
#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Korvane::Slot {

// A running slot game's reports, relayed to the lobby.
enum class SlotGameToLobbyUpdate : int32_t {
    ON_ERROR_RESPONSE = 0,
    ON_CREDIT_CHANGE = 1,
    ON_LOADING_UPDATE = 2,
    ON_SPIN_DOWN = 3,
    // The enums are scoped, so bingo can use this name too: it is 4 here and 0 there.
    ON_CREDIT_NOT_ENOUGH = 4,
    ON_GAME_STATE_CHANGE = 5,
};

}  // namespace Korvane::Slot

namespace Pellarine::BingoGame {

// A running bingo game's reports, relayed to the lobby.
enum class BingoGameToLobbyUpdate : int32_t {
    ON_CREDIT_NOT_ENOUGH = 0,
    OnBingoGameIdle = 1,
};

}  // namespace Pellarine::BingoGame

namespace Common::Event::EventTable {

// What EventManager::RaiseUser sends.
enum class UserUpdate : int32_t {
    MONEY = 0,
    FBHead = 1,
    BAR = 2,
    GameRewards = 3,
    EXP = 4,
    LEVEL = 5,
    AvatarIndex = 6,
};

// What EventManager::RaiseLobby sends. The numbers run from 0 to 32 without a gap, so a new update
// takes 33, here and in the registered table; inserting one in the middle would shift the numbers
// after it.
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

// Treasury and vault have matching triples: countdown, collect and status change are 1 to 3 for
// the treasury and 4 to 6 for the vault.
enum class TimeRewardsUpdate : int32_t {
    OnStateChange = 0,
    OnTreasuryRewardsCountDown = 1,
    OnTreasuryRewardCollect = 2,
    OnTreasuryRewardStatusChange = 3,
    OnVaultRewardsCountDown = 4,
    OnVaultRewardCollect = 5,
    OnVaultRewardStatusChange = 6,
    RefreshNotifly = 7,
    OnLuckyGamePurchasesComplete = 8,
    OnPlayerCloseRemindPanel = 9,
    OnLuckyGameEnd = 10,
};

enum class BigWheelUpdate : int32_t {
    OnBigWheelStateResponse = 0,
    OnBigWheelIconStateResponse = 1,
};

// The silver and gold pigs count down separately, as 4 and 5.
enum class PiggyBankUpdate : int32_t {
    OnPiggyBankStateResponse = 0,
    OnPiggyBankIconStateResponse = 1,
    OnPiggyBankPurchasesComplete = 2,
    OnPiggyBankGetMax = 3,
    OnSilverPigCountDown = 4,
    OnGoldPigCountDown = 5,
    OnResetTempAddValue = 6,
};

enum class DeepLinkUpdate : int32_t {
    OnDeepLinkTrigger = 0,
    OnDeepLinkCollect = 1,
    OnDeepLinkClose = 2,
    OnDeepLinkDirectClose = 3,
};

// These add no members. Deriving, instead of using an alias, gives each channel a distinct type
// that can be forward declared.
class UserDataEvent : public BaseEvent<UserUpdate> {};
class LobbyDataEvent : public BaseEvent<LobbyUpdate> {};
class SlotGameToLobbyEvent : public BaseEvent<Korvane::Slot::SlotGameToLobbyUpdate> {};
class TimeRewardsEvent : public BaseEvent<TimeRewardsUpdate> {};
class BigWheelEvent : public BaseEvent<BigWheelUpdate> {};
class PiggyBankEvent : public BaseEvent<PiggyBankUpdate> {};
class DeepLinkEvent : public BaseEvent<DeepLinkUpdate> {};

}  // namespace Common::Event::EventTable
