#pragma once

#include "app/BaseUIStage.h"
#include "app/Config.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/transport/LoginPlatform.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Data {
class LoginData;
class LoadingData;
}  // namespace Common::Data
namespace engine::sdk {
struct AppleSignInResult;
struct SocialResult;
}  // namespace engine::sdk
class LoadRequest;
class LoginServerBtn;

// The first stage: downloads the service setting behind its version gate, restores or creates the
// account, logs in, loads the tables and runs the serial start-up load, then asks for the lobby.
class LoginController : public BaseUIStage {
public:
    static constexpr const char* LoginDayKey = "LoginDayKey";
    // The protected-store key of the stored account: its name, password and platform in one
    // value, so one write keeps them together and the entry alone restores the login.
    static constexpr const char* AccountKey = "Account";
    // Where older builds kept the password alone in the protected store.
    static constexpr const char* PasswordKey = "Password";

    SID NowSID() const override { return SID::LoginController; }
    engine::Coroutine AwakeStage(engine::ObjectArray param) override;

    bool IsLocalPath = false;
    // The app root's template, copied when no "MainCanvas" exists yet.
    engine::Ref<engine::GameObject> MainCanvas;
    engine::Ref<engine::Text> UIVersion;
    engine::Ref<engine::GameObject> CreateBtn_Android;
    engine::Ref<engine::GameObject> CreateBtn_IOS;
    engine::Ref<engine::GameObject> LoginBtn;
    engine::Ref<engine::Text> ConnectFBRewards;
    engine::Ref<engine::Text> TxLoadingFirstData;
    engine::Ref<engine::GameObject> ObjRule;
    engine::Ref<engine::GameObject> ObjRuleContent;
    engine::Ref<engine::Text> TxRuleTitle;
    engine::Ref<engine::Text> TxRuleContent;
    engine::Ref<engine::Text> TxRuleComfirm;
    engine::Ref<engine::Text> TxRuleCancel;
    engine::Ref<engine::Text> RepairText;
    engine::Ref<engine::GameObject> GuestLoginMessage;
    engine::Ref<engine::GameObject> BtnCurrentServer;
    engine::Ref<engine::GameObject> ServerListPanel;
    engine::Ref<engine::GameObject> ServerListContainer;
    engine::Ref<engine::GameObject> ServerBtn;
    engine::Ref<engine::GameObject> DebugBtn;
    engine::Ref<engine::GameObject> UpdateButton;
    engine::Ref<engine::Image> BgImg;
    engine::Ref<engine::Image> LogoImg;
    std::shared_ptr<engine::AudioClip> HallSound;
    engine::Ref<engine::GameObject> TestUserBtn;
    engine::Ref<engine::GameObject> TestUserPanel;
    std::vector<std::string> TestUserName;

    // The login message (privacy policy); none until loaded.
    std::optional<std::string> _loginMessage;
    static inline ServerType Server = ServerType::Pro;
    LoginPlatform _loginPlatfrom = LoginPlatform::Guest;
    bool _clearAccount = true;
    // The signed-in player who connects a social-network or Apple login to the account (the stage
    // entered with "connectfb" or "connectapple"), until the account creation has answered; 0
    // otherwise.
    int32_t connectingSsid_ = 0;
    // Start-up progress, 0 to 100.
    int32_t Progress = 0;
    static inline bool IsLocalPathFlag = false;

    static Common::Data::LoginData& UserLoginData();
    static std::string StoragePath() { return Config::StoragePath(); }
    engine::GameObject* CreateBtn() const { return CreateBtn_Android.Get(); }

    static void SetServer(ServerType type);

    // The bar's clock during the serial load, 0.02 s a unit of game time. The time a share's last
    // frame covered beyond its units counts toward the next share, so the bar takes its 0.02 s a
    // unit over the whole load and not a whole frame for every share of a unit or two.
    class ProgressClock {
    public:
        static constexpr float UnitSeconds = 0.02f;
        void Begin(int32_t units) { units_ = units; }
        void Advance(float seconds) { elapsed_ += seconds; }
        // The units of the share that its time covers so far, at most all of them.
        int32_t Covered() const {
            return std::min(units_, static_cast<int32_t>((elapsed_ + UnitSeconds / 1000) / UnitSeconds));
        }
        // What the share did not need stays for the next one.
        void End() {
            elapsed_ = std::max(0.0f, elapsed_ - static_cast<float>(units_) * UnitSeconds);
            units_ = 0;
        }

    private:
        float elapsed_ = 0;
        int32_t units_ = 0;
    };

