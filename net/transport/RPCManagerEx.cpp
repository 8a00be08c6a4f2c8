/*
 * Forwards static calls to the shared RPCComponent and turns its connected and disconnected events
 * into one status callback. Connect must run before that callback can fire, because it attaches
 * the handlers; the other calls reach the channel through Instance() and create it if needed.
 */
#include "net/transport/RPCManagerEx.h"

#include "net/transport/RPCComponent.h"

namespace Assets::Common::Scripts::RPC {

bool RPCManagerEx::IsConnected() { return MVRPC::RPCComponent::Instance()->IsConnected(); }

// The flag alone is not enough: _listened must also still refer to a channel.
bool RPCManagerEx::hasListenRpcEvents() { return _hasListenRpcEvents && _listened; }

void RPCManagerEx::Connect() {
    const engine::Ref<MVRPC::RPCComponent> instance = MVRPC::RPCComponent::Instance();
    // Subscribing twice to one channel would run each handler twice per event.
    if (hasListenRpcEvents() && _listened == instance) return;
    MVRPC::RPCComponent& channel = *instance;
    channel.OnConnected.Add(engine::Delegate<void()>(&OnRpcConnected));
    channel.OnConnectFailed.Add(engine::Delegate<void()>(&OnRpcConnectFailed));
    channel.OnConnecting.Add(engine::Delegate<void()>(&OnRpcConnecting));
    channel.OnDisconnect.Add(engine::Delegate<void()>(&OnRpcDisconnect));
    channel.OnRemoteCall.Add(engine::Delegate<void(const std::string&, const Json&)>(&OnRpcRemoteCall));
    _hasListenRpcEvents = true;
    // Remembered so that a later call can tell this channel from a newly created one.
    _listened = instance;
}

void RPCManagerEx::Disconnect(bool reconnect) { MVRPC::RPCComponent::Instance()->Disconnect(reconnect); }

void RPCManagerEx::OnRpcConnected() {
    // The callback carries no state, but the channel updates its socket before raising either
    // event, so a listener can ask IsConnected() for the new status.
    if (OnConnectStatusChanged) OnConnectStatusChanged();
}

void RPCManagerEx::OnRpcConnectFailed() {}

void RPCManagerEx::OnRpcConnecting() {}

void RPCManagerEx::OnRpcDisconnect() {
    if (OnConnectStatusChanged) OnConnectStatusChanged();
}

void RPCManagerEx::OnRpcRemoteCall(const std::string&, const Json&) {}

bool RPCManagerEx::CallRpcMethod(RPCSendProtocol fn, const engine::ObjectArray& args) {
    // Only login selects "login"; any other value is called as "alliance".
    return MVRPC::RPCComponent::Instance()->Call(fn == RPCSendProtocol::login ? "login" : "alliance", args);
}

}  // namespace Assets::Common::Scripts::RPC
