/*
 * Starts developer actions and hands each one to the app's own managers, keeping little state of
 * its own. The ping, the pop-ups and the scanner run as coroutines. The logout and the camera
 * request finish later, through a callback. The permission event is shared and outlives the panel,
 * so the handler added for the camera is taken off again both after an answer and when the panel
 * is destroyed.
 */
#include "tools/dev/DeBugPanel.h"

#include "app/CSMessage.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/PopFlowManager.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/AdMediationTestSuite.h"
#include "lobby/social/AdManager.h"
#include "lobby/social/QRcodePanel.h"
#include "net/transport/NetManager.h"

#include <memory>

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

constexpr const char* kDeBugPanelLog = "DeBugPanel";
constexpr int32_t kCameraDeniedMessage = 610;

}  // namespace

void DeBugPanel::CheckPingBtn() { CoroutineV2::StartCoroutine(CheckPing()); }

// The measured time sits in a shared float of which the callback holds its own reference, so an
// answer that comes after the coroutine has ended still writes to live memory.
engine::Coroutine DeBugPanel::CheckPing() {
    auto pingTime = std::make_shared<float>(0.0f);
    co_yield CoroutineV2::StartCoroutine(
        Engine::Net::NetManager::CheckPing([pingTime](float time) { *pingTime = time; }));
}

void DeBugPanel::ShowPopText(const std::string& msg) { CSMessage::createPopMsg(msg); }

void DeBugPanel::LevelMax() {
    if (!GameDatasManager::Contains<Common::Data::UserData>()) return;
    GameDatasManager::Get<Common::Data::UserData>().SetLevel(Common::Data::CSGameConfig::LimitMaxLevel);
}

void DeBugPanel::ForceLogout() {
    // The dialog may outlive the panel; a press then does nothing.
    CSMessage::LogoutForceMsg("Force Log Out Test", engine::WeakBind(this, &DeBugPanel::LogoutForceMsgCallBack));
}

// During a game the login page is not opened directly: GoToLoginPage travels as the argument of
// the Home event. It is static, so the function carries no pointer to this panel. Outside a game
// it is called at once.
void DeBugPanel::LogoutForceMsgCallBack() {
    if (LobbyController::LobbyMode == LobbyController::LobbyType::GAME) {
        if (auto* lobby = EventManager::LobbyEvent()) {
            // Runs once the game has gone, when this panel may have gone with it.
            std::function<void()> goToLogin = &DeBugPanel::GoToLoginPage;
            lobby->DispatchCallback(LobbyUpdate::Home, engine::ObjectArray{engine::Any(goToLogin)});
        }
        return;
    }
    GoToLoginPage();
}

void DeBugPanel::GoToLoginPage() {
    if (MainControl* root = MainControl::Instance()) root->OnBackToLogin(false);
}

// Collects the ids of the rows whose display type is 1 or 2 and whose panel type is 1: a row with
// 2 and 1 is kept, one with 3 and 1 is skipped. Missing settings give an empty list.
void DeBugPanel::OnShowAllPackage() {
    std::vector<int32_t> packages;
    if (const auto& adverts = CSSettingsV3::Adv(); adverts && adverts->AdvList())
        for (const auto& row : adverts->AdvList()->Rows())
            if ((row->AdDisplayType == 1 || row->AdDisplayType == 2) && row->PanelType == 1)
                packages.push_back(row->Id);
    // Stored before the manager is looked up, so AllPackageList is renewed even when there is no
    // manager to show the pop-ups.
    SetAllPackageList(std::move(packages));
    PopFlowManager* pops = PopFlowManager::Instance();
    if (!pops) return;
    CoroutineV2::Single(
        pops->InitPopPanel(PopFlowManager::ToPopDataList(allPackageList_, AdvType::Panel), PopType::Deal))
        ->Start(pops);
}

void DeBugPanel::OnRewardVideoTest() {
    AdSystem::AdManager::Instance()->StartAdMobRewardVideo(std::make_shared<RewardVideo>(nullptr, nullptr));
}

void DeBugPanel::OnMediationTest() { engine::sdk::AdMediationTestSuite::Show(); }

void DeBugPanel::OnOpenQrScanner() {
    // The handler is added before the request goes out, so that even an immediate answer finds it.
    // The Contains check keeps a second press from adding it twice, when one answer would open two
    // scanners.
    const auto handler = engine::RuntimePermissions::Handler::Bind(this, &DeBugPanel::PermissionsRequestCompleted);
    if (!engine::RuntimePermissions::requestCompleted().Contains(handler))
        engine::RuntimePermissions::requestCompleted().Add(handler);
    engine::RuntimePermissions::Request({engine::RuntimePermissions::Camera});
}

void DeBugPanel::PermissionsRequestCompleted(const engine::RuntimePermissions::Result& result) {
    using State = engine::RuntimePermissions::State;
    State state = State::Granted;
    for (const auto& [permission, permissionState] : result.permissions)
        if (permission == engine::RuntimePermissions::Camera) {
            state = permissionState;
            break;
        }
    const std::string stateName(engine::RuntimePermissionStateName(state));
    if (state != State::Granted) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(kCameraDeniedMessage));
        engine::Log::Info(kDeBugPanelLog, "獲取權限失敗:" + stateName);
    } else {
        CoroutineV2::Single(QRcodePanel::AddObject())->Start(this);
        engine::Log::Info(kDeBugPanelLog, "獲取權限成功:" + stateName);
    }
    // One answer per subscription.
    Unsubscribe();
}

// _flag marks a wait in progress, and a second run ends at once instead of starting its own. Runs
// begun at 0 s and at 4 s therefore clear the counter once, at 10 s.
engine::Coroutine DeBugPanel::ResetCount() {
    if (_flag) co_return;
    _flag = true;
    co_yield engine::WaitForSeconds(10);
    _unLockDebugMode = 0;
    _flag = false;
}

engine::Coroutine DeBugPanel::AddObject(engine::GameObject*) { co_return; }

void DeBugPanel::OnDestroy() { Unsubscribe(); }

// Whoever subscribed the handler, it goes with the panel.
void DeBugPanel::Unsubscribe() {
    // The handler is bound anew here, so removal relies on two bindings of the same object and
    // method comparing equal.
    engine::RuntimePermissions::requestCompleted().Remove(
        engine::RuntimePermissions::Handler::Bind(this, &DeBugPanel::PermissionsRequestCompleted));
}

ENGINE_TYPE(DeBugPanel, "DeBugPanel") {
    type.Base<engine::Behaviour>()
        .Field("_flag", &DeBugPanel::_flag)
        .Field("_unLockDebugMode", &DeBugPanel::_unLockDebugMode)
        .Method("CheckPingBtn", &DeBugPanel::CheckPingBtn)
        .Method("LevelMax", &DeBugPanel::LevelMax)
        .Method("ForceLogout", &DeBugPanel::ForceLogout)
        .Method("OnShowAllPackage", &DeBugPanel::OnShowAllPackage)
        .Method("OnOpenPanel", &DeBugPanel::OnOpenPanel);
}
