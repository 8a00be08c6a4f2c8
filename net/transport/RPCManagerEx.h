#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"
#include "net/json/Json.h"

#include <functional>
#include <string>

namespace MVRPC {
class RPCComponent;
}

namespace Assets::Common::Scripts::RPC {

enum class RPCSendProtocol { login = 0, alliance = 1 };

// The static facade over the RPC channel's events; Connect only subscribes, once per channel
// instance (a channel made again after its object was destroyed is subscribed again).
class RPCManagerEx {
public:
    static bool IsConnected();
    static void Connect();
    static void Disconnect(bool reconnect);

    static inline std::function<void()> OnConnectStatusChanged;
    static inline std::function<void(const Json&)> OnUpdateRidReceived;

    static bool hasListenRpcEvents();

private:
    static void OnRpcConnected();
    static void OnRpcConnectFailed();
    static void OnRpcConnecting();
    static void OnRpcDisconnect();
    static void OnRpcRemoteCall(const std::string& fn, const Json& args);
    static bool CallRpcMethod(RPCSendProtocol fn, const engine::ObjectArray& args);

    static inline bool _hasListenRpcEvents = false;
    static inline engine::Ref<MVRPC::RPCComponent> _listened;
};

}  // namespace Assets::Common::Scripts::RPC
