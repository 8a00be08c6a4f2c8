/*
 * Runs the lobby requests that fill the player's data, both at start-up and when the lobby repeats
 * them. A typical routine posts its call, yields until the reply arrives, then either stores the
 * reply in the shared data classes or hands the status to one common failure path. The server-time
 * request also keeps itself going: its success arms a countdown on the root that asks again, and
 * the root's in-flight flag keeps two from overlapping. Because a yield can outlast the objects
 * around it, the root is looked up again afterwards. The bug report command at the end follows the
 * same post-and-wait shape through an installed uploader.
 */
#include "app/MainControl.h"

#include "app/LobbyCall.h"
#include "app/StartupRequestHooks.h"
#include "app/bridge/GameBridge.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/WeakBind.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/GameSettingService.h"
#include "net/DataStruct/LoginService.h"
#include "net/DataStruct/MailService.h"
#include "net/DataStruct/RewardService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

// The start-up and refresh requests of the app root. They live apart from MainControl.cpp because
// the lobby's service-setting record and the app configuration's own must not meet in one unit.

using Pellarine::Lobby::WebService;

namespace {

using namespace Pellarine::Lobby::DataStruct;
using Common::Data::UserData;

// The address of the web service serves purely as an identity: it is the owner under which the
// refresh routine is started.
const void* WebServiceOwner() { return &WebService::Instance(); }

bool GameWaitsForItsServer() {
    return GameBridge::Instance()->GameProvider().GameToLobbyData().gameState == GameToLobbyData::GAME_CONNECTING;
}

// The status goes to the root first and onFail runs second, so the common error handling has
// already begun when the caller's own reaction starts. Without a root, onFail still runs.
void RequestFailed(int32_t status, const std::function<void()>& onFail) {
    if (MainControl* root = MainControl::Instance()) root->CommonResponseError(status);
    if (onFail) onFail();
}

engine::Coroutine EndsAtOnce() { co_return; }

// A hook's routine, or a step that ends at once when the feature is not installed.
template <class Hook, class... Args>
engine::Coroutine FromHook(const Hook& hook, Args&&... args) {
    // A missing hook still produces a coroutine, so the start-up list keeps its length and order
    // whichever features are installed.
    return hook ? hook(std::forward<Args>(args)...) : EndsAtOnce();
}

// The credit is the sum of the amounts of the [type, amount] pairs of type MONEY (2).
int64_t MoneyOf(const ResourceRows& rows) {
    int64_t credit = 0;
    // An absent list counts as no money. With rows [2, 500], [1, 30], [2, 20] and [2] the loop
    // returns 520: the second row has another type and the last has no amount.
    if (!rows) return credit;
    for (const std::vector<int64_t>& row : *rows)
        if (row.size() >= 2 && row[0] == 2) credit += row[1];
    return credit;
}

// Clears the in-flight flag however the server-time routine ends, stopped routines included, so
// a cancelled request never blocks the refreshes after it.
struct ServerTimeInFlight {
    ServerTimeInFlight() {
        if (MainControl* root = MainControl::Instance()) root->SetTimerOnProcess = true;
    }
    ~ServerTimeInFlight() {
        if (MainControl* root = MainControl::Instance()) root->SetTimerOnProcess = false;
    }
    // A copy would clear the flag a second time, possibly while a later request is holding it.
    ServerTimeInFlight(const ServerTimeInFlight&) = delete;
    ServerTimeInFlight& operator=(const ServerTimeInFlight&) = delete;
};

}  // namespace

std::vector<engine::Coroutine> MainControl::LoadGameDatas(std::function<void()> onFail) {
    // The order matters where steps share data. The settings reply goes into CSGameConfig, which
    // the server-time step reads for its interval, and the avatar picked offline is sent before
    // GetUserData stores the avatarID the server returns.
    const StartupRequestHooks& hooks = StartupRequestHooks::Instance();
    std::vector<engine::Coroutine> steps;
    steps.push_back(GetGameSettingsData(onFail));
    steps.push_back(GetServerTime(onFail));
    steps.push_back(FromHook(hooks.updateBingoBetAmount));
    steps.push_back(UpdateAvatarIdToServer());
    steps.push_back(GetUserData(onFail));
    steps.push_back(GetAccountInfo(onFail));
    steps.push_back(FromHook(hooks.getDailyBounsStatus));
    steps.push_back(FromHook(hooks.getDailyBingoState));
    steps.push_back(FromHook(hooks.checkTimeRewards, false));
    steps.push_back(GetMailStatus(true, onFail));
    steps.push_back(GetAvatorList(onFail));
    steps.push_back(CheckLvUpRewardsStatus(true, onFail));
    steps.push_back(FromHook(hooks.gameRewardsInit, onFail));
    return steps;
}

