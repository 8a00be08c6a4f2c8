/*
 * Runs the application's root object: it starts the shared services, connects their callbacks to
 * the masks and the loading page, keeps the login token refreshed and leads a forced logout back
 * to the login stage. Awake registers the root before start-up, because callbacks look it up
 * through Instance or hold it weakly, so they can outlive it. A failed refresh goes through
 * CommonResponseError to ForceLogout, whose dialog callback closes the panels and changes the
 * stage. The token routines run under the web service as their owner, so stopping that owner's
 * routines ends them together.
 */
#include "app/MainControl.h"

#include "app/LobbyGameUpdate.h"

#include "app/GameAnalyticsHooks.h"

#include "app/CSMessage.h"
#include "app/CSStage.h"
#include "app/Config.h"
#include "app/LoginController.h"
#include "app/RequestIdSession.h"
#include "app/SocialLoginHooks.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "app/bridge/GameBridge.h"
#include "app/lobby/LobbyPanels.h"
#include "app/lobby/LobbyWiring.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "core/utility/ApplicationEx.h"
#include "data/CSSettingsV3.h"
#include "data/DatasManager.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/assets/ResourcesEx.h"
#include "data/assets/WWWMgr.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/CSDatas.h"
#include "data/models/GameModuleManager.h"
#include "data/models/LoginData.h"
#include "data/models/ResourceManager.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/SystemString.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"
#include "net/transport/NetManager.h"
#include "ui/core/GlobalInputManager.h"
#include "ui/core/GlobalMouseSpark.h"
#include "ui/core/MessageManager.h"
#include "ui/core/PanelManager.h"
#include "ui/core/UIManager.h"

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Pellarine::Lobby::WebService;

namespace {

// A static inside the function is built on first use, so it does not depend on the order in which
// other files set up their globals.
engine::Ref<MainControl>& TheInstance() {
    static engine::Ref<MainControl> instance;
    return instance;
}

// The owner of routines that belong to the lobby web service and stop with it.
const void* WebServiceOwner() { return &WebService::Instance(); }

// The mask object named `name` under `parent`; made, hidden, when the template has none.
LoadMaskObj* BindMask(engine::Transform* parent, const char* name) {
    engine::GameObject* child = nullptr;
    if (engine::Transform* found = parent->Find(name)) {
        child = found->gameObject();
    } else {
        child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent, false);
        child->SetActive(false);
    }
    // An object found in the template may lack the component, so it is added here for found and
    // made objects alike.
    LoadMaskObj* mask = child->GetComponent<LoadMaskObj>();
    return mask ? mask : child->AddComponent<LoadMaskObj>();
}

// Empty before login and while the player data is cleared.
std::string CurrentToken() {
    const auto& getJWT = WebService::hooks().getJWT;
    if (!getJWT) return {};
    // A throwing getJWT counts as having no token, so RefreshJWT ends quietly instead of passing
    // the exception on.
    try {
        return getJWT();
    } catch (const std::exception&) {
        return {};
    }
}

// The first match wins, so SignedInElsewhere gets string 27 whatever the later tests would say of
// it. A status that matches none of them gets 36.
int32_t SystemStringForStatus(int32_t statuscode) {
    if (statuscode == LobbyStatus::SignedInElsewhere) return 27;
    if (LobbyStatus::IsSessionEnded(statuscode)) return 13;
    if (LobbyStatus::IsNoReply(statuscode)) return 28;
    if (statuscode == LobbyStatus::Maintenance) return 37;
    return 36;
}

}  // namespace

// Null before the first Awake and after the current root is destroyed, so callers test the result.
MainControl* MainControl::Instance() { return TheInstance().Get(); }

// Searches by tag on every call and keeps nothing, so a canvas replaced by a stage change is not
// held here.
engine::GameObject* MainControl::NowCanvas() { return engine::GameObject::FindWithTag("MainCanvas"); }

