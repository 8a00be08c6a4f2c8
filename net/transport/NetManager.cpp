/*
 * Gathers requests into a shared batch and hands it to the control chosen by Initialize. The first
 * SendRoutine to find no batch creates one and starts DelaySend, and later calls join it until
 * DelaySend detaches it at a frame's end, once the control is ready. Each SendRoutine sleeps on
 * its own wait, which ends when the exchange answers or releases it. Logins bypass the shared
 * batch and travel alone.
 */
#include "net/transport/NetManager.h"

#include "core/DebugEx.h"
#include "core/routine/CoroutineV2.h"
#include "engine/device/Application.h"
#include "engine/device/Ping.h"
#include "engine/runtime/Settings.h"
#include "net/transport/NetControlV2.h"
#include "net/transport/NetDebugControl.h"

namespace Engine::Net {

namespace {

struct State {
    std::shared_ptr<RequestBuf> requestQueue;
    std::shared_ptr<NetBaseControl> netControl;
    NetMode currentNetMode = NetMode::Debug;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// Replaces the control but leaves a pending batch in place; that batch goes out through the new
// control.
void NetManager::Initialize(const std::string& path, NetMode netMode, NetBaseControl::NetFailDelegate onNetFail) {
    S().currentNetMode = netMode;
    switch (netMode) {
        case NetMode::Version: S().netControl = std::make_shared<NetControlV2>(path, std::move(onNetFail)); break;
        case NetMode::Debug: S().netControl = std::make_shared<NetDebugControl>(path); break;
    }
}

engine::CoroutineHandle NetManager::Send(std::shared_ptr<INetRequest> request) {
    return CoroutineV2::StartCoroutine(SendRoutine(std::move(request), true));
}

engine::CoroutineHandle NetManager::SendNoMask(std::shared_ptr<INetRequest> request) {
    return CoroutineV2::StartCoroutine(SendRoutine(std::move(request), false));
}

engine::CoroutineHandle NetManager::SendLogin(std::shared_ptr<INetRequest> request) {
    // Checked before the coroutine starts, so the exception reaches the caller directly.
    if (!S().netControl) throw Json::NotSupportedError("NetManager have to Initialize!");
    return CoroutineV2::StartCoroutine(LoginRoutine(S().netControl, std::move(request)));
}

void NetManager::OnLoginSuccess(const std::string& ssid, const std::string& session, const std::string& requestKey) {
    if (!S().netControl) throw Json::NotSupportedError("NetManager have to Initialize!");
    S().netControl->OnLoginSuccess(ssid, session, requestKey);
}

void NetManager::Logout(bool) {
    if (IsConnectToServer()) S().netControl->Close();
}

// The order matters: the null test on the control guards the IsConnect call after it.
bool NetManager::IsConnectToServer() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable && S().netControl &&
           S().netControl->IsConnect();
}

void NetManager::OpenMask(bool flag) {
    if (flag && OnOpenMask) OnOpenMask();
}

void NetManager::CloseMask(bool flag) {
    if (flag && OnCloseMask) OnCloseMask();
}

NetMode NetManager::CurrentNetMode() { return S().currentNetMode; }

std::shared_ptr<NetBaseControl> NetManager::Control() { return S().netControl; }

void NetManager::Reset() {
    // Waiters are released before the state is dropped, so their routines are not left waiting on
    // a discarded batch.
    if (S().requestQueue) S().requestQueue->ReleaseAll();
    S() = State{};
    OnOpenMask = nullptr;
    OnCloseMask = nullptr;
}

engine::Coroutine NetManager::SendRoutine(std::shared_ptr<INetRequest> request, bool showMask) {
    if (!IsConnectToServer()) {
        DebugEx::LogWarning("Disconnect before Send");
        co_return;
    }
    if (!S().requestQueue) {
        S().requestQueue = std::make_shared<RequestBuf>();
        // DelaySend yields to the end of the frame before taking the batch, which leaves time for
        // this request to be added below.
        CoroutineV2::StartCoroutine(DelaySend());
    }
    const int32_t rid = request->GetRequestId();
    // The id is the key that matches replies to waits, so if 7 is already pending, a second
    // request 7 is not queued and its routine ends unanswered.
    if (S().requestQueue->queue.ContainsKey(rid)) {
        DebugEx::LogWarning("SendQueue contain equal RID[", rid, "]");
        co_return;
    }
    // The mask hooks run per request, not per batch: two masked sends in one frame open twice and
    // later close twice.
    OpenMask(showMask);
    auto wait = std::make_shared<WaitForRequest>(std::move(request));
    S().requestQueue->queue.Add(rid, wait);
    co_yield CoroutineV2::StartCoroutine(wait);
    CloseMask(showMask);
}

engine::Coroutine NetManager::DelaySend() {
    co_yield engine::WaitForEndOfFrame();
    // The control that sends is the one present when the batch leaves.
    while (S().netControl && !S().netControl->IsReadyToSend()) co_yield engine::WaitForEndOfFrame();
    // Detached before sending, so requests made during the exchange start a new batch with its own
    // DelaySend instead of joining one already serialised.
    std::shared_ptr<RequestBuf> buffer = std::move(S().requestQueue);
    S().requestQueue = nullptr;
    // Reset may have removed the batch while this routine was waiting.
    if (!buffer) co_return;
    std::shared_ptr<NetBaseControl> control = S().netControl;
    if (!control) {
        buffer->ReleaseAll();
        co_return;
    }
    co_yield control->SendGameRequests(buffer);
    DebugEx::Log("RequestBuf Complete!!");
}

engine::Coroutine NetManager::LoginRoutine(std::shared_ptr<NetBaseControl> control,
                                           std::shared_ptr<INetRequest> request) {
    if (IsConnectToServer()) {
        DebugEx::LogWarning("SendLogin is Connect");
        co_return;
    }
    if (!control->IsReadyToSend()) co_return;
    OpenMask(true);
    auto buffer = std::make_shared<RequestBuf>();
    const int32_t rid = request->GetRequestId();
    auto wait = std::make_shared<WaitForRequest>(std::move(request));
    buffer->queue.Add(rid, wait);
    // Started alongside rather than awaited: the mask closes when the request's wait ends, not
    // when the exchange routine does.
    CoroutineV2::StartCoroutine(control->SendLoginRequests(buffer));
    co_yield CoroutineV2::StartCoroutine(wait);
    CloseMask(true);
}

engine::Coroutine NetManager::CheckPing(std::function<void(float)> result) {
    // An unbound hook counts as not production, which selects "PingAddressTest".
    const bool production = IsProductionServer && IsProductionServer();
    const std::string address =
        engine::Settings::Value<std::string>("lobby", production ? "PingAddressPro" : "PingAddressTest", "");
    // Polled from the frame itself: a waiter holding the ping would be one more owner to get right
    // across the routine's suspension.
    engine::Ping ping(address);
    while (!ping.isDone()) co_yield nullptr;
    // The time is read out before the ping is destroyed.
    const float time = static_cast<float>(ping.time());
    ping.DestroyPing();
    if (result) result(time);
}

}  // namespace Engine::Net