engine::Coroutine MainControl::GetGameSettingsData(std::function<void()> onFail) {
    auto call = LobbyCall<GameSettingService_GetGameSetting_Response>::Post(
        "GameSettingService/GetGameSetting", GameSettingService_GetGameSetting_Request{});
    // The routine resumes here once the call has ended, whether well or badly, so the status must
    // be tested before the reply is read.
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        RequestFailed(call->status, onFail);
        co_return;
    }
    Common::Data::CSGameConfig::SetData(call->reply);
}

engine::Coroutine MainControl::GetServerTime(std::function<void()> onFail) {
    MainControl* root = Instance();
    // This test comes before the guard is built. A second caller that leaves here therefore never
    // runs the guard's destructor and cannot clear the flag of the request still in flight.
    if (root && root->SetTimerOnProcess) co_return;
    ServerTimeInFlight inFlight;
    auto call = LobbyCall<GameSettingService_GetServerTimeStamp_Response>::Post(
        "GameSettingService/GetServerTimeStamp", GameSettingService_GetServerTimeStamp_Request{});
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        RequestFailed(call->status, onFail);
        co_return;
    }
    TimerEx::SetServerTime(call->reply.timestamp);
    // The root may have been destroyed during the wait, so the pointer taken before the yield is
    // not reused.
    root = Instance();
    if (!root) co_return;
    // The previous countdown is removed before its handle is overwritten; otherwise it would keep
    // running beside the new one and double the refreshes.
    root->ClearServerTimer();
    // TimeUpdate is multiplied up from hours to seconds, so a value of 2 gives a countdown of
    // 7200. The callback is bound weakly to the root, so the timer does not keep it alive.
    root->ServerTimer = TimerEx::Countdown(root, static_cast<float>(Common::Data::CSGameConfig::TimeUpdate) * 3600.0f)
                            ->OnCompleted(Molvek::Timer::Core::TimerCallback(engine::WeakBind(
                                root, [](MainControl& owner, float) { owner.GetServerTimeRequest(); })));
    root->ServerTimer->Start(0);
}

engine::Coroutine MainControl::UpdateAvatarIdToServer() {
    const int32_t avatarId = Common::Data::CSGameConfig::AvatarIdTemp();
    // Zero means no avatar is waiting to be sent.
    if (avatarId == 0) co_return;
    LoginService_UpdateAvatorId_Request request;
    request.Id = avatarId;
    auto call = LobbyCall<LoginService_UpdateAvatorId_Response>::Post("LoginService/UpdateAvatorId", request);
    co_yield call->Arrival();
    if (!call->IsSucess()) co_return;
    // The pending id is cleared only after the server has accepted it and the local user data
    // shows it.
    GameDatasManager::Get<UserData>().SetAvatarId(avatarId);
    Common::Data::CSGameConfig::ClearTempAvatarId();
}

engine::Coroutine MainControl::GetUserData(std::function<void()> onFail) {
    auto call = LobbyCall<LoginService_GetAccountDetailInfo_Response>::Post(
        "LoginService/GetAccountDetailInfo", LoginService_GetAccountDetailInfo_Request{});
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        RequestFailed(call->status, onFail);
        co_return;
    }
    const auto& reply = call->reply;
    GameDatasManager::Get<UserData>().SetData(reply.account, reply.nickName, reply.fbfirstreward, reply.exp, reply.lv,
                                              reply.avatarID, reply.iappackage);
}

engine::Coroutine MainControl::GetAccountInfo(std::function<void()> onFail) {
    auto call = LobbyCall<LoginService_GetAccountInfo_Response>::Post("LoginService/GetAccountInfo",
                                                                      LoginService_GetAccountInfo_Request{});
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        RequestFailed(call->status, onFail);
        co_return;
    }
    UserData& user = GameDatasManager::Get<UserData>();
    // The balance is replaced by the server's total rather than added to, so repeating the request
    // does not count money twice.
    user.SetMoneyAbsolute(MoneyOf(call->reply.userMoney), false);
    user.SetLevel(call->reply.lv);
    user.SetExp(call->reply.exp, false);
}