void MainControl::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // Set before Initial, so a callback that runs during start-up already finds this root. The
    // masks are bound only after Initial, and until then SetMask finds no entry and returns.
    TheInstance() = this;
    Initial();
    BindMasks();
    auto& hooks = WebService::hooks();
    // The hook looks the root up at each call instead of capturing this, so it works with
    // whichever root is current and does nothing when there is none.
    hooks.setMask = [](int32_t type, bool isShow, bool isForceHide) {
        if (MainControl* root = Instance()) root->SetMask(static_cast<MaskType>(type), isShow, isForceHide);
    };
    hooks.showOkMessage = [](const std::string& message) { CSMessage::createOkUI(message); };
    GameDatasManager::BindWebService();
    LobbyShellHooks::Instance().setMask = [](int32_t type, bool isShow, bool isForceHide) {
        if (MainControl* root = Instance()) root->SetMask(static_cast<MaskType>(type), isShow, isForceHide);
    };
    LobbyPanels::Install();
    LobbyWiring::Install();
}

void MainControl::Initial() {
    Config::SideVersion = ResourcesEx::LoadResourceTextfile("version");
    engine::Application::SetTargetFrameRate(Config::GameFps);
    engine::Screen::SetSleepTimeout(Config::SleepTimeOut);
    engine::Input::SetMultiTouchEnabled(false);
    ApplicationEx::Init();
    // Held weakly: the events outlive any one root.
    appPause_ = engine::WeakBind(this, &MainControl::OnAppPause);
    // The handler is kept in a member because OnDestroy has to remove this same one.
    ApplicationEx::OnAppPause += appPause_;
    appRestore_ = engine::WeakBind(this, &MainControl::OnAppRestore);
    ApplicationEx::OnAppRestore += appRestore_;
    CSResource::ExInitialize();
    CSStage::ExInitialize("Canvas", SID::NONE);
    // A root made again keeps the player's data already registered.
    if (!GameDatasManager::Contains<Common::Data::UserData>()) Common::Data::CSDatas::ExInitialize();
    EventManager::ExInitialize();
    // The modules live for the whole run, so a root made again keeps them.
    if (GameModuleManager::IsEmpty()) GameModuleManager::ExInitialize();
    DatasManager::Initialize();
    UIManager::Initialize(
        [](bool shown) {
            if (MainControl* root = Instance()) root->SetMask(MaskType::DelayLoading, shown, false);
        },
        [](bool shown) {
            if (MainControl* root = Instance()) root->SetMask(MaskType::Empty, shown, false);
        });
    CSMessage::ExInitialize(SystemMsgLayer.Get());
    WWWMgr::Init();
    // Reads the current server at each call, so a later change of server is seen without setting
    // this again.
    Engine::Net::NetManager::IsProductionServer = [] { return Config::CurrentServer() == ServerType::Pro; };
    // The hook's type asks for a coroutine, but the work is done at once with no wait, and the
    // failure result is not used.
    WWWMgr::onResourceFail = [](std::shared_ptr<Engine::Net::NetBaseControl::NetFailResult>) -> engine::Coroutine {
        if (MainControl* root = Instance()) root->OnResourceFail();
        co_return;
    };
    engine::Tweens::SetCapacity(200, 10);
    GlobalInputManager::Initialize();
    // The start-up hooks are optional: an empty one is skipped.
    if (const auto& attribution = StartupRequestHooks::Instance().attributionInit) attribution();
    if (FpsObj) FpsObj->SetActive(false);
    LanguageManager::Initialize();
    SystemString::Init();
    // The built-in strings, unless a lookup of the data layer is already in place.
    if (!SystemStringSource::Lookup())
        SystemStringSource::Lookup() = [](int32_t id) { return SystemString::GetString(id); };
    // No bingo game runs yet: the hub starts without a state, suspension or auto-play stop.
    LobbyGameUpdate::Init();
    if (const auto& push = StartupRequestHooks::Instance().pushInit) push();
    // ForceLogout does nothing while this flag is set, so clearing it lets the next forced logout
    // show its dialog.
    IsDoForceLogout = false;
}

void MainControl::BindMasks() {
    dicMask[MaskType::Empty] = BindMask(transform(), "EmptyMask");
    LoadMaskObj* small = BindMask(transform(), "LoadingSmallMask");
    dicMask[MaskType::ResourceLoading] = small;
    // The progress display sits on the same object as the resource-loading mask, and is added when
    // the template has none.
    LoadProgressObj* progress = small->gameObject()->GetComponent<LoadProgressObj>();
    loadProgressObj = progress ? progress : small->gameObject()->AddComponent<LoadProgressObj>();
}

