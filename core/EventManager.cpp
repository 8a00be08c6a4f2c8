/*
 * Owns the lobby's event channels and registers the update enums with the type registry by name.
 * ExInitialize builds the channels in one function-local Channels object; the accessors lend out
 * raw pointers to them, and RaiseLobby and RaiseUser dispatch through those. Before ExInitialize
 * has run the accessors return null and the raise calls do nothing. An engine reset rebuilds the
 * channels if they had been created.
 */
#include "core/EventManager.h"

#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>

// These tables repeat the enumerators by hand, as number and text. A new enumerator needs an entry
// here with the same number, since the compiler does not compare the two lists.
ENGINE_ENUM(Korvane::Slot::SlotGameToLobbyUpdate, "Korvane.Slot.SlotGameToLobbyUpdate",
            {{0, "ON_ERROR_RESPONSE"},
             {1, "ON_CREDIT_CHANGE"},
             {2, "ON_LOADING_UPDATE"},
             {3, "ON_SPIN_DOWN"},
             {4, "ON_CREDIT_NOT_ENOUGH"},
             {5, "ON_GAME_STATE_CHANGE"}});
ENGINE_ENUM(Pellarine::BingoGame::BingoGameToLobbyUpdate, "Pellarine.BingoGame.BingoGameToLobbyUpdate",
            {{0, "ON_CREDIT_NOT_ENOUGH"}, {1, "OnBingoGameIdle"}});
ENGINE_ENUM(
    Common::Event::EventTable::UserUpdate, "Common.Event.EventTable.UserUpdate",
    {{0, "MONEY"}, {1, "FBHead"}, {2, "BAR"}, {3, "GameRewards"}, {4, "EXP"}, {5, "LEVEL"}, {6, "AvatarIndex"}});
ENGINE_ENUM(Common::Event::EventTable::LobbyUpdate, "Common.Event.EventTable.LobbyUpdate",
            {{0, "OnAdvCountDown"},
             {1, "OnGameRewardsCountDown"},
             {2, "OnCouponDone"},
             {3, "QrcodeScanDone"},
             {4, "OnRewardAdsCountDown"},
             {5, "OnRewardAdsStatusChange"},
             {6, "DownLoadEvent"},
             {7, "OnWaiting"},
             {8, "OnDownLoading"},
             {9, "OnDownLoadProgress"},
             {10, "OnDownLoadComplete"},
             {11, "OnGetFriendListComplete"},
             {12, "OnDailyBingoPurchasesComplete"},
             {13, "OnDailyBingoStateResponse"},
             {14, "OnDailyBingoCountDown"},
             {15, "OnDailyBingoCountComplete"},
             {16, "OnDailyBonusCountDown"},
             {17, "OnDailyBonusCountDownComplete"},
             {18, "OnDailyRewardSwitch"},
             {19, "OnClickLoadingMaskClose"},
             {20, "OnBuyComplete"},
             {21, "OpenGame"},
             {22, "Home"},
             {23, "CloseLobbyUI"},
             {24, "OnSelectAvatar"},
             {25, "UpdateMoneyToGame"},
             {26, "UpdateAbsoluteMoneyToGame"},
             {27, "UpdateQuestsPanel"},
             {28, "UpdateQuestsNotification"},
             {29, "NewMailEvent"},
             {30, "ChangeLanguage"},
             {31, "OnBackLogin"},
             {32, "OnSlotToGame"}});
// The texts are names to look up, so they keep the exact spelling of the enumerators,
// "RefreshNotifly" included.
ENGINE_ENUM(Common::Event::EventTable::TimeRewardsUpdate, "Common.Event.EventTable.TimeRewardsUpdate",
            {{0, "OnStateChange"},
             {1, "OnTreasuryRewardsCountDown"},
             {2, "OnTreasuryRewardCollect"},
             {3, "OnTreasuryRewardStatusChange"},
             {4, "OnVaultRewardsCountDown"},
             {5, "OnVaultRewardCollect"},
             {6, "OnVaultRewardStatusChange"},
             {7, "RefreshNotifly"},
             {8, "OnLuckyGamePurchasesComplete"},
             {9, "OnPlayerCloseRemindPanel"},
             {10, "OnLuckyGameEnd"}});
ENGINE_ENUM(Common::Event::EventTable::BigWheelUpdate, "Common.Event.EventTable.BigWheelUpdate",
            {{0, "OnBigWheelStateResponse"}, {1, "OnBigWheelIconStateResponse"}});
ENGINE_ENUM(Common::Event::EventTable::PiggyBankUpdate, "Common.Event.EventTable.PiggyBankUpdate",
            {{0, "OnPiggyBankStateResponse"},
             {1, "OnPiggyBankIconStateResponse"},
             {2, "OnPiggyBankPurchasesComplete"},
             {3, "OnPiggyBankGetMax"},
             {4, "OnSilverPigCountDown"},
             {5, "OnGoldPigCountDown"},
             {6, "OnResetTempAddValue"}});
