/*
 * Sends the time-rewards requests to the lobby server and turns each accepted reply into new state
 * and events. A public request method picks the endpoint, the request and an After value; Send
 * waits for the reply and drops failed or unusable ones, leaving the old state in place. Apply
 * then stores the new state and raises the events that After calls for. The purchase record of a
 * paid lucky round is kept apart from this state, in PlayerPrefs.
 */
#include "lobby/rewards/TimeRewardsModule.h"

#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/rewards/RewardRequests.h"
#include "net/WebService.h"

using namespace Pellarine::Lobby::DataStruct;
using Common::Event::EventManager;
using Common::Event::EventTable::TimeRewardsUpdate;

namespace {

// Without a channel the event is dropped. Listeners read the payload by position and choose their
// own default for a missing entry.
void Raise(TimeRewardsUpdate update, engine::ObjectArray payload = {}) {
    if (auto* channel = EventManager::TimeRewardsEvent())
        channel->DispatchCallback(update, std::make_shared<engine::ObjectArray>(std::move(payload)));
}

// A round's pattern: kinds 0 to 2 only, one of them reaching three.
bool IsPlayable(const IntArray& pattern) {
    if (!pattern || pattern->empty()) return false;
    // For example, 0,1,0,2,0 passes because kind 0 occurs three times, while 0,1,2,0 has valid
    // kinds but none reaches three. A 3 anywhere is turned down here, before WinTypeOf sees it.
    for (int32_t kind : *pattern)
        if (kind < 0 || kind > 2) return false;
    return Pellarine::Lobby::DataStruct::detail::WinTypeOf(pattern) >= 0;
}

}  // namespace

// BingoTimelyState is declared ahead of the handlers, so it is already constructed when it is
// passed to them; that order in the class must stay. The callbacks start a plain check, which
// raises no OnStateChange.
TimeRewardsModule::TimeRewardsModule()
    : VaultBonusHandler(BingoTimelyState, [this] { Start(CheckTimeRewards(false)); }),
      TreasuryBonusHandler(BingoTimelyState, [this] { Start(CheckTimeRewards(false)); }) {}

void TimeRewardsModule::Start(engine::Coroutine routine) {
    CoroutineV2::Single(std::move(routine))->Start(&Pellarine::Lobby::WebService::Instance());
}

bool TimeRewardsModule::IsUsable(const RewardRecords::BingoTimelyState& state) {
    if (state.status < Idle || state.status > LuckyGameWithPurchserRewards) return false;
    // Apply dereferences the treasure and vault records without a test of its own, and the next
    // line does the same with luckyBonus.
    if (!state.treasureBonus || !state.vaultBonus || !state.luckyBonus) return false;
    if (state.status == LuckyGamePlaying && !IsPlayable(state.luckyBonus->winPattern)) return false;
    // Statuses 3 to 5 need the add-value record. This must stay ahead of the next test, which
    // dereferences that record for status 4.
    if (state.status >= GetLuckyGameRewards && !state.luckyBonusWithAddValue) return false;
    if (state.status == LuckyGameWithPurchserPlaying && !IsPlayable(state.luckyBonusWithAddValue->winPattern))
        return false;
    return true;
}

// The request is taken by value because callers hand back the routine and return, which ends the
// life of their local request. The endpoint is kept as a bare pointer, so it must be a string that
// lasts, such as the literals passed below.
template <class Reply, class Request>
engine::Coroutine TimeRewardsModule::Send(const char* endpoint, Request request, After after) {
    auto call = LobbyCall<Reply>::Post(endpoint, request);
    while (!call->arrived) co_yield nullptr;
    // A purchase reply goes here first, with the means to clear the stored record. When this
    // returns true, the routine ends with the state unchanged and no event raised.
    if (after == After::LuckyPurchase &&
        RewardRequests::SettleRefusedPurchase(call->status, [this] { ClearPurchaseTemp(); }))
        co_return;
    if (!RewardRequests::Succeeded(call)) co_return;
    if (!call->reply.bingoTimelyState || !IsUsable(*call->reply.bingoTimelyState)) {
        RewardRequests::DataError();
        co_return;
    }
    Apply(*call->reply.bingoTimelyState, after);
}

// The state must have passed IsUsable, since its records are dereferenced unchecked.
void TimeRewardsModule::Apply(const RewardRecords::BingoTimelyState& state, After after) {
    // Replaced whole before any event, so every handler reads the new state.
    BingoTimelyState = std::make_shared<const RewardRecords::BingoTimelyState>(state);
    switch (after) {
        case After::Check:
        case After::CheckWithState:
            // The handlers take the new records before any event goes out, because listeners such
            // as the lobby bar ask them whether a reward can be collected.
            TreasuryBonusHandler.CheckTreasuryBonus(*state.treasureBonus);
            VaultBonusHandler.CheckVaultBonus(*state.vaultBonus);
            // The false flag marks the reply to an opening check, on which the panel fills its
            // views and shows itself. The lucky steps below send no flag, which the panel reads as
            // true.
            if (after == After::CheckWithState) Raise(TimeRewardsUpdate::OnStateChange, {engine::Any(false)});
            Raise(TimeRewardsUpdate::RefreshNotifly);
            break;
        case After::Treasury:
            // The collect event precedes the handler's check, so the collect is played before the
            // handler moves on to the new record. A reply without rewards sends an empty value, so
            // the payload still has its first entry.
            Raise(TimeRewardsUpdate::OnTreasuryRewardCollect,
                  {engine::Any(state.treasureBonus->rewards.value_or(ResourceRows::value_type{}))});
            TreasuryBonusHandler.CheckTreasuryBonus(*state.treasureBonus);
            Raise(TimeRewardsUpdate::RefreshNotifly);
            break;
        case After::Vault:
            Raise(TimeRewardsUpdate::OnVaultRewardCollect,
                  {engine::Any(state.vaultBonus->rewards.value_or(ResourceRows::value_type{}))});
            VaultBonusHandler.CheckVaultBonus(*state.vaultBonus);
            Raise(TimeRewardsUpdate::RefreshNotifly);
            break;
        case After::LuckyPurchase:
            // Cleared before the event, so a listener does not find a purchase that the server has
            // just accepted.
            ClearPurchaseTemp();
            Raise(TimeRewardsUpdate::OnStateChange);
            break;
        case After::Lucky: Raise(TimeRewardsUpdate::OnStateChange); break;
        // No OnStateChange here: ending the lucky bonus stores the new state without moving an
        // open panel to another step.
        case After::End: Raise(TimeRewardsUpdate::RefreshNotifly); break;
    }
}