// The input manager's events outlive any one root, so they hold it weakly.
void MainControl::OnEnable() {
    // Kept in a member so that OnDisable removes exactly the handler added here.
    worldClicked_ = engine::WeakBind(this, &MainControl::OnWorldMouseClicked);
    GlobalInputManager::OnWorldMouseUp += worldClicked_;
}

void MainControl::OnDisable() { GlobalInputManager::OnWorldMouseUp -= worldClicked_; }

void MainControl::OnWorldMouseClicked(engine::Vector3 worldPos) { GlobalMouseSpark::Show(transform(), worldPos); }

void MainControl::OnDestroy() {
    ApplicationEx::OnAppPause -= appPause_;
    ApplicationEx::OnAppRestore -= appRestore_;
    StopRefreshJWT();
    // Another root may have registered itself before this one is destroyed, and its entry must
    // stay.
    if (TheInstance().Get() == this) TheInstance() = engine::Ref<MainControl>();
}

// In the background no server time is kept, and the analytics events waiting go out now.
void MainControl::OnAppPause() {
    ClearServerTimer();
    if (const auto& flush = GameAnalyticsHooks::Instance().flush) flush();
}

void MainControl::OnAppRestore() {
    // Starting again replaces a loop left from before the pause, so a refresh is due at once
    // rather than after the rest of the old interval. Without a token the new loop ends
    // immediately.
    StartRefreshJWT();
    GetServerTimeRequest();
}

// Every call hides the cancel button, even for a type that has no mask; SetMaskProgress brings it
// back when the load is slow. isForceHide matters only when isShow is false.
void MainControl::SetMask(MaskType type, bool isShow, bool isForceHide) {
    if (CancelDownload_Button) CancelDownload_Button->SetActive(false);
    auto it = dicMask.find(type);
    if (it == dicMask.end() || !it->second) return;
    LoadMaskObj* mask = it->second.Get();
    if (isShow)
        mask->Show();
    else if (isForceHide)
        mask->ForceHide();
    else
        mask->Hide();
}

bool MainControl::IsMaskShown(MaskType type) const { return MaskCount(type) > 0; }

// A type with no entry, or one whose mask object is gone, counts as 0, so IsMaskShown reports it
// as not shown.
int32_t MainControl::MaskCount(MaskType type) const {
    auto it = dicMask.find(type);
    return it == dicMask.end() || !it->second ? 0 : it->second->Count();
}

void MainControl::SetMaskProgress(int32_t progress, int32_t nowSec) {
    // The limit itself already counts as slow: from that second on the progress and the cancel
    // button appear, and before it the progress is cleared and the button hidden.
    const bool slow = nowSec >= ShowCancelButtonTimeout;
    if (loadProgressObj) {
        if (slow)
            loadProgressObj->SetLoadProgress(progress);
        else
            loadProgressObj->Clear();
    }
    if (CancelDownload_Button) CancelDownload_Button->SetActive(slow);
}

void MainControl::OnClickCancelDownload() { PanelManager::Instance().OnPanelClickClose(); }

// ---- loading page ----