ENGINE_ENUM(Common::Event::EventTable::DeepLinkUpdate, "Common.Event.EventTable.DeepLinkUpdate",
            {{0, "OnDeepLinkTrigger"}, {1, "OnDeepLinkCollect"}, {2, "OnDeepLinkClose"}, {3, "OnDeepLinkDirectClose"}});

namespace Common::Event {

namespace {

// Sole owner of the channels. The pointers are either all null, before the first ExInitialize, or
// all set once it has returned.
struct Channels {
    std::unique_ptr<EventTable::UserDataEvent> user;
    std::unique_ptr<EventTable::LobbyDataEvent> lobby;
    std::unique_ptr<EventTable::SlotGameToLobbyEvent> slotGameToLobby;
    // This class sits in the global namespace, unlike its neighbours in EventTable.
    std::unique_ptr<::BingoGameToLobbyEvent> bingoGameToLobby;
    std::unique_ptr<EventTable::TimeRewardsEvent> timeRewards;
    std::unique_ptr<EventTable::BigWheelEvent> bigWheel;
    std::unique_ptr<EventTable::PiggyBankEvent> piggyBank;
    std::unique_ptr<EventTable::DeepLinkEvent> deepLink;
};

// Built on first use, so it is ready even for code that runs during static initialisation,
// whatever the order of the source files.
Channels& TheChannels() {
    static Channels channels;
    return channels;
}

// An engine reset (tests) destroys every object without its hooks, so none of them unregisters;
// the channels start empty, and nothing calls a released listener.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    // Registered while static objects are initialised, through the initialiser of
    // kResetsWithEngine; the bool exists only to make that happen.
    engine::Engine::AddModule({"EventManager", engine::FramePhase::Input, nullptr, [] {
                                   // The lobby channel stands for all eight. If it is null,
                                   // ExInitialize has not run yet, and a reset must not create
                                   // channels ahead of start-up.
                                   if (TheChannels().lobby) EventManager::ExInitialize();
                               }});
    return true;
}();

}  // namespace

// Each assignment destroys the channel held before, so a pointer taken from an accessor earlier
// dangles afterwards. Fetch channels again after a call, and do not call this from a listener, as
// that would destroy the channel whose dispatch is still running.
void EventManager::ExInitialize() {
    Channels& c = TheChannels();
    c.user = std::make_unique<EventTable::UserDataEvent>();
    c.lobby = std::make_unique<EventTable::LobbyDataEvent>();
    c.slotGameToLobby = std::make_unique<EventTable::SlotGameToLobbyEvent>();
    // The leading :: is needed: inside this class the bare name finds the accessor method, not the
    // type.
    c.bingoGameToLobby = std::make_unique<::BingoGameToLobbyEvent>();
    c.timeRewards = std::make_unique<EventTable::TimeRewardsEvent>();
    c.bigWheel = std::make_unique<EventTable::BigWheelEvent>();
    c.piggyBank = std::make_unique<EventTable::PiggyBankEvent>();
    c.deepLink = std::make_unique<EventTable::DeepLinkEvent>();
}

// The accessors lend the pointer and keep ownership. Callers must test for null if they can run
// before ExInitialize, and must never delete the result.
EventTable::UserDataEvent* EventManager::UserEvent() { return TheChannels().user.get(); }
EventTable::LobbyDataEvent* EventManager::LobbyEvent() { return TheChannels().lobby.get(); }
EventTable::SlotGameToLobbyEvent* EventManager::SlotGameToLobbyEvent() { return TheChannels().slotGameToLobby.get(); }
::BingoGameToLobbyEvent* EventManager::BingoGameToLobbyEvent() { return TheChannels().bingoGameToLobby.get(); }
EventTable::TimeRewardsEvent* EventManager::TimeRewardsEvent() { return TheChannels().timeRewards.get(); }
EventTable::BigWheelEvent* EventManager::BigWheelEvent() { return TheChannels().bigWheel.get(); }
EventTable::PiggyBankEvent* EventManager::PiggyBankEvent() { return TheChannels().piggyBank.get(); }
EventTable::DeepLinkEvent* EventManager::DeepLinkEvent() { return TheChannels().deepLink.get(); }

// Looks the channel up on each call, so it reaches the current one even after a rebuild. The
// payload is taken by value and moved on; without a channel it is simply discarded, and the update
// is not kept for later.
void EventManager::RaiseLobby(EventTable::LobbyUpdate update, engine::ObjectArray payload) {
    if (auto* channel = LobbyEvent()) channel->DispatchCallback(update, std::move(payload));
}

// Works as RaiseLobby does, on the user channel. These two are the only channels with a raise
// helper; for the others, callers take the pointer and test it themselves.
void EventManager::RaiseUser(EventTable::UserUpdate update, engine::ObjectArray payload) {
    if (auto* channel = UserEvent()) channel->DispatchCallback(update, std::move(payload));
}

}  // namespace Common::Event