    // The serial start-up load: its step count, the share of the bar before each step.
    int32_t LoadStepCount() const { return loadStepCount_; }
    int32_t LoadSingleAddValue() const { return singleAddValue_; }

    // ---- service setting, version gate and the account step ----
    void LoadServiceSetting();
    void OnVersionCheckComplete();
    void OnClickUpdate();
    // Restores the stored account and starts StartLoadInitData; true when one was stored.
    bool InitialAccount();
    engine::Coroutine StartLoadInitData();
    void CheckLoginStatus();
    engine::Coroutine LoadLoginMessage(std::shared_ptr<LoadRequest> request);
    void CompleteLoadMessage(const std::string& text);
    void FailLoad();
    void FinishInitData(bool hasAccount);
    void ReadyToCreateAccount();
    engine::Coroutine SetLoginTheme();
    void CheckClearCache();
    void CleanCache();
    void OnClearAccount();

    // ---- developer server list and test users (their buttons stay hidden) ----
    void InitializeServerList();
    void OnClickChoseSever();
    void OnClickCancelChoseSever();
    void OnClickServer(LoginServerBtn* btn);
    void OnInternal(bool on);
    void OnOut(bool on);
    void OnSubmit(bool on);
    void OnShowTestUserPanel();
    void OnHideTestUserPanel();

    // ---- login methods and account creation ----
    void GuestCreate();
    void OnFBLogin();
    void OnAppleLogin();
    void OnClickRulesOK();
    void OnClickRulesCancel();
    void OnClickTabAnyWhere();
    engine::Coroutine CheckRules(LoginPlatform platform);
    void RunCreateProcess(LoginPlatform platform);
    void OnAppleLoginResult(const engine::sdk::AppleSignInResult& result);
    void OnLoginSuccessful(bool success);
    void UpdateFacebookName(const engine::sdk::SocialResult& result);
    void CreateFBAccount();
    // Says what connecting a login did to the account: `bound` to the player's own, or signed in
    // to the login's own player.
    static void TellConnected(LoginPlatform platform, bool bound);
    void OnFBInitComplete();
    engine::Coroutine OnCreateAccount(LoginPlatform platform, std::string fbToken, std::string appleToken);
    engine::Coroutine RunLoginProcess();
    engine::Coroutine OnLogin();
    engine::Coroutine OnLoginResult(int32_t ssid, std::string jwt, std::string fbToken);
    void SetDay();
    static std::string LoginDay();
    static void SetLoginDay(const std::string& day);
    static std::string GetAdvertisingId();
    static void SetFaceBookLiveToken(const std::string& token);
    static void SetProfilePic(const engine::sdk::SocialResult& result);
    void OnLoginFBResult(bool success);
    static engine::Coroutine RequestLongLivedToken();

    // ---- tables and the serial start-up load ----
    engine::Coroutine LoadSettings();
    void AfterTableLoaded();
    engine::Coroutine StartLoadGameData();
    engine::Coroutine OnLoadProgress(int32_t length, std::string LoadingContent);
    std::string GetLoadingMsg() const;
    void LoadInitDataFail();

    // The share of the bar before each of `stepCount` steps: 99 / stepCount, rounded down.
    static int32_t SingleAddValue(size_t stepCount);
    // System string of the loading text for a progress value.
    static int32_t LoadingMsgId(int32_t progress);

    struct StoredLogin {
        std::string account;
        std::string password;
        LoginPlatform platform = LoginPlatform::Guest;
    };
    // The stored account: "Account" and "Platform" in the preferences, and all three in the
    // platform's protected storage, which holds the only copy of the password.
    static void StoreAccount(const std::string& account, const std::string& password, LoginPlatform platform);
    // The protected entry; else what older builds left (the name in the preferences, the password
    // alone in the protected store or in a plain preference), moved into the entry. Nullopt when
    // no password is stored.
    static std::optional<StoredLogin> StoredAccount();
    static void ForgetAccount();

    LoginController() = default;
    LoginController(const LoginController&) = default;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Starts a routine that stops when this stage does (or when a failed load stops it).
    void StartBound(engine::Coroutine routine);
    void BindButtons();
    void ShowUpdateDialog(const std::string& address);
    static void BindDataLayer();
    static void ApplyServicePaths();
    void InitialTestUser();

    int32_t loadStepCount_ = 0;
    int32_t loadStepIndex_ = 0;
    int32_t singleAddValue_ = 0;
    ProgressClock progressClock_;
    bool loadFailed_ = false;
};
