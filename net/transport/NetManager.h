#pragma once

#include "engine/loop/Coroutine.h"
#include "net/transport/NetBaseControl.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Net {

enum class NetMode { Debug = 0, Version = 1 };

// The front of the batched request-id transport: requests sent during one frame travel in one POST.
// Without Initialize (the live app) nothing is ever sent.
class NetManager {
public:
    static void Initialize(const std::string& path, NetMode netMode, NetBaseControl::NetFailDelegate onNetFail);
    // The returned handle ends when the request was answered or released (empty when the send
    // ended at once); the caller then reads the request.
    static engine::CoroutineHandle Send(std::shared_ptr<INetRequest> request);
    static engine::CoroutineHandle SendNoMask(std::shared_ptr<INetRequest> request);
    // Throws Json::NotSupportedError "NetManager have to Initialize!" without a control.
    static engine::CoroutineHandle SendLogin(std::shared_ptr<INetRequest> request);
    static void OnLoginSuccess(const std::string& ssid, const std::string& session, const std::string& requestKey);
    static void Logout(bool isActive);
    static bool IsConnectToServer();
    static void OpenMask(bool flag);
    static void CloseMask(bool flag);
    static engine::Coroutine DelaySend();
    // Pings the lobby server's host, "PingAddressPro" of settings/lobby.json when
    // IsProductionServer says so and "PingAddressTest" otherwise, waits until the ping is done and
    // calls `result` with its time in milliseconds (-1 without an answer).
    static engine::Coroutine CheckPing(std::function<void(float)> result);
    // Whether the app runs against the production servers; the app binds it at start-up.
    static inline std::function<bool()> IsProductionServer;

    static NetMode CurrentNetMode();
    static std::shared_ptr<NetBaseControl> Control();
    // Forgets the control, the pending batch and the hooks (start of a test).
    static void Reset();

    static inline std::function<void()> OnOpenMask;
    static inline std::function<void()> OnCloseMask;

private:
    static engine::Coroutine SendRoutine(std::shared_ptr<INetRequest> request, bool showMask);
    static engine::Coroutine LoginRoutine(std::shared_ptr<NetBaseControl> control,
                                          std::shared_ptr<INetRequest> request);
};

}  // namespace Engine::Net