engine::Coroutine MainControl::EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType type, int32_t gameId) {
    const CommonSourceManager& theme = *CommonSourceManager::Instance();
    // The theme's picture wins when it has one; otherwise the normal one is put back, which also
    // undoes an earlier theme.
    if (BgImg) BgImg->SetSprite(theme.StyleBg ? theme.StyleBg : NormalBg);
    if (LogoImg) LogoImg->SetSprite(theme.StyleLogo ? theme.StyleLogo : NormalLogo);
    if (LoadingPage* page = FullLoadingMask.Get()) {
        page->NowLoadingTipsType = type;
        // The page is reused between loads, so the bar and the game container go back to their
        // normal state first, and only GameLoading changes them below. gameId is used for that
        // type alone.
        page->SetLoadingBarStatus(LoadingPage::LoadingBarStatus::Normal);
        if (page->GameLoadingContainer) page->GameLoadingContainer->SetActive(false);
        if (type != LoadingPage::LoadingTipsType::Loading) page->ShowLoadingTip(0);
        if (type == LoadingPage::LoadingTipsType::GameLoading) {
            page->SetGameLoadingPage(gameId);
            page->SetLoadingBarStatus(LoadingPage::LoadingBarStatus::Game);
            if (page->GameLoadingContainer) page->GameLoadingContainer->SetActive(true);
        }
        // Zeroed before the page becomes active, so it does not come up with the last load's
        // value.
        page->SetLoadProgress(0);
        page->gameObject()->SetActive(true);
    }
    // Counted even when there is no page object; EnumeratorHideLoadingPage compares this number to
    // notice a later show.
    ++loadingPageShows_;
    co_return;
}

engine::Coroutine MainControl::EnumeratorHideLoadingPage(float waitingSec) {
    if (FullLoadingMask) FullLoadingMask->SetLoadProgress(100);
    // Taken before the wait. If two shows have happened, this is 2; a third during the wait makes
    // the counter 3, and this hide then leaves the page alone. With no wait the two numbers are
    // equal.
    const int32_t shows = loadingPageShows_;
    if (waitingSec > 0) co_yield engine::WaitForSeconds(waitingSec);
    // A page shown meanwhile belongs to a later load (a login right after the version check, a
    // game opened as the lobby came up): it stays until its own hide.
    if (loadingPageShows_ != shows) co_return;
    if (LoadingPage* page = FullLoadingMask.Get()) {
        page->ClearTimer();
        page->gameObject()->SetActive(false);
    }
}

void MainControl::SetLoadingTipsContent(const std::string& content) {
    if (FullLoadingMask) FullLoadingMask->SetLoadingText(content);
}

void MainControl::SetLoadingPageProgress(int32_t progress) {
    if (FullLoadingMask) FullLoadingMask->SetLoadProgress(progress);
}

engine::Coroutine MainControl::OnLoadProgress(std::string content) {
    SetLoadingTipsContent(content);
    // Steps from 0 to 99, one value each time the routine resumes. It stops short of 100, which
    // EnumeratorHideLoadingPage sets.
    for (int32_t progress = 0; progress < 100; ++progress) {
        SetLoadingPageProgress(progress);
        co_yield nullptr;
    }
}

void MainControl::ShowNetErrorMsg(const std::string& error) { CSMessage::createOkUI(error); }

// Only shows a passing message: the session goes on, unlike after a status handled by
// CommonResponseError.
engine::Coroutine MainControl::OnNetFail(std::shared_ptr<Engine::Net::NetBaseControl::NetFailResult>) {
    CSMessage::createPopMsg(SystemStringSource::Get(33));
    co_return;
}

void MainControl::OnResourceFail() {
    // With a game open the player is only told; otherwise the dialog leads back to login.
    if (LobbyShellHooks::IsGameOpen()) {
        CSMessage::createOkUI(SystemStringSource::Get(34));
        return;
    }
    // Not the once-only forced logout: the refresh keeps running and the flag is left alone.
    CSMessage::LogoutForceMsg(SystemStringSource::Get(14), [] {
        if (MainControl* root = Instance()) root->LogoutForceMsgCallBack();
    });
}

// ---- token refresh ----

void MainControl::StartRefreshJWT() {
    // Stops the earlier loop first, so this root does not run two refresh loops side by side.
    StopRefreshJWT();
    RefreshJWTEnumerator = CoroutineV2::Single(RefreshJWT());
    RefreshJWTEnumerator->Start(WebServiceOwner());
}

// Clears the flag here as well, because a loop stopped between sending and its reply never reaches
// its own line that does so.
void MainControl::StopRefreshJWT() {
    if (RefreshJWTEnumerator) RefreshJWTEnumerator->Stop(true);
    RefreshJWTEnumerator.reset();
    IsDoRefreshJWT = false;
}

bool MainControl::IsRefreshRunning() const { return RefreshJWTEnumerator && !RefreshJWTEnumerator->isDone(); }

