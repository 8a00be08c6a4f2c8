/*
 * Drives the sign-in stage from scene creation to the change into the lobby scene. Awake binds the
 * data layer and the buttons, then downloads the service setting, whose version gate leads to the
 * account step; that step offers either the login or the creation button. Creation passes the
 * rules panel and, for Facebook or Apple, the social sign-in before the CreateAccount call. Both
 * ways lead to OnLogin, which keeps the session's token and starts the serial load of tables and
 * game data. Routines started through StartBound belong to the stage and are stopped together when
 * it is destroyed or a load fails.
 */
#include "app/LoginController.h"

#include "app/AttributionHooks.h"
#include "app/CSMessage.h"
#include "app/GuestLoginMsg.h"
#include "app/LanguageController.h"
#include "app/LobbyCall.h"
#include "app/LoginServerBtn.h"
#include "app/MainControl.h"
#include "app/PlayerPrefsName.h"
#include "app/SocialLoginHooks.h"
#include "app/StartupRequestHooks.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/AudioManagerV2.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/bundles/BingoGameConfig.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SlotGameConfig.h"
#include "data/models/AdvData.h"
#include "data/models/CSDatas.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "data/tables/GameSettings.h"
#include "data/tables/LoaderManager.h"
#include "data/tables/SystemString.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/ISocialNetwork.h"
#include "engine/sdk/Platform.h"
#include "engine/ui/Button.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

using Common::Data::CSGameConfig;
using Common::Data::LoginData;
using LobbyViewSupport::SetText;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

constexpr const char* kLog = "LoginController";

std::string Sys(int32_t id) { return SystemStringSource::Get(id); }

// The root may be absent, so the result is tested at each use; after a wait it is fetched again
// instead of being kept.
MainControl* Root() { return MainControl::Instance(); }

// An unset scene reference is skipped, so callers need no check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

LoginData& LoginController::UserLoginData() { return GameDatasManager::Get<LoginData>(); }

// Switches the stage, the shared Config and the derived paths together; the paths come last so
// that they are worked out after the switch.
void LoginController::SetServer(ServerType type) {
    Server = type;
    Config::SetCurrentServer(type);
    ApplyServicePaths();
}

// ---- creation ----

void LoginController::Awake() {
    // A root that is already there is kept, so entering this stage again does not put a second one
    // beside it. Naming the copy "MainCanvas" is what lets the next Awake find it and pass over
    // this branch.
    if (!engine::GameObject::Find("MainCanvas") && MainCanvas) {
        engine::GameObject* root = engine::Object::Instantiate(*MainCanvas);
        root->SetName("MainCanvas");
        root->transform()->SetLocalPosition({0, 0, 0});
        root->transform()->SetLocalScale({1, 1, 1});
        if (!root->activeSelf()) root->SetActive(true);
        // The root outlives every scene; while the first scene is still loading there is no
        // active scene to hold the copy, so it goes to the persistent one at once.
        engine::Object::DontDestroyOnLoad(root);
    }
    // Comes before the steps that need it: the repair caption and the error dialogs of the setting
    // download take their texts through the string lookup bound here.
    BindDataLayer();
    BindButtons();
    _clearAccount = true;
    // Each entry starts on Pro; CheckLoginStatus may switch to SUBMIT once the service setting is
    // there.
    SetServer(ServerType::Pro);
    IsLocalPathFlag = false;
    for (auto* hidden : {&BtnCurrentServer, &DebugBtn, &UpdateButton, &CreateBtn_Android, &CreateBtn_IOS})
        SetShown(*hidden, false);
    if (WebService::HasInstance()) WebService::Instance().Reset();
    SetShown(ServerListPanel, false);
    InitialTestUser();
    SetText(UIVersion, std::string("v") + Config::Version);
    SetText(RepairText, Sys(6));
    for (auto* hidden : {&GuestLoginMessage, &CreateBtn_Android, &LoginBtn}) SetShown(*hidden, false);
    LoadServiceSetting();
    if (const auto& ask = StartupRequestHooks::Instance().requestTrackingAuthorization) ask();
}

namespace {

// Scene buttons carry no listeners of their own; the stage binds its handlers to them.
void OnClick(const engine::Ref<engine::GameObject>& object, const char* child, LoginController* stage,
             void (LoginController::*handler)()) {
    if (!object) return;
    engine::GameObject* target = object.Get();
    // A null child means the object itself carries the button. A named child that does not exist
    // leaves the click unbound instead of failing.
    if (child) {
        engine::Transform* found = target->transform()->Find(child);
        if (!found) return;
        target = found->gameObject();
    }
    if (auto* button = target->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Delegate<void()>::Bind(stage, handler));
}

}  // namespace

void LoginController::BindButtons() {
    OnClick(CreateBtn_Android, nullptr, this, &LoginController::GuestCreate);
    OnClick(LoginBtn, nullptr, this, &LoginController::OnClickTabAnyWhere);
    OnClick(UpdateButton, nullptr, this, &LoginController::OnClickUpdate);
    OnClick(ObjRule, "Confirm", this, &LoginController::OnClickRulesOK);
    OnClick(ObjRule, "Cancel", this, &LoginController::OnClickRulesCancel);
    // The repair caption sits on its button.
    if (RepairText && RepairText->transform()->parent())
        OnClick(engine::Ref<engine::GameObject>(RepairText->transform()->parent()->gameObject()), nullptr, this,
                &LoginController::CleanCache);
}

// The bound routines are member coroutines and hold a plain pointer to this stage, so none of them
// may resume once it is gone.
void LoginController::OnDestroy() { CoroutineV2::StopCoroutinesBy(this, true); }

// Passing the stage as owner is what lets StopCoroutinesBy find the routine later. Start a routine
// that touches members this way, or it can run on after the stage.
void LoginController::StartBound(engine::Coroutine routine) { CoroutineV2::Single(std::move(routine))->Start(this); }

// The data layer's loaders, books and strings, and the shell services it calls back into.
void LoginController::BindDataLayer() {
    // What the stage reads from the first frame on, should the app root not have set it up yet.
    if (!GameDatasManager::Contains<LoginData>()) Common::Data::CSDatas::ExInitialize();
    if (!SystemString::StringSingleDatas()) SystemString::Init();
    // A lookup that is already installed stays in force; only an empty one is filled from the
    // SystemString table.
    if (!SystemStringSource::Lookup())
        SystemStringSource::Lookup() = [](int32_t id) { return SystemString::GetString(id); };
    LoaderManager::BindDataLoader();
    CommonSourceManager::BindBooks();
    LobbyAssetBundleManager::BindStrings();
    // The hooks set here capture nothing of the stage and may therefore outlive it. The two that
    // need the root look it up at each call and drop the request when there is none.
    LobbyAssetBundleManager::setResourceLoadingMask = [](bool show) {
        if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::ResourceLoading, show, false);
    };
    LobbyAssetBundleManager::forceLogout = [](const std::string& message) {
        if (MainControl* root = Root()) root->ForceLogout(message);
    };
    LobbyShellHooks::Instance().storagePath = [] { return StoragePath(); };
    LanguageController::BindHooks();
}

