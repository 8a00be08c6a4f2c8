/*
 * Runs a full-screen advert from its table row to its teardown. Init reads the row, shows the
 * panel and starts a second routine, which loads the content bundle and wires the content's
 * buttons back to this panel. If the advert shows its end time, a countdown raises a lobby event
 * every second for the content's label and closes the panel when it runs out. The close button, a
 * failed load and the expiry all meet in OnClose, and its closed_ flag is also what the loading
 * routine checks after its wait.
 */
#include "app/lobby/AdvPanel.h"

#include "app/CSMessage.h"
#include "app/GameCommonManager.h"
#include "app/lobby/AdvPanelRows.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/ITimer.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "ui/core/PanelManager.h"
#include "ui/widgets/GameObjectExtension.h"

#include <cctype>
#include <cmath>

using AdvPanelRows::AdvId;
using AdvPanelRows::AdvRow;
using Common::Audio::AudioID;
using Common::Audio::CSAudio;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Molvek::Timer::Core::TimerCallback;

namespace {

// Bundle names are lower case in the path, as in AdvIconResource::BundleName; an empty cell gives
// an empty name.
std::string BundleNameOf(const Common::Settings::TablesV3::AdvTableAdvListTableRow& row) {
    std::string name = row.BundleName.StringValue().value_or("");
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

engine::Coroutine AdvPanel::Init(::PopType popType, engine::ObjectArray objs) {
    PopType = popType;
    // Stays hidden until the row is known, so an advert without a row closes without having been
    // shown.
    Hide();
    _advIndex = AdvId(objs);
    const auto* row = AdvRow(_advIndex);
    if (!row) {
        engine::Log::Error("AdvPanel", "[AdvPanel]:No advert row " + std::to_string(_advIndex));
        OnClose();
        co_return;
    }
    // The position in this list is the button index that the content reports to OnClickButton.
    _clickIdList = row->ClickList.ToIntArray();
    // Panel type 1 sells packages; any other number is treated as an image advert.
    _contentType = row->PanelType == 1 ? ContentType::PackageAdv : ContentType::ImgAdv;
    // The loading view stands in for the container until OnLoadAdvImage swaps the two.
    LobbyViewSupport::SetActive(OnLoadingPanel, true);
    LobbyViewSupport::SetActive(Container, false);
    // Known before the content loads: a cached bundle may start the countdown within this call.
    expiryTimes_ = row->EndTimeStamp - static_cast<int32_t>(std::floor(TimerEx::Add(0)));
    // Shown first: a hidden panel can run no routine.
    Show();
    LoadAdvImageCoroutine = StartCoroutine(OnLoadAdvImage());
    if (_contentType == ContentType::PackageAdv) {
        CSAudio::Play(AudioID::OPEN_SHOP_PANEL);
        sendEvent();
    } else {
        CSAudio::Play(AudioID::OPEN_ADV_PANEL);
    }
    GameCommonManager::Instance()->OnLobbySuspend(SuspendKey);
}

engine::Coroutine AdvPanel::OnLoadAdvImage() {
    const auto* row = AdvRow(_advIndex);
    if (!row) co_return;
    const std::string path = "advcontent/" + BundleNameOf(*row) + "/" + LobbyViewSupport::LanguagePath();
    request =
        std::make_shared<GameObjectAssetBundleRequest>(PathSetting::Web(), path, LobbyViewSupport::LanguageName());
    request->IsShowMask = false;
    // Bound weakly, since the request may report a failure after the panel is gone.
    request->LoadFail = engine::WeakBind(this, &AdvPanel::OnClose);
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
    // The panel may have closed during the wait. OnClose has then emptied the container and
    // dropped the request, so content added now would not be cleaned up.
    if (closed_) co_return;
    // A null passes down these three steps, so the single check below covers a missing asset, a
    // failed copy and a copy without the component.
    std::shared_ptr<engine::GameObject> content = request ? request->GetGameObject() : nullptr;
    engine::GameObject* made = content ? GameObjectExtension::ExAddChild(Container.Get(), content.get()) : nullptr;
    AdvPanelContent* component = made ? made->GetComponent<AdvPanelContent>() : nullptr;
    if (!component) {
        engine::Log::Error("AdvPanel", "[AdvPanel]:No advert content in " + path);
        OnClose();
        co_return;
    }
    Content = component;
    // Must come before OnCountDown: it subscribes the content to the countdown event and hides the
    // label that the first tick shows again.
    component->Init(_advIndex, engine::WeakBind(this, &AdvPanel::OnClickButton),
                    engine::WeakBind(this, &AdvPanel::OnClose), PopType);
    if (row->ShowEndsTime) OnCountDown();
    engine::Log::Info("AdvPanel", "[AdvPanel]:Load Content -> " + path);
    LobbyViewSupport::SetActive(OnLoadingPanel, false);
    LobbyViewSupport::SetActive(Container, true);
}

void AdvPanel::sendEvent() const {
    const LobbyPanelHooks& hooks = LobbyPanelHooks::Instance();
    // Nothing is sent without a hook, or while the pop flow is running.
    if (!hooks.sendAttribution || (hooks.popFlowIsProcess && hooks.popFlowIsProcess())) return;
    // Attribution is best effort: nothing of the panel depends on it.
    engine::Contain([&] {
        const auto* row = AdvRow(_advIndex);
        // The user data may not be registered yet; the credit is then sent as 0.
        const int64_t credit = GameDatasManager::Contains<Common::Data::UserData>()
                                   ? GameDatasManager::Get<Common::Data::UserData>().Credit
                                   : 0;
        hooks.sendAttribution("af_viewpackage", {{"PackageKey", row ? row->BundleName.StringValue().value_or("") : ""},
                                                 {"PlayerCredit", std::to_string(credit)}});
    });
}

void AdvPanel::OnClickButton(int32_t idx) {
    // Without click ids the buttons do nothing at all, not even close the panel.
    if (_clickIdList.empty()) return;
    const auto* row = AdvRow(_advIndex);
    // Comes before the index check, so an advert set to close does so even when the button has no
    // click id.
    if (row && row->IsClosePanel) OnClose();
    // A content button whose index the advert's click list lacks opens nothing.
    if (idx < 0 || static_cast<size_t>(idx) >= _clickIdList.size()) {
        engine::Log::Error("AdvPanel", "[AdvPanel]:Button " + std::to_string(idx) + " has no click id in advert " +
                                           std::to_string(_advIndex));
        return;
    }
    // With the list {12, 7}, button 1 gives id 7.
    const int32_t clickId = _clickIdList[static_cast<size_t>(idx)];
    // The content type decides how the id is read: as a shop package or as an advert target. Both
    // routines start through CoroutineV2 and not on this panel, which may just have been closed.
    if (_contentType == ContentType::PackageAdv)
        CoroutineV2::StartCoroutine(PanelManager::Instance().BuyPackage(clickId));
    else
        CoroutineV2::StartCoroutine(PanelManager::Instance().OpenAdvSystem(clickId, ::PopType::None));
}

void AdvPanel::OnCountDown() {
    // Drops any earlier timer first, so a repeated call cannot leave two countdowns running.
    StopTimer();
    // Init subtracts the whole seconds of the clock from the end stamp: an end of 1000 at 940.7
    // leaves 1000 - 940 = 60. Below zero the advert is already over; exactly 0 still starts a
    // timer.
    if (expiryTimes_ < 0) {
        OnClose();
        return;
    }
    _timer = TimerEx::Countdown(this, static_cast<float>(expiryTimes_))
                 ->On1Second(TimerCallback(engine::WeakBind(this, &AdvPanel::OnAdvCountDown)))
                 ->OnCompleted(TimerCallback(engine::WeakBind(this, &AdvPanel::OnCountDownComplete)));
    _timer->Start(0);
}

void AdvPanel::OnAdvCountDown(float time) {
    // The remaining seconds travel as a float in element 0, the type and place
    // AdvPanelContent::OnAdvCountDown reads. Changing either here would stop the label from
    // updating.
    EventManager::RaiseLobby(LobbyUpdate::OnAdvCountDown, engine::ObjectArray{engine::Any(time)});
}

void AdvPanel::OnCountDownComplete(float) {
    StopTimer();
    OnClose();
}

void AdvPanel::StopTimer() {
    // May be called with no timer set. The handle is cleared after removal, so a second call, as
    // when OnCountDownComplete goes on to OnClose, does not remove it twice.
    if (_timer) {
        _timer->Remove();
        _timer.reset();
    }
    TimerEx::RemoveTimer(this);
}

void AdvPanel::OnLoadClose() {
    // OnClose does not stop the loading routine itself; it relies on the closed_ check there. This
    // way out stops the routine first.
    if (LoadAdvImageCoroutine) StopCoroutine(LoadAdvImageCoroutine);
    OnClose();
}

void AdvPanel::OnClose() {
    if (closed_) return;
    // Set before the teardown, so a further call to OnClose made during it returns at once.
    closed_ = true;
    if (Container) {
        engine::Transform* parent = Container->transform();
        // Goes from the last child to the first, so the indices still to visit stay valid if a
        // destroyed child leaves the list.
        for (int32_t i = parent->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(parent->GetChild(i)->gameObject());
    }
    // The content made from the bundle is destroyed above, before the bundle is released.
    if (request) request->UnloadAssetBundle();
    request.reset();
    PanelBase::OnClose();
    StopTimer();
    // The key must match the one Init suspends with.
    GameCommonManager::Instance()->OnLobbyUnSuspend(SuspendKey);
}

ENGINE_TYPE(AdvPanel, "AdvPanel") {
    type.Base<PanelBase>()
        .Field("Container", &AdvPanel::Container)
        .Field("OnLoadingPanel", &AdvPanel::OnLoadingPanel)
        .Method("OnLoadClose", &AdvPanel::OnLoadClose)
        .Method("OnClose", &AdvPanel::OnClose);
}
