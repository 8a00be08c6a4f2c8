#pragma once

#include "app/Config.h"
#include "app/LoadMaskObj.h"
#include "app/LoadProgressObj.h"
#include "app/LoadingPage.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/present/LogConsole.h"
#include "engine/reflect/Delegate.h"
#include "engine/ui/Image.h"
#include "net/transport/NetBaseControl.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IEnumeratorV2;
namespace Molvek::Timer::Core {
class ITimer;
}

// The persistent app root: start-up order, input masks, loading page, token refresh and the one
// decision every failed lobby reply ends in.
class MainControl : public engine::Behaviour {
public:
    enum class MaskType { Empty = 0, DelayLoading = 1, Loading = 2, ResourceLoading = 3 };

    static constexpr int32_t ShowCancelButtonTimeout = 5;
    static constexpr float refreshTokenInterval = 480.0f;

    static MainControl* Instance();
    // The object tagged "MainCanvas" in the root's template; panels and effects hang below it.
    static engine::GameObject* NowCanvas();

    engine::Ref<engine::GameObject> SystemMsgLayer;
    engine::Ref<LoadingPage> FullLoadingMask;
    engine::Ref<engine::GameObject> FpsObj;
    // The loading page's art: the lobby theme's when it has some, else these defaults.
    engine::Ref<engine::Image> BgImg, LogoImg;
    std::shared_ptr<engine::Sprite> NormalBg, NormalLogo;
    engine::Ref<engine::GameObject> CancelDownload_Button;
    // The login stage's server type; read only by the older request-id transport.
    ::ServerType ServerType = ::ServerType::None;
    void SetServerType(::ServerType type) { ServerType = type; }

    // Counted: each show adds a holder, each hide removes one, a forced hide drops them all.
    // Types without a mask object only hide the cancel-download button.
    void SetMask(MaskType type, bool isShow, bool isForceHide);
    bool IsMaskShown(MaskType type) const;
    int32_t MaskCount(MaskType type) const;
    // The percentage and the cancel button appear once a load has taken 5 seconds.
    void SetMaskProgress(int32_t progress, int32_t nowSec);
    LoadProgressObj* LoadProgress() const { return loadProgressObj.Get(); }
    // Abandons the panel being loaded, which also hides the resource-loading mask.
    void OnClickCancelDownload();