// Runs on every server switch and again when the setting arrives, because the bundle path comes
// from the setting and stays empty until then.
void LoginController::ApplyServicePaths() {
    PathSetting::storagePath = Config::StoragePath();
    PathSetting::bingoGameBundlePath = Config::LobbyInitSetting ? Config::LobbyInitSetting->bingogamebundlepath : "";
}

// The first parameter selects a special entry: connecting a social login to the current account,
// clearing the stored account, or dropping the player data. No parameter, one that is no string,
// or an unlisted string does nothing here.
engine::Coroutine LoginController::AwakeStage(engine::ObjectArray param) {
    if (param.empty() || !param[0].Is<std::string>()) co_return;
    const std::string entry = param[0].As<std::string>();
    if (entry == "connectfb") {
        // False tells SignInFailed that a login was being connected to an existing account. The
        // ssid remembered next to it is compared with the server's reply in OnCreateAccount; a
        // value other than zero there marks a connection under way.
        _clearAccount = false;
        connectingSsid_ = CSGameConfig::SSID();
        SocialLoginHooks::ExLogin(engine::WeakBind(this, &LoginController::OnLoginSuccessful));
    } else if (entry == "connectapple") {
        _clearAccount = false;
        connectingSsid_ = CSGameConfig::SSID();
        engine::sdk::Platform::AppleSignIn().Login(engine::WeakBind(this, &LoginController::OnAppleLoginResult));
    } else if (entry == "clearAccount") {
        OnClearAccount();
    } else if (entry == "logoutforce") {
        if (GameDatasManager::Contains<Common::Data::UserData>())
            GameDatasManager::Get<Common::Data::UserData>().Clear();
    }
}

// ---- service setting and version gate ----

void LoginController::LoadServiceSetting() {
    const std::string url = Config::ServiceSettingHost() + Config::ServiceSettingFile(LoaderManager::NowSeconds());
    // The dialog stands between two attempts: the download starts again when its button calls
    // retry, so a dead connection does not loop by itself. The stage is bound weakly because the
    // dialog may still be open when it goes.
    auto failed = [retry = engine::WeakBind(this, [](LoginController& stage, const engine::ObjectArray&) {
                       stage.LoadServiceSetting();
                   })] { CSMessage::createOkUI(Sys(10), retry, Sys(1), Sys(1)); };
    auto complete = engine::WeakBind(this, [failed](LoginController& stage, const std::string& text) {
        ServiceSetting setting;
        try {
            setting = ServiceSetting::FromResponseJson(text);
        } catch (const std::invalid_argument& error) {
            // An unreadable setting is retried like a failed download rather than left hanging.
            engine::Log::Warning(kLog, std::string("the service setting cannot be read: ") + error.what());
            failed();
            return;
        }
        // A setting that names no lobby server for this environment leaves nothing to sign in
        // to: retried like one that does not read.
        if (Config::LobbyServerPath(setting).empty()) {
            engine::Log::Warning(kLog, "the service setting names no lobby server for this environment");
            failed();
            return;
        }
        // Kept only after the checks above, so a failed attempt does not overwrite an earlier
        // setting. StartLoadInitData takes the presence of this value as its permission to go on.
        Config::LobbyInitSetting = setting;
        ApplyServicePaths();
        // An outdated client ends here: OnVersionCheckComplete is not reached, so this download
        // does not start the account step. The button shown opens the same dialog again through
        // OnClickUpdate.
        if (setting.isoldversion) {
            stage.ShowUpdateDialog(setting.apppath);
            SetShown(stage.UpdateButton, true);
            return;
        }
        stage.OnVersionCheckComplete();
    });
    StartBound(WebService::DownloadFile(url, complete, failed));
}

void LoginController::ShowUpdateDialog(const std::string& address) { CSMessage::UpdateClientMsg(Sys(19), address, {}); }

void LoginController::OnClickUpdate() {
    if (Config::LobbyInitSetting && Config::LobbyInitSetting->isoldversion)
        ShowUpdateDialog(Config::LobbyInitSetting->apppath);
}

void LoginController::OnVersionCheckComplete() {
    InitialAccount();
    if (MainControl* root = Root()) {
        // Started without the stage as owner, so the page can finish hiding whatever happens to
        // this stage. The theme load below writes to the stage's images and is bound to it.
        CoroutineV2::StartCoroutine(root->EnumeratorHideLoadingPage(0.5f));
        root->IsDoForceLogout = false;
    }
    StartBound(SetLoginTheme());
}

// ---- the account step ----

namespace {

// The platform is written as its integer value, so the numbers behind LoginPlatform have to stay
// the same between releases; otherwise a stored entry would read back as another platform.
std::string LoginEntry(const LoginController::StoredLogin& login) {
    return nlohmann::json{
        {"account", login.account}, {"password", login.password}, {"platform", static_cast<int32_t>(login.platform)}}
        .dump();
}

std::optional<LoginController::StoredLogin> ParseLoginEntry(const std::string& text) {
    // With exceptions switched off, unreadable text gives a discarded value. That is no object, so
    // it leaves at the next line together with arrays and bare numbers.
    const nlohmann::json entry = nlohmann::json::parse(text, nullptr, false);
    if (!entry.is_object()) return std::nullopt;
    const auto account = entry.find("account");
    const auto password = entry.find("password");
    const auto platform = entry.find("platform");
    // Each end test has to precede its type test, since the end iterator must not be dereferenced.
    // A wrong type is refused because get would throw on it. Empty strings pass here;
    // InitialAccount sorts those out.
    if (account == entry.end() || !account->is_string() || password == entry.end() || !password->is_string() ||
        platform == entry.end() || !platform->is_number_integer())
        return std::nullopt;
    return LoginController::StoredLogin{account->get<std::string>(), password->get<std::string>(),
                                        static_cast<LoginPlatform>(platform->get<int32_t>())};
}

// The name and platform also stay in the preferences, where the token refresh reads the name.
void StoreAccountPrefs(const LoginController::StoredLogin& login) {
    engine::PlayerPrefs::SetString(PlayerPrefsName::Account, login.account);
    engine::PlayerPrefs::SetInt(PlayerPrefsName::Platform, static_cast<int32_t>(login.platform));
    engine::PlayerPrefs::Save();
}

// Writes the protected entry; once it holds, a password kept the older ways goes.
bool StoreLoginEntry(const LoginController::StoredLogin& login) {
    auto& secrets = engine::sdk::Platform::ProtectedStorage();
    // On a refusal the older copies stay untouched. StoredAccount relies on this when it moves an
    // older login over, as they are then the only ones left.
    if (!secrets.Set(LoginController::AccountKey, LoginEntry(login))) return false;
    secrets.Delete(LoginController::PasswordKey);
    engine::PlayerPrefs::DeleteKey(PlayerPrefsName::Password);
    engine::PlayerPrefs::Save();
    return true;
}

}  // namespace

