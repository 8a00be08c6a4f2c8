/*
 * Loads the player's friends from the social graph and turns a finished app request into invited
 * ids that are sent to the lobby server. Both lists live in the shared FriendData, so they outlast
 * a controller. GetInstallList ends in OnGetFriendListComplete, either at once or when the graph
 * reply arrives. SendInvite leads through SendInviteComplete, which filters and caps the ids, to
 * SendListToServer, which raises the same event and plays the reward.
 */
#include "lobby/social/FriendController.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "data/GameDatasManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "data/models/ResourceManager.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"
#include "lobby/social/AnalyticsInviteFriend.h"
#include "lobby/social/AnalyticsManager.h"
#include "lobby/social/FacebookManager.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/transport/NetManager.h"
#include "net/transport/RID62Request.h"

#include <algorithm>
#include <functional>
#include <optional>

using Common::Data::CSGameConfig;
using Common::Data::FriendData;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;

namespace Lobby::Friend {

namespace {

constexpr const char* kLog = "FriendController";
constexpr const char* kFriendsQuery = "me/friends?fields=id,name,picture.width(160).height(160)";

// Registers an empty FriendData on first use, so callers need no setup order; they must keep the
// reference, since a copy would lose their changes.
FriendData& Data() {
    if (!GameDatasManager::Contains<FriendData>()) GameDatasManager::Register(std::make_shared<FriendData>());
    return GameDatasManager::Get<FriendData>();
}

void RaiseListComplete() { EventManager::RaiseLobby(LobbyUpdate::OnGetFriendListComplete); }

}  // namespace

// SDK callbacks hold their own share of the flag, so they can still read it after this object is
// gone and then leave `this` untouched. The timer is stopped because its callback is bound to this
// object.
FriendController::~FriendController() {
    *alive_ = false;
    StopTimer();
}

engine::Coroutine FriendController::Init() {
    GetInstallList();
    co_return;
}

int32_t FriendController::FriendListCount() const {
    const auto& list = Data().FBInstallFriendList;
    return list ? static_cast<int32_t>(list->size()) : 0;
}

std::string FriendController::InviteLimitText() const {
    const auto& sent = Data().SendFriendList;
    return StringExtension::ExCombineString(Msg(803), static_cast<int32_t>(sent ? sent->size() : 0),
                                            CSGameConfig::InviteFriendLimit);
}

void FriendController::GetInstallList() {
    FriendData& data = Data();
    // An unset list means not loaded yet, while an empty one means loaded with no friends.
    // FriendListCount gives 0 for both, so the difference matters only here.
    if (!data.FBInstallFriendList) {
        const bool apple = GameDatasManager::Contains<Common::Data::LoginData>() &&
                           GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform == LoginPlatform::Apple;
        if (!apple) {
            Engine::Facebook::FacebookManager::API(kFriendsQuery, engine::sdk::HttpMethod::GET,
                                                   [this, alive = alive_](const engine::sdk::SocialResult& result) {
                                                       if (*alive) GraphResultCallBack(result);
                                                   });
            return;
        }
        // An Apple login skips the graph query; the empty list marks the load as done, and the
        // event below is raised straight away.
        data.FBInstallFriendList.emplace();
    }
    RaiseListComplete();
}

void FriendController::GraphResultCallBack(const engine::sdk::SocialResult& result) {
    Data().FBInstallFriendList = CreatFriendSingleDataList(result);
    RaiseListComplete();
}

std::vector<FriendSingleData> FriendController::CreatFriendSingleDataList(const engine::sdk::SocialResult& result) {
    std::vector<FriendSingleData> list;
    const Json reply = Json::Parse(std::optional<std::string_view>(result.RawResult));
    const Json data = reply != nullptr && reply.IsObject() ? reply["data"] : Json();
    // A reply that is no object, or has no `data` array, gives an empty list, which the caller
    // stores as loaded.
    if (data == nullptr || !data.IsArray()) return list;
    for (int32_t i = 0; i < data.Count(); ++i) list.emplace_back(data[i]);
    return list;
}

void FriendController::SendInvite() {
    engine::sdk::AppRequestContent request;
    request.message = Msg(802);
    engine::sdk::Platform::Social().AppRequest(std::move(request),
                                               [this, alive = alive_](const engine::sdk::SocialResult& result) {
                                                   if (*alive) SendInviteComplete(result);
                                               });
}

void FriendController::SendInviteComplete(const engine::sdk::SocialResult& result) {
    if (result.Cancelled) return;
    if (result.Error) {
        CSMessage::createOkUI(StringExtension::ExCombineString(Msg(805), *result.Error));
        return;
    }
    if (result.RawResult.empty()) return;
    const Json reply = Json::Parse(std::optional<std::string_view>(result.RawResult));
    const std::string to =
        reply != nullptr && reply.IsObject() ? reply["to"].StringValue().value_or("") : std::string();
    if (to.empty()) return;
    // The ids alone: a count is logged, never the ids.
    std::vector<std::string> ids;
    // Splits on commas. For "12,34" the first pass takes "12" and moves start to 3; the second
    // finds no comma, so min() gives 5, takes "34" and sets start to 6, which ends the loop.
    for (size_t start = 0; start <= to.size();) {
        const size_t comma = std::min(to.find(',', start), to.size());
        ids.push_back(to.substr(start, comma - start));
        start = comma + 1;
    }
    engine::Log::Info(kLog, "invited " + std::to_string(ids.size()) + " friends");
    FriendData& data = Data();
    std::vector<std::string> sent = data.SendFriendList.value_or(std::vector<std::string>{});
    std::vector<std::string> fresh;
    // An id must be new both to the earlier invitations and to this reply, so a friend listed
    // twice is sent once.
    for (const std::string& id : ids)
        if (std::find(sent.begin(), sent.end(), id) == sent.end() &&
            std::find(fresh.begin(), fresh.end(), id) == fresh.end())
            fresh.push_back(id);
    if (fresh.empty()) {
        CSMessage::createPopMsg(Msg(808));
        return;
    }
    AnalyticsManager::SendEvent(AnalyticsInviteFriend(static_cast<int32_t>(fresh.size())));
    // A negative limit becomes 0 before the unsigned cast; otherwise it would turn into a huge
    // allowance.
    const auto limit = static_cast<size_t>(std::max(0, CSGameConfig::InviteFriendLimit));
    if (sent.size() >= limit) return;
    if (ids.size() != fresh.size()) CSMessage::createPopMsg(Msg(808));
    // The return above guarantees sent.size() < limit, so the subtraction cannot wrap. With a
    // limit of 50, 48 already sent and 5 fresh ids, the first 2 are kept.
    if (fresh.size() > limit - sent.size()) fresh.resize(limit - sent.size());
    sent.insert(sent.end(), fresh.begin(), fresh.end());
    // Stored before the server answers, so inviting the same friends again meanwhile already
    // counts as a repeat.
    data.SendFriendList = std::move(sent);
    CoroutineV2::StartCoroutine(SendListToServer(std::move(fresh)));
}

// Static and with its ids taken by value, the coroutine depends on no controller and can finish
// after one is destroyed.
engine::Coroutine FriendController::SendListToServer(std::vector<std::string> ids) {
    auto request = std::make_shared<RID62Request>(ids);
    const engine::CoroutineHandle sending = Engine::Net::NetManager::Send(request);
    // An empty handle leaves nothing to wait for, so the result is checked at once.
    if (!sending.IsEmpty()) co_yield sending;
    if (!request->IsResultCorrect()) co_return;
    // The refusal is tested first; of the other nonzero statuses, 11 shows message 201 and the
    // rest show 1204.
    if (request->Status != 0) {
        // Friends paid for in an earlier run: the invited list lives in memory only.
        if (request->Status == LobbyStatus::RequestRefused)
            CSMessage::createPopMsg(Msg(808));
        else
            CSMessage::createOkUI(Msg(request->Status == 11 ? 201 : 1204));
        co_return;
    }
    RaiseListComplete();
    // The invitation's reward flies in with the reward effect; its rewards land with the coins.
    const Json rewards = request->Result;
    // Captures the rewards by value because the effect may run this after the coroutine has ended.
    std::function<void()> credit = [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); };
    int64_t amount = 0;
    // The amount is the third element of the first reward: [[1,2,500]] gives 500. Any other shape
    // leaves 0, yet the credit callback is still handed over.
    if (rewards.IsArray() && rewards.Count() > 0 && rewards[0].IsArray() && rewards[0].Count() > 2)
        amount = rewards[0][2].LongValue();
    LobbyPanelHooks::PlayRewardEffect(amount, RewardFXType::InviteFriend, nullptr, std::move(credit), {});
}

void FriendController::OnCountDown(int32_t timestamp) {
    // A time already past clears the lists at once; zero or more seconds start a countdown that
    // clears them on completion.
    const int32_t seconds = TimerEx::CeilDiff(timestamp);
    if (seconds < 0) {
        StopTimer();
        Clear();
        return;
    }
    // Drops a countdown still running, so a second call replaces the first instead of clearing
    // twice.
    StopTimer();
    _timer = TimerEx::Countdown(this, static_cast<float>(seconds))
                 ->OnCompleted(TimerEx::TimerCallback::Bind(this, &FriendController::OnCountDownComplete));
    _timer->Start(0);
}

void FriendController::OnCountDownComplete(float) {
    StopTimer();
    Clear();
}

void FriendController::StopTimer() {
    if (!_timer) return;
    _timer->Remove();
    _timer->RemoveEvent(TimerEx::TimerCallback::Bind(this, &FriendController::OnCountDownComplete));
    TimerEx::RemoveTimer(this);
    _timer.reset();
}

void FriendController::Clear() {
    FriendData& data = Data();
    data.SendFriendList.reset();
    data.FBInstallFriendList.reset();
    data.ResetTime = 0;
}

}  // namespace Lobby::Friend