engine::Coroutine MainControl::GetMailStatus(bool isInit, std::function<void()> onFail) {
    auto call =
        LobbyCall<MailService_GetMailList_Response>::Post("MailService/GetMailList", MailService_GetMailList_Request{});
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        // A refresh outside start-up passes an empty function, so the status is still shown but
        // the caller's onFail is dropped.
        RequestFailed(call->status, isInit ? onFail : std::function<void()>());
        co_return;
    }
    auto& reply = call->reply;
    // A reply without a mail list is stored as an empty list, which replaces the mails held
    // before.
    GameDatasManager::Get<Common::Data::LobbyData>().MailAllDatas().SetData(
        reply.maillist.value_or(std::vector<std::vector<int32_t>>{}), reply.reFreshTimeStamp, reply.newMailFlag);
}

engine::Coroutine MainControl::GetAvatorList(std::function<void()> onFail) {
    auto call = LobbyCall<LoginService_GetAvatorList_Response>::Post("LoginService/GetAvatorList",
                                                                     LoginService_GetAvatorList_Request{});
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        RequestFailed(call->status, onFail);
        co_return;
    }
    GameDatasManager::Get<UserData>().AvatarUnlockList = call->reply.avatorList;
}

engine::Coroutine MainControl::CheckLvUpRewardsStatus(bool isInit, std::function<void()> onFail) {
    while (GameWaitsForItsServer()) co_yield nullptr;
    auto call = LobbyCall<RewardService_CheckLvReward_Response>::Post("RewardService/CheckLvReward",
                                                                      RewardService_CheckLvReward_Request{});
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        RequestFailed(call->status, onFail);
        co_return;
    }
    GameDatasManager::Get<UserData>().LevelUpPopFlag = call->reply.status;
    // The panel step is awaited, so the check flag below is cleared only after it has finished.
    // During start-up a waiting reward is just recorded in LevelUpPopFlag.
    if (call->reply.status && !isInit)
        co_yield PanelManager::Instance().AddObject(PanelType::LevelUpPanel,
                                                    engine::GameObject::FindWithTag("MainCanvas"), PopType::None,
                                                    engine::ObjectArray{});
    GameDatasManager::Get<UserData>().IsLevelUpCheck = false;
}

void MainControl::GetServerTimeRequest(float) {
    // Dropping the pending countdown first leaves one source of refreshes, whichever branch
    // follows.
    ClearServerTimer();
    if (WebService::Instance().IsConnectToServer()) {
        CoroutineV2::Single(GetServerTime({}))->Start(WebServiceOwner());
        return;
    }
    // With the server unreachable, this method calls itself again after 60 seconds, and so on
    // until a connection is found.
    ServerTimer = TimerEx::Countdown(this, 60.0f)
                      ->OnCompleted(Molvek::Timer::Core::TimerCallback(
                          engine::WeakBind(this, [](MainControl& owner, float) { owner.GetServerTimeRequest(); })));
    ServerTimer->Start(0);
}

void MainControl::ClearServerTimer() {
    if (!ServerTimer) return;
    // Remove stops the timer itself; resetting the pointer alone would only give up this handle.
    ServerTimer->Remove();
    ServerTimer.reset();
}

engine::Coroutine MainControl::SendBug() {
    engine::LogConsole* console = logConsole;
    // No console and no selected line both end up as an empty optional, so one test covers both.
    const std::optional<engine::LogConsole::Line> selected = console ? console->selectedLine() : std::nullopt;
    if (!selected) {
        engine::Log::Warning("MainControl", "請先選擇一條記錄做回報!");
        co_return;
    }
    std::string name, id;
    // Contains is asked first so that a report sent before login goes out with an empty name and
    // id.
    if (GameDatasManager::Contains<UserData>()) {
        const UserData& user = GameDatasManager::Get<UserData>();
        if (user.NickName) name = *user.NickName;
        if (user.Id) id = *user.Id;
    }
    if (!bugReport) {
        engine::Log::Warning("MainControl", "[回報錯誤失敗:no report service]");
        co_return;
    }
    // The outcome is shared between this routine and the uploader, which writes into it while this
    // one waits. An empty error afterwards means success.
    auto outcome = std::make_shared<BugReportOutcome>();
    co_yield bugReport(std::move(name), std::move(id), *selected, console->lines(), console, outcome);
    if (outcome->error.empty())
        engine::Log::Info("MainControl", "[回報錯誤成功:" + std::to_string(outcome->id) + "]");
    else
        engine::Log::Warning("MainControl", "[回報錯誤失敗:" + outcome->error + "]");
}