void LoginController::StoreAccount(const std::string& account, const std::string& password, LoginPlatform platform) {
    const StoredLogin login{account, password, platform};
    // A refused write does not stop the sign-in under way: OnCreateAccount hands the same
    // credentials to LoginData itself, so only a later start misses them.
    if (!StoreLoginEntry(login))
        engine::Log::Warning(kLog, "the account could not be stored; the next start asks for a new account");
    // A password of an earlier account would not fit the new one.
    engine::PlayerPrefs::DeleteKey(PlayerPrefsName::Password);
    StoreAccountPrefs(login);
}

// Looks in the protected entry first, then in the older places: name and platform from the
// preferences, the password from its own protected key or, if that is empty, from the preferences
// too. An older login found this way is moved into the protected entry, so later starts take the
// first path once that write succeeds. Without both a name and a password from the older places
// the result is nullopt.
std::optional<LoginController::StoredLogin> LoginController::StoredAccount() {
    auto& secrets = engine::sdk::Platform::ProtectedStorage();
    if (const std::optional<std::string> entry = secrets.Get(AccountKey)) {
        if (std::optional<StoredLogin> login = ParseLoginEntry(*entry)) {
            // Preferences lost or replaced since: the entry names the account its password is for.
            if (engine::PlayerPrefs::GetString(PlayerPrefsName::Account, "") != login->account ||
                engine::PlayerPrefs::GetInt(PlayerPrefsName::Platform, 0) != static_cast<int32_t>(login->platform))
                StoreAccountPrefs(*login);
            return login;
        }
        // An unreadable entry does not end the search. The older places may still hold a complete
        // login, and storing that one replaces the entry.
        engine::Log::Warning(kLog, "the stored account is unreadable");
    }
    StoredLogin older{engine::PlayerPrefs::GetString(PlayerPrefsName::Account, ""),
                      secrets.Get(PasswordKey).value_or(""),
                      static_cast<LoginPlatform>(engine::PlayerPrefs::GetInt(PlayerPrefsName::Platform, 0))};
    if (older.password.empty()) older.password = engine::PlayerPrefs::GetString(PlayerPrefsName::Password, "");
    if (older.account.empty() || older.password.empty()) return std::nullopt;
    // Kept where it was should the protected store refuse it.
    StoreLoginEntry(older);
    return older;
}

void LoginController::ForgetAccount() {
    auto& secrets = engine::sdk::Platform::ProtectedStorage();
    secrets.Delete(AccountKey);
    secrets.Delete(PasswordKey);
}

// The account step. It is entered from the version gate and again after failures, cancelled
// sign-ins, a cache repair and account clearing, so it first undoes what an earlier pass left:
// both buttons are hidden and the token refresh is stopped. The result only tells whether a login
// was found; what the player sees follows from StartLoadInitData.
bool LoginController::InitialAccount() {
    SetShown(CreateBtn_Android, false);
    SetShown(LoginBtn, false);
    if (MainControl* root = Root()) root->StopRefreshJWT();
    const std::optional<StoredLogin> stored = StoredAccount();
    const bool hasAccount = stored && !stored->account.empty() && !stored->password.empty();
    // Has to happen before StartLoadInitData, which decides by the account name in LoginData alone
    // whether to offer login or creation.
    if (hasAccount) UserLoginData().SetLoginData(stored->platform, stored->account, stored->password);
    StartBound(StartLoadInitData());
    return hasAccount;
}

engine::Coroutine LoginController::StartLoadInitData() {
    // Entered again before the service setting has arrived: its download runs this step anew.
    if (!Config::LobbyInitSetting) co_return;
    CheckLoginStatus();
    // The rules text is needed only for creating an account, so a known account skips it. It is
    // taken from memory, then from the preferences, and downloaded last. CompleteLoadMessage keeps
    // a downloaded text in both places, which spares later passes the download.
    if (UserLoginData().Account.empty() && !_loginMessage) {
        const std::string stored = engine::PlayerPrefs::GetString(PlayerPrefsName::PrivacyPolicy, "");
        if (stored.empty()) {
            auto request = std::make_shared<LoadRequest>(LoadType::Download, "login_messages.txt", -1);
            co_yield LoadLoginMessage(request);
            // Missing data after the wait is the sign of a failed download. The pass then ends
            // without FinishInitData, so neither button appears until the dialog's callback runs
            // the account step again.
            if (!request->Data) {
                FailLoad();
                co_return;
            }
            CompleteLoadMessage(request->Data->text());
        } else {
            _loginMessage = stored;
        }
    }
    FinishInitData(!UserLoginData().Account.empty());
}

void LoginController::CheckLoginStatus() {
    // A build whose version equals the setting's submit value works against the SUBMIT
    // environment. The comparison needs the downloaded setting, so it is made in the account step
    // and replaces the Pro chosen in Awake.
    if (Config::LobbyInitSetting && Config::LobbyInitSetting->submit == Config::Version) SetServer(ServerType::SUBMIT);
}

// Polls the loader behind the resource-loading mask. The mask comes down whether or not the load
// succeeded, and the caller judges by the request's data. The request is passed by value so that
// the coroutine shares its ownership for as long as it waits.
engine::Coroutine LoginController::LoadLoginMessage(std::shared_ptr<LoadRequest> request) {
    if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::ResourceLoading, true, false);
    engine::CoroutineHandle loading = LoaderManager::AddLoadRequest(request);
    while (loading.IsRunning()) co_yield nullptr;
    if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::ResourceLoading, false, false);
}

