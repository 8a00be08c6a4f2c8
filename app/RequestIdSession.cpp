#include "app/RequestIdSession.h"

#include "app/Config.h"
#include "core/DebugEx.h"
#include "net/transport/NetManager.h"
#include "net/transport/RID0Request.h"

#include <cstdint>
#include <memory>

using Engine::Net::NetManager;

engine::Coroutine RequestIdSession::Open(std::string lobbyServer, std::string token, LoginPlatform platform) {
    Close();
    if (lobbyServer.empty() || token.empty()) co_return;
    const uint64_t opening = Closes();
    NetManager::Initialize(lobbyServer + GatewayScript, Engine::Net::NetMode::Version, nullptr);
    auto request = std::make_shared<RID0Request>(Config::Platform, platform, token, "");
    const engine::CoroutineHandle sending = NetManager::SendLogin(request);
    if (!sending.IsEmpty()) co_yield sending;
    // The player signed out, or another login opened a session, while the gateway answered.
    if (Closes() != opening) co_return;
    if (!request->IsResultCorrect()) co_return;
    const Json& reply = request->Result;
    const std::string ssid = reply["ssid"].StringValue().value_or("");
    if (request->Status != 0 || ssid.empty()) {
        DebugEx::LogWarning("the request gateway refused the login: status ", request->Status);
        co_return;
    }
    NetManager::OnLoginSuccess(ssid, reply["session"].StringValue().value_or(""),
                               reply["key"].StringValue().value_or(""));
}

void RequestIdSession::Close() {
    ++Closes();
    NetManager::Logout(false);
}

uint64_t& RequestIdSession::Closes() {
    static uint64_t closes = 0;
    return closes;
}