engine::Coroutine TimeRewardsModule::CheckTimeRewards(bool isNeedStateChange) {
    return Send<RewardService_CheckBingoTimelyReward_Response>(
        "RewardService/CheckBingoTimelyReward", RewardService_CheckBingoTimelyReward_Request{},
        isNeedStateChange ? After::CheckWithState : After::Check);
}

engine::Coroutine TimeRewardsModule::GetTreasureBonus(bool isWatchAds) {
    RewardService_GetTreasureBonus_Request request;
    request.watchAds = isWatchAds;
    return Send<RewardService_GetTreasureBonus_Response>("RewardService/GetTreasureBonus", request, After::Treasury);
}

engine::Coroutine TimeRewardsModule::GetVaultBonus(bool isWatchAds) {
    RewardService_GetVaultBonus_Request request;
    request.watchAds = isWatchAds;
    return Send<RewardService_GetVaultBonus_Response>("RewardService/GetVaultBonus", request, After::Vault);
}

// The status in the reply, not this call, decides what the panel does next.
engine::Coroutine TimeRewardsModule::OnPlayLuckuBonus() {
    return Send<RewardService_LuckyBonusPlayRequest_Response>(
        "RewardService/LuckyBonusPlayRequest", RewardService_LuckyBonusPlayRequest_Request{}, After::Lucky);
}

engine::Coroutine TimeRewardsModule::OnGetLuckyBonusRewards() {
    return Send<RewardService_GetLuckyBonusRewards_Response>(
        "RewardService/GetLuckyBonusRewards", RewardService_GetLuckyBonusRewards_Request{}, After::Lucky);
}

// The one request that touches the stored purchase: an accepted reply clears it, while a reply
// with unusable state leaves it in place.
engine::Coroutine TimeRewardsModule::OnPlayLuckuBonusWithPurchase(
    RewardService_LuckyBonusPlayWithAddValue_Request req) {
    return Send<RewardService_LuckyBonusPlayWithAddValue_Response>("RewardService/LuckyBonusPlayWithAddValue",
                                                                   std::move(req), After::LuckyPurchase);
}

engine::Coroutine TimeRewardsModule::OnGetLuckyBonusWithAddValueRewards() {
    return Send<RewardService_GetLuckyBonusWithAddValueRewards_Response>(
        "RewardService/GetLuckyBonusWithAddValueRewards", RewardService_GetLuckyBonusWithAddValueRewards_Request{},
        After::Lucky);
}

engine::Coroutine TimeRewardsModule::OnEndLuckuBonus() {
    return Send<RewardService_EndingLuckyBonusRequest_Response>(
        "RewardService/EndingLuckyBonusRequest", RewardService_EndingLuckyBonusRequest_Request{}, After::End);
}

// The four entries belong to one purchase and are written together; CheckUnfinishedPurchase looks
// at the receipt alone.
void TimeRewardsModule::SavePurchaseTemp(const std::string& Receipt, const std::string& Signature, int32_t ProductIndex,
                                         int32_t ProductType) {
    engine::PlayerPrefs::SetString(LuckyBonusGameReceipt, Receipt);
    engine::PlayerPrefs::SetString(LuckyBonusGameSignature, Signature);
    engine::PlayerPrefs::SetInt(LuckyBonusGameProductIndex, ProductIndex);
    engine::PlayerPrefs::SetInt(LuckyBonusGameProductType, ProductType);
}

// Overwrites the entries through the same writer instead of deleting the keys, so a field added to
// SavePurchaseTemp needs a cleared value here too.
void TimeRewardsModule::ClearPurchaseTemp() { SavePurchaseTemp("", "", 0, 0); }

// This and the next three getters read PlayerPrefs at each call, with no copy in the module, so
// they also see a purchase saved in an earlier run.
std::string TimeRewardsModule::LuckyBonusGameReceiptTemp() {
    return engine::PlayerPrefs::GetString(LuckyBonusGameReceipt, "");
}
std::string TimeRewardsModule::LuckyBonusGameSignatureTemp() {
    return engine::PlayerPrefs::GetString(LuckyBonusGameSignature, "");
}
int32_t TimeRewardsModule::LuckyBonusGameProductIndexTemp() {
    return engine::PlayerPrefs::GetInt(LuckyBonusGameProductIndex, 0);
}
int32_t TimeRewardsModule::LuckyBonusGameProductTypeTemp() {
    return engine::PlayerPrefs::GetInt(LuckyBonusGameProductType, 0);
}