void LoginController::CompleteLoadMessage(const std::string& text) {
    _loginMessage = text;
    engine::PlayerPrefs::SetString(PlayerPrefsName::PrivacyPolicy, text);
    engine::PlayerPrefs::Save();
}

void LoginController::FailLoad() {
    CSMessage::createOkUI(
        Sys(10),
        engine::WeakBind(this, [](LoginController& stage, const engine::ObjectArray&) { stage.InitialAccount(); }),
        Sys(1), Sys(1));
}

void LoginController::FinishInitData(bool hasAccount) {
    if (TxLoadingFirstData) TxLoadingFirstData->gameObject()->SetActive(false);
    // InitialAccount has hidden both buttons before, so this choice leaves only one of them
    // showing.
    if (hasAccount)
        SetShown(LoginBtn, true);
    else
        ReadyToCreateAccount();
}

void LoginController::ReadyToCreateAccount() {
    // A social sign-in raises this mask in RunCreateProcess. Taking it down here makes the
    // creation button usable whichever way the account step was entered again.
    if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, false, false);
    SetShown(CreateBtn_Android, true);
    // N0 is the .NET number format with digit groups and no decimals, so 1500 reads 1,500. Before
    // a setting has arrived the reward reads 0.
    SetText(ConnectFBRewards,
            engine::NetFormat::ToString(Config::LobbyInitSetting ? Config::LobbyInitSetting->fbrewards : 0, "N0"));
}

engine::Coroutine LoginController::SetLoginTheme() {
    CommonSourceManager* common = CommonSourceManager::Instance();
    co_yield common->LoadLoginTheme();
    // Each themed piece replaces the scene's own only if it was loaded, so a partly or wholly
    // missing theme leaves the scene's images and sound in place.
    if (common->StyleBg && BgImg) BgImg->SetSprite(common->StyleBg);
    if (common->StyleLogo && LogoImg) LogoImg->SetSprite(common->StyleLogo);
    if (common->HallSound) HallSound = common->HallSound;
    if (HallSound) Drevon::AudioV2::AudioManagerV2::Play(HallSound, Drevon::AudioV2::AudioKind::Music, false);
}

void LoginController::CheckClearCache() {
    if (!Config::LobbyInitSetting) return;
    const std::string& marker = Config::LobbyInitSetting->clearcache;
    // The setting's clearcache value is a marker compared with the one last remembered here. When
    // it goes from "a" to "b", the next login clears the cache and remembers "b", and logins after
    // that return at this line.
    if (engine::PlayerPrefs::GetString("ClearCache", "") == marker) return;
    engine::BundleCache::ClearCache();
    // Remembered after the clearing, so an interruption between the two repeats the clearing at
    // the next login instead of skipping it.
    engine::PlayerPrefs::SetString("ClearCache", marker);
    engine::PlayerPrefs::Save();
}

void LoginController::CleanCache() {
    // The cache is cleared on a yes even if the stage has gone by then; only the return to the
    // account step needs the stage. That is why the handler holds a Ref and tests it inside.
    engine::Ref<LoginController> self(this);
    CSMessage::createYesNoUI(Sys(9),
                             [self](const engine::ObjectArray&) {
                                 engine::BundleCache::ClearCache();
                                 if (LoginController* stage = self.Get()) stage->InitialAccount();
                             },
                             {});
}

void LoginController::OnClearAccount() {
    // Memory and protected storage are both emptied before InitialAccount, which reads the stored
    // login again and leaves LoginData as it stands when it finds none.
    UserLoginData().ClearAccount();
    ForgetAccount();
    InitialAccount();
}

// ---- developer rows ----