namespace {

// Posts one refresh; `arrived` is shared with the reply, which may come after the loop was stopped.
void SendRefresh(const std::shared_ptr<bool>& arrived) {
    using namespace Pellarine::Lobby::DataStruct;
    JWTRefresh_Request request;
    request.account = engine::PlayerPrefs::GetString("Account");
    WebService::Post<JWTRefresh_Response>(
        Config::LobbyServerPath() + "jwtService/Refresh", request,
        [arrived](JWTRefresh_Response reply) {
            *arrived = true;
            // The flag is set before this test, so a failed reply ends the loop's wait too. A
            // reply without retstatus counts as failed and is reported by its status code.
            if (reply.retstatus && reply.retstatus->IsSucess()) return;
            const int32_t status = reply.statusCode();
            // The root is looked up when the reply arrives, since it may have been destroyed after
            // the request went out.
            if (MainControl* root = MainControl::Instance()) root->CommonResponseError(status);
        },
        true, WebService::eRequestLevel::HIGH, {}, false);
}

bool GameWaitsForItsServer() {
    return GameBridge::Instance()->GameProvider().GameToLobbyData().gameState == GameToLobbyData::GAME_CONNECTING;
}

}  // namespace

// Locals live outside the loop: g++ 12 mishandles objects scoped inside a loop across co_yield.
engine::Coroutine MainControl::RefreshJWT() {
    // Before login there is nothing to refresh, so the routine ends; StartRefreshJWT has to be
    // called again once a token exists.
    if (CurrentToken().empty()) co_return;
    std::shared_ptr<bool> arrived;
    while (true) {
        while (GameWaitsForItsServer()) co_yield nullptr;
        // Each round gets a new flag, so a reply to an earlier request cannot end the wait for
        // this one.
        arrived = std::make_shared<bool>(false);
        SendRefresh(arrived);
        IsDoRefreshJWT = true;
        while (!*arrived) co_yield nullptr;
        IsDoRefreshJWT = false;
        // The interval counts from the reply, not from the sending: a reply that takes 3 seconds
        // puts the next refresh 3 seconds later.
        co_yield engine::WaitForSeconds(refreshTokenInterval);
    }
}

// ---- status codes and forced logout ----

void MainControl::CommonResponseError(int32_t statuscode, const std::string&) {
    // The web service drops its requests when it is reset, as the login stage comes up, or goes
    // with the app: their session has ended already, and its forced logout has had its one dialog.
    if (statuscode == LobbyStatus::Dropped) {
        engine::Log::Info("MainControl", "a request of the session that ended was dropped; nothing to report");
        return;
    }
    // The number goes on a line of its own below the text: Maintenance gives string 37, then its
    // status code in brackets.
    ForceLogout(SystemStringSource::Get(SystemStringForStatus(statuscode)) + "\n(" + std::to_string(statuscode) + ")");
    // For these statuses the web service's routines stop now, without waiting for the player to
    // answer the dialog. This happens even when ForceLogout returned early because a logout was
    // already under way.
    if (statuscode == LobbyStatus::SignedInElsewhere || LobbyStatus::IsNoReply(statuscode)) RemoveWebServiceEvent();
}

void MainControl::ForceLogout(const std::string& msg) {
    // Several requests can fail together; the first shows the dialog and the rest stop here.
    if (IsDoForceLogout) return;
    CSMessage::LogoutForceMsg(msg, [] {
        if (MainControl* root = Instance()) root->LogoutForceMsgCallBack();
    });
    StopRefreshJWT();
    IsDoForceLogout = true;
}

// Runs when the forced logout dialog calls back. An open game is left through the lobby's Home
// event, which carries the step to the login page as its callback; with no game open the stage
// changes directly. The messages and the loading mask are cleared without waiting for either.
void MainControl::LogoutForceMsgCallBack() {
    PanelManager::Instance().RemoveAllPanel();
    if (LobbyShellHooks::IsGameOpen()) {
        if (auto* lobby = EventManager::LobbyEvent()) {
            // Declared as std::function rather than auto, so the Any holds that type and not the
            // lambda's own unnamed one, which a receiver could not ask for.
            std::function<void()> goToLogin = [] {
                if (MainControl* root = Instance()) root->GoToLoginPage();
            };
            lobby->DispatchCallback(LobbyUpdate::Home, engine::ObjectArray{engine::Any(goToLogin)});
        }
    } else {
        OnBackToLogin(false);
    }
    MessageManager::ClearAllMessage();
    SetMask(MaskType::ResourceLoading, false, true);
}