    // The full loading page; `gameId` is read only for a game load.
    engine::Coroutine EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType type, int32_t gameId = 0);
    engine::Coroutine EnumeratorHideLoadingPage(float waitingSec);
    void SetLoadingTipsContent(const std::string& content);
    void SetLoadingPageProgress(int32_t progress);
    // Shows `content`, then the progress 0 to 99, one value a frame.
    engine::Coroutine OnLoadProgress(std::string content);
    void ShowNetErrorMsg(const std::string& error);
    // The older request-id transport's failure hook: a pop text with system string 33.
    static engine::Coroutine OnNetFail(std::shared_ptr<Engine::Net::NetBaseControl::NetFailResult> result);
    // A resource download that failed for good: an OK dialog inside a game, else the forced logout.
    void OnResourceFail();

    void StartRefreshJWT();
    void StopRefreshJWT();
    bool IsDoRefreshJWT = false;
    bool IsDoForceLogout = false;
    bool IsRefreshRunning() const;

    // Every non-success lobby status ends in the forced-logout dialog "{string}\n({code})", but a
    // request the web service dropped at its reset, which belongs to a session already ended.
    void CommonResponseError(int32_t statuscode, const std::string& statusMsg = "");
    void ForceLogout(const std::string& msg);
    void LogoutForceMsgCallBack();
    void GoToLoginPage() { OnBackToLogin(false); }
    void OnBackToLogin(bool isClear);
    static void RemoveWebServiceEvent();
    static void ResetCSData();

    // The requests that fill the player's data after login, and that the lobby repeats later.
    // Each posts once, stores its reply on success, and otherwise shows the status through
    // CommonResponseError and then runs onFail (when given).
    // The thirteen start-up requests in their order, none started.
    std::vector<engine::Coroutine> LoadGameDatas(std::function<void()> onFail);
    static engine::Coroutine GetGameSettingsData(std::function<void()> onFail);
    // Ends at once while another server-time request is in flight.
    static engine::Coroutine GetServerTime(std::function<void()> onFail);
    // Sends the avatar picked while offline; fails silently, keeping it for the next start-up.
    static engine::Coroutine UpdateAvatarIdToServer();
    static engine::Coroutine GetUserData(std::function<void()> onFail);
    static engine::Coroutine GetAccountInfo(std::function<void()> onFail);
    // onFail runs only for the start-up call.
    static engine::Coroutine GetMailStatus(bool isInit, std::function<void()> onFail);
    static engine::Coroutine GetAvatorList(std::function<void()> onFail);
    // Waits while a slot spin request is in flight; outside the start-up a waiting reward opens
    // the level-up panel.
    static engine::Coroutine CheckLvUpRewardsStatus(bool isInit, std::function<void()> onFail);
    static engine::Coroutine GetBuildingInfo() { co_return; }
    static engine::Coroutine UpdateTempQuestsStatus() { co_return; }

    // The report command of the in-app log console: sends its selected line with the player's
    // nickname and id (empty before login) and logs how it went; without a selection it only warns.
    static engine::Coroutine SendBug();
    struct BugReportOutcome {
        std::string error;  // empty once stored
        int32_t id = 0;     // the report's id at the service
    };
    // The console the command reads, when the run has one.
    static inline engine::LogConsole* logConsole = nullptr;
    // The uploader (the social glue's bug report), which fills the outcome before it ends.
    static inline std::function<engine::Coroutine(
        std::string name, std::string id, engine::LogConsole::Line selected, std::vector<engine::LogConsole::Line> logs,
        engine::LogConsole* console, std::shared_ptr<BugReportOutcome> outcome)>
        bugReport;

    // Upgrades a social-network player's token to a long-lived one, then runs `callback` once;
    // does nothing for other platforms. A failed sign-in shows system string 15.
    void GetFacebookLongToken(std::function<void()> callback);
    void OnLoginFBResult(bool isSuccess);
    void AfterLongTokenCallback();

    // The server-time refresh: at once when the lobby server is reachable, else in 60 seconds.
    void GetServerTimeRequest(float ignored = 0);
    void ClearServerTimer();
    bool SetTimerOnProcess = false;
    std::shared_ptr<Molvek::Timer::Core::ITimer> ServerTimer;
    std::function<void()> longTokenCallback;

    MainControl() = default;
    // A copy keeps the scene references of its template, not its running state.
    MainControl(const MainControl& other)
        : Behaviour(other),
          SystemMsgLayer(other.SystemMsgLayer),
          FullLoadingMask(other.FullLoadingMask),
          FpsObj(other.FpsObj),
          BgImg(other.BgImg),
          LogoImg(other.LogoImg),
          NormalBg(other.NormalBg),
          NormalLogo(other.NormalLogo),
          CancelDownload_Button(other.CancelDownload_Button) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAppPause();
    // Back from the background the token may have lapsed and the clock moved on: refresh both at once.
    void OnAppRestore();
    // A touch released on the world shows the click spark there.
    void OnWorldMouseClicked(engine::Vector3 worldPos);
    void Initial();
    void BindMasks();
    engine::Coroutine RefreshJWT();
    static engine::Coroutine BackToLogin(bool isClear);

    // Only these two types have mask objects.
    std::map<MaskType, engine::Ref<LoadMaskObj>> dicMask;
    engine::Ref<LoadProgressObj> loadProgressObj;
    std::shared_ptr<IEnumeratorV2> RefreshJWTEnumerator;
    engine::Delegate<void()> appPause_;
    engine::Delegate<void()> appRestore_;
    engine::Delegate<void(engine::Vector3)> worldClicked_;
    // Times the full loading page was shown; a delayed hide leaves a page shown after it began.
    int32_t loadingPageShows_ = 0;
};