void LoginController::InitialTestUser() {
    // The rows are optional scene content: without the panel, the template row or the content
    // node, nothing is built.
    if (!TestUserPanel || !TestUserBtn) return;
    engine::Transform* content = TestUserPanel->transform()->Find("ScrollPanel/Content");
    if (!content) return;
    for (const std::string& name : TestUserName) {
        engine::GameObject* row = engine::Object::Instantiate(*TestUserBtn, content);
        row->SetActive(true);
        if (engine::Transform* label = row->transform()->Find("Groups/Text"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(name);
    }
}

namespace {

const char* ServerTypeName(ServerType type) {
    switch (type) {
        case ServerType::None: return "None";
        case ServerType::Develop: return "Develop";
        case ServerType::Pro: return "Pro";
        case ServerType::SUBMIT: return "SUBMIT";
        case ServerType::QA: return "QA";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from a number. As
    // the switch has no default, a compiler can warn when a new enumerator is not handled.
    return "None";
}

}  // namespace

// Clones one row per selectable environment from ServerBtn; None gets no row. Each copy is
// activated itself, and the template is hidden after the loop. A further call would have to show
// the template again and would append a second set of rows.
void LoginController::InitializeServerList() {
    if (!ServerBtn || !ServerListContainer) return;
    for (ServerType type : {ServerType::Develop, ServerType::Pro, ServerType::SUBMIT, ServerType::QA}) {
        engine::GameObject* row = engine::Object::Instantiate(*ServerBtn, ServerListContainer->transform());
        row->SetActive(true);
        if (auto* button = row->GetComponent<LoginServerBtn>()) button->SetInfo(type, ServerTypeName(type));
    }
    ServerBtn->SetActive(false);
}

void LoginController::OnClickChoseSever() { SetShown(ServerListPanel, true); }
void LoginController::OnClickCancelChoseSever() { SetShown(ServerListPanel, false); }

void LoginController::OnClickServer(LoginServerBtn* btn) {
    if (btn) SetServer(btn->Type());
    SetShown(ServerListPanel, false);
}

// Like the two handlers below, this acts only on being switched on. The report of being switched
// off must not change the environment, or it could undo the choice just made elsewhere.
void LoginController::OnInternal(bool on) {
    if (on) SetServer(ServerType::Develop);
}
void LoginController::OnOut(bool on) {
    if (on) SetServer(ServerType::Pro);
}
void LoginController::OnSubmit(bool on) {
    if (on) SetServer(ServerType::SUBMIT);
}
void LoginController::OnShowTestUserPanel() { SetShown(TestUserPanel, true); }
void LoginController::OnHideTestUserPanel() { SetShown(TestUserPanel, false); }

// ---- login methods and account creation ----

void LoginController::GuestCreate() {
    if (!GuestLoginMessage) return;
    GuestLoginMsg* chooser = GuestLoginMessage->GetComponent<GuestLoginMsg>();
    if (!chooser) return;
    // Builds one callback per platform for the chooser, each leading to the rules panel and not
    // straight to a sign-in. The builder itself is used only within this call, while the callbacks
    // it returns hold the stage weakly and may be called later.
    auto rules = [this](LoginPlatform platform) {
        return engine::WeakBind(this,
                                [platform](LoginController& stage) { stage.StartBound(stage.CheckRules(platform)); });
    };
    chooser->Initial(rules(LoginPlatform::Guest), rules(LoginPlatform::Facebook), rules(LoginPlatform::Apple));
}

void LoginController::OnFBLogin() { StartBound(CheckRules(LoginPlatform::Facebook)); }
void LoginController::OnAppleLogin() { StartBound(CheckRules(LoginPlatform::Apple)); }

engine::Coroutine LoginController::CheckRules(LoginPlatform platform) {
    // Kept until OnClickRulesOK reads it, as the panel's buttons carry no platform. A later call
    // overwrites it, so the latest choice counts.
    _loginPlatfrom = platform;
    if (TxRuleContent) TxRuleContent->gameObject()->SetActive(false);
    SetShown(ObjRule, true);
    SetText(TxRuleTitle, Sys(32));
    SetText(TxRuleContent, _loginMessage.value_or(""));
    SetText(TxRuleComfirm, Sys(1));
    SetText(TxRuleCancel, Sys(2));
    // The text object was switched off above and gets its new text while hidden; it appears 0.3
    // seconds after the panel.
    co_yield engine::WaitForSeconds(0.3f);
    if (TxRuleContent) TxRuleContent->gameObject()->SetActive(true);
}

void LoginController::OnClickRulesOK() {
    SetShown(ObjRule, false);
    // Hidden so that a second creation cannot be started while this one runs. Going through the
    // account step again without an account brings it back.
    SetShown(CreateBtn_Android, false);
    RunCreateProcess(_loginPlatfrom);
}

void LoginController::OnClickRulesCancel() { SetShown(ObjRule, false); }

void LoginController::RunCreateProcess(LoginPlatform platform) {
    // The social sign-ins answer later through a callback, and the empty mask covers the screen
    // until that answer is handled. A guest needs no token and goes straight to the CreateAccount
    // call.
    switch (platform) {
        case LoginPlatform::Apple:
            if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, true, false);
            engine::sdk::Platform::AppleSignIn().Login(engine::WeakBind(this, &LoginController::OnAppleLoginResult));
            break;
        case LoginPlatform::Facebook:
            if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, true, false);
            SocialLoginHooks::ExLogin(engine::WeakBind(this, &LoginController::OnLoginSuccessful));
            break;
        case LoginPlatform::Guest: StartBound(OnCreateAccount(LoginPlatform::Guest, "", "")); break;
    }
}

namespace {

// A sign-in failure: the dialog's OK returns to the account step, unless the player was
// connecting a login to the current account, whose player data are then dropped.
void SignInFailed(LoginController& stage, int32_t messageId) {
    CSMessage::Callback ok;
    if (stage._clearAccount) {
        ok = engine::WeakBind(&stage,
                              [](LoginController& owner, const engine::ObjectArray&) { owner.InitialAccount(); });
    } else if (GameDatasManager::Contains<Common::Data::UserData>()) {
        GameDatasManager::Get<Common::Data::UserData>().Clear();
    }
    CSMessage::createOkUI(Sys(messageId), ok, Sys(12));
    // Reset on both branches, after the test above has used the old value, so that the next
    // attempt counts as an ordinary sign-in and not as a connection.
    stage._clearAccount = true;
    stage.connectingSsid_ = 0;
}

}  // namespace

void LoginController::OnAppleLoginResult(const engine::sdk::AppleSignInResult& result) {
    if (result.Error) {
        engine::Log::Warning(kLog, "Errors occurred: " + *result.Error);
        SignInFailed(*this, 38);
    } else {
        StartBound(OnCreateAccount(LoginPlatform::Apple, "", result.IdentityToken));
    }
    // The mask raised before the sign-in comes down on failure and success alike.
    if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, false, false);
}

void LoginController::OnLoginSuccessful(bool success) {
    if (!success) {
        SignInFailed(*this, 15);
        if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, false, false);
        return;
    }
    // A player connecting the login to the account still speaks for that account when it is
    // created: with the player's token the server binds the login to it instead of making another.
    std::optional<std::string> connectingToken;
    if (connectingSsid_ != 0 && GameDatasManager::Contains<Common::Data::UserData>())
        connectingToken = GameDatasManager::Get<Common::Data::UserData>().JWT();
    // Data and settings of the earlier player must not carry over into the new login. The token of
    // a player who is connecting is therefore copied out before the clearing and put back after
    // it; an ordinary sign-in goes on without one.
    GameDatasManager::Clear();
    GameSettings::Reset();
    CSSettingsV3::Reset();
    if (connectingToken) GameDatasManager::Get<Common::Data::UserData>().SetJWT(connectingToken);
    _clearAccount = true;
    SocialLoginHooks::API("me?fields=email,name", engine::WeakBind(this, &LoginController::UpdateFacebookName));
}

// The profile answer leads to one of three ways. A removed app permission starts the sign-in
// again, an answer without an id for another reason creates the account without asking, and a real
// profile first asks the player to confirm the address or name.
void LoginController::UpdateFacebookName(const engine::sdk::SocialResult& result) {
    const nlohmann::ordered_json answer = result.ResultDictionary();
    engine::Ref<LoginController> self(this);
    if (!answer.contains("id")) {
        const auto error = answer.find("error");
        // The type is tested first because value throws on anything but an object. A missing
        // error_subcode reads as 0 and so takes the general way below.
        if (error != answer.end() && error->is_object() && error->value("error_subcode", 0) == 458) {
            // The app was removed from the player's account: sign in again.
            SocialLoginHooks::Logout();
            SocialLoginHooks::ExLogin(engine::WeakBind(this, &LoginController::OnLoginSuccessful));
            return;
        }
        CreateFBAccount();
        return;
    }
    const std::string email = answer.value("email", std::string());
    const std::string name = answer.value("name", std::string());
    SocialLoginHooks::SetEmail(email);
    SocialLoginHooks::SetName(name);
    std::string question = Sys(18);
    const std::string shown = email.empty() ? name : email;
    // The search goes on behind the inserted text, so a name that itself contains the placeholder
    // is not replaced again and the loop ends. With the placeholder at 5 and a name of 9
    // characters, the next search starts at 14.
    for (size_t at = question.find("{1}"); at != std::string::npos; at = question.find("{1}", at + shown.size()))
        question.replace(at, 3, shown);
    CSMessage::createYesNoUI(
        question,
        engine::WeakBind(this, [](LoginController& stage, const engine::ObjectArray&) { stage.CreateFBAccount(); }),
        [self](const engine::ObjectArray&) {
            // On a no, the social session ends and the mask comes down even if the stage has gone;
            // only the return to the account step depends on it.
            SocialLoginHooks::Logout();
            if (LoginController* stage = self.Get()) {
                // Without this, the next account created would be reported to the player as the
                // result of the connection declined here.
                stage->connectingSsid_ = 0;
                stage->InitialAccount();
            }
            if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, false, false);
        });
}