void MainControl::OnBackToLogin(bool isClear) {
    RequestIdSession::Close();
    // Started without naming the web service as owner, because the routine's last step stops that
    // owner's routines and must not stop itself.
    CoroutineV2::StartCoroutine(BackToLogin(isClear));
    EventManager::RaiseLobby(LobbyUpdate::OnBackLogin);
}

engine::Coroutine MainControl::BackToLogin(bool isClear) {
    // Wrapped in std::string so that the Any holds a string and not a character pointer. The word
    // tells the login stage whether the account is to be cleared.
    engine::ObjectArray param{engine::Any(std::string(isClear ? "clearAccount" : "logoutforce"))};
    co_yield StageManager::ChangeScene(SID::LoginController, std::move(param));
    // Waits for the stage change, so the old stage does not lose its player data and tables while
    // it is still in use.
    if (isClear) ResetCSData();
    RemoveWebServiceEvent();
}

// Ends the token refresh and the long-lived token routine, which are both started under this
// owner.
void MainControl::RemoveWebServiceEvent() { CoroutineV2::StopCoroutinesBy(WebServiceOwner(), true); }

// The next login loads the settings and the tables afresh, for the account it signs in.
void MainControl::ResetCSData() {
    GameDatasManager::Clear();
    GameSettings::Reset();
    CSSettingsV3::Reset();
}

// ---- the social network's long-lived token ----

namespace {

engine::Coroutine LongTokenThenCallback() {
    // The request hands back no result here, so the callback follows however it ended. The root is
    // looked up afterwards because it may have gone during the wait.
    co_yield LoginController::RequestLongLivedToken();
    if (MainControl* root = MainControl::Instance()) root->AfterLongTokenCallback();
}

}  // namespace

void MainControl::GetFacebookLongToken(std::function<void()> callback) {
    longTokenCallback = std::move(callback);
    // Contains is tested first, so Get is reached only when login data is registered. Only a
    // Facebook login goes on to ask for the token.
    if (!GameDatasManager::Contains<Common::Data::LoginData>() ||
        GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform != LoginPlatform::Facebook)
        return;
    SocialLoginHooks::ExLogin(engine::WeakBind(this, &MainControl::OnLoginFBResult));
}

void MainControl::OnLoginFBResult(bool isSuccess) {
    if (isSuccess) {
        CoroutineV2::Single(LongTokenThenCallback())->Start(WebServiceOwner());
        return;
    }
    CSMessage::createOkUI(SystemStringSource::Get(15));
    // Dropped after a failed login, so a later success cannot run a callback meant for this
    // attempt.
    longTokenCallback = {};
}

void MainControl::AfterLongTokenCallback() {
    // Moved out and the member emptied before the call, so a callback that calls
    // GetFacebookLongToken again keeps the new one it stores. The explicit reset is needed because
    // a moved-from std::function need not be empty.
    std::function<void()> callback = std::move(longTokenCallback);
    longTokenCallback = {};
    if (callback) callback();
}

// The root's template in the login scene sets these.
ENGINE_TYPE(MainControl, "MainControl") {
    // The template refers to these names, so a renamed string no longer matches it. The masks are
    // not listed because BindMasks finds them by object name.
    type.Base<engine::Behaviour>()
        .Field("SystemMsgLayer", &MainControl::SystemMsgLayer)
        .Field("FullLoadingMask", &MainControl::FullLoadingMask)
        .Field("FpsObj", &MainControl::FpsObj)
        .Field("BgImg", &MainControl::BgImg)
        .Field("LogoImg", &MainControl::LogoImg)
        .Field("NormalBg", &MainControl::NormalBg)
        .Field("NormalLogo", &MainControl::NormalLogo)
        .Field("CancelDownload_Button", &MainControl::CancelDownload_Button);
}