void LoginController::CreateFBAccount() {
    StartBound(OnCreateAccount(LoginPlatform::Facebook, SocialLoginHooks::CurrentAccessToken(), ""));
}

engine::Coroutine LoginController::OnCreateAccount(LoginPlatform platform, std::string fbToken,
                                                   std::string appleToken) {
    if (MainControl* root = Root()) root->SetMask(MainControl::MaskType::Empty, false, false);
    // The tokens are parameters taken by value, so the coroutine owns them however long it runs. A
    // guest passes both empty; Facebook and Apple each fill their own.
    LoginService_CreateAccount_Request request;
    request.platform = static_cast<int32_t>(Config::Platform);
    request.accountType = static_cast<int32_t>(platform);
    request.fbToken = fbToken;
    request.appleToken = appleToken;
    request.ssid = CSGameConfig::SSID();
    request.imeiCode = engine::DeviceInfo::deviceUniqueIdentifier();
    request.mail = SocialLoginHooks::Email();
    request.advertisingId = GetAdvertisingId();
    request.organic = AttributionHooks::IsOrganic();
    request.appsflyerConversionData = AttributionHooks::ConversionData();
    auto call = LobbyCall<LoginService_CreateAccount_Response>::Post("LoginService/CreateAccount", request);
    co_yield call->Arrival();
    if (!call->IsSucess()) {
        if (MainControl* root = Root()) root->CommonResponseError(call->status);
        AttributionHooks::ResetTemp();
        co_return;
    }
    const auto& reply = call->reply;
    // Bound means that the reply carries the ssid the player already had and reports no existing
    // account for the login. Connecting as 1200, a reply of 1200 without hasaccount is bound,
    // while a reply of 3400 is a separate player. A zero means that nothing was being connected,
    // so no message is shown.
    if (connectingSsid_ != 0) TellConnected(platform, reply.ssid == connectingSsid_ && !reply.hasaccount);
    connectingSsid_ = 0;
    // The previous credentials are removed before those of the reply are stored in their place.
    if (reply.hasaccount) {
        UserLoginData().ClearAccount();
        ForgetAccount();
    }
    StoreAccount(reply.account.value_or(""), reply.password.value_or(""), platform);
    CSGameConfig::SetSSID(reply.ssid);
    UserLoginData().SetLoginData(platform, reply.account.value_or(""), reply.password.value_or(""));
    // A Facebook account without a social session has to initialise the SDK first, and
    // OnFBInitComplete then signs in. On that way the registration event below does not wait for
    // the login; on the other it follows OnLogin.
    if (platform != LoginPlatform::Facebook || SocialLoginHooks::IsLogined()) {
        co_yield OnLogin();
    } else {
        SocialLoginHooks::Init(engine::WeakBind(this, &LoginController::OnFBInitComplete));
    }
    engine::sdk::Platform::Attribution().SendEvent("af_registration", {});
    AttributionHooks::ResetTemp();
}

void LoginController::TellConnected(LoginPlatform platform, bool bound) {
    // The address the player confirmed the social login by; Apple's sign-in gives none.
    std::string shown = platform == LoginPlatform::Facebook ? SocialLoginHooks::Email() : std::string();
    // Fills the gap where no address is known: string 44 for Apple, 45 otherwise.
    if (shown.empty()) shown = Sys(platform == LoginPlatform::Apple ? 44 : 45);
    // Bound: the account and its credit stay the player's. Otherwise the login has a player of
    // its own, whom the player now signs in as: the guest's credit stays with the guest.
    std::string text = Sys(bound ? 42 : 43);
    for (size_t at = text.find("{1}"); at != std::string::npos; at = text.find("{1}", at + shown.size()))
        text.replace(at, 3, shown);
    CSMessage::createOkUI(text);
}

void LoginController::OnFBInitComplete() { StartBound(OnLogin()); }

void LoginController::OnClickTabAnyWhere() { StartBound(RunLoginProcess()); }

engine::Coroutine LoginController::RunLoginProcess() {
    // Only a Facebook account depends on the social SDK. While that is not initialised, the login
    // is put off to OnFBInitComplete; the other platforms sign in at once.
    if (SocialLoginHooks::IsInitialized() || UserLoginData().LoginPlatform != LoginPlatform::Facebook) {
        co_yield OnLogin();
        co_return;
    }
    SocialLoginHooks::Init(engine::WeakBind(this, &LoginController::OnFBInitComplete));
}

engine::Coroutine LoginController::OnLogin() {
    // A reference into shared data, read only before the wait. The request holds its own copies,
    // so clearing the login meanwhile does not disturb the steps after the reply.
    const LoginData& login = UserLoginData();
    LoginService_Login_Request request;
    request.platform = static_cast<int32_t>(login.LoginPlatform);
    request.account = login.Account;
    request.password = login.Password;
    request.version = std::string(Config::Version);
    auto call = LobbyCall<LoginService_Login_Response>::Post("LoginService/Login", request);
    co_yield call->Arrival();
    if (call->IsSucess()) {
        SetDay();
        co_yield OnLoginResult(call->reply.ssid, call->reply.jwt.value_or(""), call->reply.fbtoken.value_or(""));
    } else if (call->status == LobbyStatus::ClientTooOld) {
        // The stage stays where it is; the update button belongs to the version gate alone.
        ShowUpdateDialog(call->reply.newVersion.value_or(""));
    } else if (MainControl* root = Root()) {
        root->CommonResponseError(call->status);
    }
}

engine::Coroutine LoginController::OnLoginResult(int32_t ssid, std::string jwt, std::string fbToken) {
    // OnLoadProgress adds to this value, so a login after a failed load would otherwise start with
    // the bar where the last one stopped.
    Progress = 0;
    CSGameConfig::SetSSID(ssid);
    GameDatasManager::Get<Common::Data::UserData>().SetJWT(jwt);
    if (!fbToken.empty()) {
        SetFaceBookLiveToken(fbToken);
    } else if (UserLoginData().LoginPlatform == LoginPlatform::Facebook) {
        // Only to upgrade the token; the login goes on meanwhile.
        engine::Log::Warning(kLog, "the login gave no long-lived social token; signing in again for one");
        SocialLoginHooks::ExLogin(engine::WeakBind(this, &LoginController::OnLoginFBResult));
    }
    // Ssid and token are set by now, so this event and the steps after it run for the player who
    // has just signed in. An unset hook is skipped.
    if (const auto& send = StartupRequestHooks::Instance().sendLoginEvent) send(UserLoginData().LoginPlatform);
    MainControl* root = Root();
    // The refresh comes at once: with its token the quests and the social features' session opens,
    // beside the start-up, which waits for none of its gateway's answers.
    if (root) root->StartRefreshJWT();
    CheckClearCache();
    if (root) co_yield root->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::Loading);
    // Fetched again, as the pointer taken before the wait may no longer be valid.
    if ((root = Root())) root->SetLoadingTipsContent(Sys(20));
    // The load is a routine of its own and is not waited for: OnLogin ends here, and
    // OnCreateAccount can send its registration event while the load is still running.
    StartBound(LoadSettings());
}

void LoginController::SetFaceBookLiveToken(const std::string& token) {
    SocialLoginHooks::SetLongLivedToken(token);
    SocialLoginHooks::API("/me/picture?type=large", &SetProfilePic);
}

// Needs no stage, so the picture may arrive after this one has gone. It does need the player data
// to put it in; if they were cleared meanwhile, the picture is dropped with a warning.
void LoginController::SetProfilePic(const engine::sdk::SocialResult& result) {
    if (!result.Texture || !GameDatasManager::Contains<Common::Data::UserData>()) {
        engine::Log::Warning(kLog, "SetProfilePic result error");
        return;
    }
    GameDatasManager::Get<Common::Data::UserData>().SetFbProfilePic(result.Texture);
}

void LoginController::OnLoginFBResult(bool success) {
    // A failure needs no handling: the login has gone on without waiting for this, and only the
    // upgraded token is missing.
    if (success) StartBound(RequestLongLivedToken());
}

engine::Coroutine LoginController::RequestLongLivedToken() {
    LoginService_UpdateFBToken_Request request;
    request.fbtoken = SocialLoginHooks::CurrentAccessToken();
    auto call = LobbyCall<LoginService_UpdateFBToken_Response>::Post("LoginService/UpdateFBToken", request);
    co_yield call->Arrival();
    if (call->IsSucess())
        SetFaceBookLiveToken(call->reply.fbtoken.value_or(""));
    else if (MainControl* root = Root())
        root->CommonResponseError(call->status);
}

std::string LoginController::LoginDay() { return engine::PlayerPrefs::GetString(LoginDayKey, ""); }

void LoginController::SetLoginDay(const std::string& day) {
    engine::PlayerPrefs::SetString(LoginDayKey, day);
    engine::PlayerPrefs::Save();
}

void LoginController::SetDay() {
    const std::string today = engine::DateTime::Now().ToString("d");
    // Lets the login event through once per calendar day: a second login on the same date ends
    // here, and the first one on the next date stores that date and sends again.
    if (today == LoginDay()) return;
    SetLoginDay(today);
    engine::sdk::Platform::Attribution().SendEvent("af_login", {});
}

std::string LoginController::GetAdvertisingId() {
    std::string id;
    engine::DeviceInfo::RequestAdvertisingIdentifierAsync(
        [&id](const std::string& advertisingId, bool, const std::string&) { id = advertisingId; });
    return id;
}

// ---- tables and the serial start-up load ----

engine::Coroutine LoginController::LoadSettings() {
    // Both loads below have to be complete before AfterTableLoaded reads the config table. A
    // failure ends in LoadInitDataFail, which stops the routines bound to the stage, this one
    // included.
    auto fail = engine::WeakBind(this, &LoginController::LoadInitDataFail);
    co_yield GameSettings::Load("gamesettings.txt", fail);
    co_yield TableManager::LoadTables(fail)->Start(nullptr);
    AfterTableLoaded();
    StartBound(StartLoadGameData());
}

void LoginController::AfterTableLoaded() {
    auto fail = engine::WeakBind(this, &LoginController::LoadInitDataFail);
    const Common::Settings::TablesV3::ConfigTableRow* row = nullptr;
    // Without row 3 in the config table, the lobby theme stays as it was.
    if (CSSettingsV3::Config()->TryGetRow(3, row)) {
        std::string theme = row->Value;
        // The parameter is unsigned because tolower is undefined for negative values, which a
        // plain char can give for bytes above 127.
        std::transform(theme.begin(), theme.end(), theme.begin(), [](unsigned char c) { return std::tolower(c); });
        CSGameConfig::SetLobbyTheme(theme);
    }
    const StartupRequestHooks& features = StartupRequestHooks::Instance();
    // Hooks left unset are skipped, so the start-up also runs without these features.
    if (features.purchaseManagerInit) features.purchaseManagerInit();
    if (features.advertManagerInit) features.advertManagerInit();
    PanelManager::Instance().ExInitialize();
    CommonSourceManager::Instance()->Initialize(fail);
    if (GameDatasManager::Contains<Common::Data::AdvData>()) GameDatasManager::Get<Common::Data::AdvData>().Init();
}

int32_t LoginController::SingleAddValue(size_t stepCount) {
    // The whole-number share of the bar for one step, out of 99 so that the last point is left for
    // the scene change. Twelve steps get 8 each, 96 together. With more than 99 steps the share is
    // 0 and the bar moves only at the end. No steps at all would divide by zero, hence the case of
    // its own.
    return stepCount == 0 ? 99 : static_cast<int32_t>(99 / stepCount);
}

engine::Coroutine LoginController::StartLoadGameData() {
    std::function<void()> fail = engine::WeakBind(this, &LoginController::LoadInitDataFail);
    CommonSourceManager* common = CommonSourceManager::Instance();
    // All steps are gathered before the first is awaited, because the share of each depends on
    // their number. They then load one after another in this order, with the root's own requests
    // at the end.
    std::vector<engine::Coroutine> steps;
    steps.push_back(LobbyAssetBundleManager::Instance()->Initialize(fail));
    steps.push_back(BingoGameConfig::LoadSetting(fail));
    steps.push_back(SlotGameConfig::LoadSetting(fail));
    steps.push_back(common->LoadCommonResourceTexture(fail));
    for (engine::Coroutine& item : common->LoadCommonResourceItems()) steps.push_back(std::move(item));
    steps.push_back(common->LoadVariantsResource(fail));
    steps.push_back(common->LoadLoginVariantsResource(fail));
    if (MainControl* root = Root())
        for (engine::Coroutine& request : root->LoadGameDatas(fail)) steps.push_back(std::move(request));
    loadStepCount_ = static_cast<int32_t>(steps.size());
    // Clears what a failed attempt left behind: the time carried over by the progress clock, and
    // the failure flag, which would otherwise end the next load after its first step.
    progressClock_ = {};
    loadFailed_ = false;
    singleAddValue_ = SingleAddValue(steps.size());
    for (loadStepIndex_ = 0; loadStepIndex_ < loadStepCount_; ++loadStepIndex_) {
        // A step's share is added before the step is loaded, and the text is chosen from the
        // progress before that share. With twelve steps, the third starts at 16 and shows string
        // 21, and the fourth starts at 24 and shows 22.
        co_yield OnLoadProgress(singleAddValue_, GetLoadingMsg());
        co_yield std::move(steps[static_cast<size_t>(loadStepIndex_)]);
        // A failed step stops this routine at its next wait, and a share that its carried time
        // covers waits for nothing: end here, so no later step starts.
        if (loadFailed_) co_return;
    }
    // The end is capped at 100, so asking for 99 fills whatever the rounding of the shares left:
    // from 96 it adds 4.
    co_yield OnLoadProgress(99, GetLoadingMsg());
    // Not bound to this stage: the change destroys it.
    CoroutineV2::StartCoroutine(StageManager::ChangeScene(SID::LobbyController, engine::ObjectArray{}));
    // Uses the root and no member of the stage, which the scene change started above destroys.
    if (MainControl* root = Root()) root->SetLoadingPageProgress(100);
}

engine::Coroutine LoginController::OnLoadProgress(int32_t length, std::string LoadingContent) {
    if (MainControl* root = Root()) root->SetLoadingTipsContent(LoadingContent);
    const int32_t start = Progress;
    const int32_t end = std::min(Progress + length, 100);
    // Nothing to move, as with a share of 0 or a bar already at 100; only the text has changed.
    if (end <= start) co_return;
    // A frame longer than a unit moves the bar by every unit it covered.
    progressClock_.Begin(end - start);
    for (;;) {
        Progress = start + progressClock_.Covered();
        if (Progress >= end) break;
        if (MainControl* root = Root()) root->SetLoadingPageProgress(Progress);
        co_yield nullptr;
        progressClock_.Advance(engine::Time::deltaTime());
    }
    // The bar is then set one short of the end: a share ending at 24 leaves it at 23, and one
    // ending at 100 leaves it at 99. The full 100 therefore appears only when StartLoadGameData
    // sets it.
    progressClock_.End();
    // One less than the progress, as after the last unit's wait; also for a share that the time
    // carried over covered at once.
    if (MainControl* root = Root()) root->SetLoadingPageProgress(end - 1);
}

// The bounds belong to the next text: 19 gives 21, while 20 gives 22. String 25 is not used. From
// 100 on, the text is string 20, the one OnLoginResult shows before the load starts.
int32_t LoginController::LoadingMsgId(int32_t progress) {
    if (progress < 20) return 21;
    if (progress < 40) return 22;
    if (progress < 60) return 23;
    if (progress < 80) return 24;
    if (progress < 100) return 26;
    return 20;
}

std::string LoginController::GetLoadingMsg() const { return Sys(LoadingMsgId(Progress)); }

// The common end of a failed table load or start-up step. The flag makes StartLoadGameData end
// even where it meets no further wait, and the dialog offers the way back to the account step.
void LoginController::LoadInitDataFail() {
    loadFailed_ = true;
    engine::Ref<LoginController> self(this);
    // Holds a Ref because the answer may come after the stage has gone. The loading page belongs
    // to the root and is hidden in either case; the account step is begun first, if the stage is
    // still there.
    CSMessage::LogoutForceMsg(Sys(17), [self] {
        if (LoginController* stage = self.Get()) stage->InitialAccount();
        if (MainControl* root = Root()) CoroutineV2::StartCoroutine(root->EnumeratorHideLoadingPage(0));
    });
    // Also stops the routine that was waiting for the failed step, so the load cannot go on behind
    // the dialog.
    CoroutineV2::StopCoroutinesBy(this, true);
}

// The strings are the names the fields are registered under, separate from the C++ identifiers:
// renaming a member leaves its registered name alone, while changing a string affects whatever
// looks the field up by it.
ENGINE_TYPE(LoginController, "LoginController") {
    type.Base<BaseUIStage>()
        .Field("IsLocalPath", &LoginController::IsLocalPath)
        .Field("MainCanvas", &LoginController::MainCanvas)
        .Field("UIVersion", &LoginController::UIVersion)
        .Field("CreateBtn_Android", &LoginController::CreateBtn_Android)
        .Field("CreateBtn_IOS", &LoginController::CreateBtn_IOS)
        .Field("LoginBtn", &LoginController::LoginBtn)
        .Field("ConnectFBRewards", &LoginController::ConnectFBRewards)
        .Field("TxLoadingFirstData", &LoginController::TxLoadingFirstData)
        .Field("ObjRule", &LoginController::ObjRule)
        .Field("ObjRuleContent", &LoginController::ObjRuleContent)
        .Field("TxRuleTitle", &LoginController::TxRuleTitle)
        .Field("TxRuleContent", &LoginController::TxRuleContent)
        .Field("TxRuleComfirm", &LoginController::TxRuleComfirm)
        .Field("TxRuleCancel", &LoginController::TxRuleCancel)
        .Field("RepairText", &LoginController::RepairText)
        .Field("GuestLoginMessage", &LoginController::GuestLoginMessage)
        .Field("BtnCurrentServer", &LoginController::BtnCurrentServer)
        .Field("ServerListPanel", &LoginController::ServerListPanel)
        .Field("ServerListContainer", &LoginController::ServerListContainer)
        .Field("ServerBtn", &LoginController::ServerBtn)
        .Field("DebugBtn", &LoginController::DebugBtn)
        .Field("UpdateButton", &LoginController::UpdateButton)
        .Field("BgImg", &LoginController::BgImg)
        .Field("LogoImg", &LoginController::LogoImg)
        .Field("HallSound", &LoginController::HallSound)
        .Field("TestUserBtn", &LoginController::TestUserBtn)
        .Field("TestUserPanel", &LoginController::TestUserPanel)
        .Field("TestUserName", &LoginController::TestUserName);
}
