/*
 * Logs in to the request gateway and hands the session it grants to NetManager. One shared State
 * tracks the attempts: Open and Close both go through Supersede, which raises a counter, and an
 * Open that wakes to find the counter moved gives up. OpenIfClosed waits on the same State before
 * it decides whether to start a login through Reopen.
 */
#include "app/RequestIdSession.h"

#include "app/Config.h"
#include "core/DebugEx.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/LoginData.h"
#include "engine/http/WebRequest.h"
#include "net/transport/NetControlV2.h"
#include "net/transport/NetManager.h"
#include "net/transport/RID0Request.h"

#include <cstdint>
#include <memory>

using Engine::Net::NetManager;

struct RequestIdSession::State {
    // How many times a session was superseded; each ends the one being opened.
    uint64_t closes = 0;
    // Whether an Open is under way (the latest one).
    bool opening = false;
    LoginPlatform platform = LoginPlatform::Guest;
};

RequestIdSession::State& RequestIdSession::S() {
    static State state;
    return state;
}

engine::Coroutine RequestIdSession::Open(std::string lobbyServer, std::string token, LoginPlatform platform) {
    // Comes before the check for empty arguments, so even an Open that cannot log in ends the
    // session held.
    Supersede();
    if (lobbyServer.empty() || token.empty()) co_return;
    // The count after this Open's own Supersede identifies it: if it reads 5 and another Open
    // raises it to 6, this one finds 5 != 6 on waking and stops.
    const uint64_t opening = S().closes;
    S().opening = true;
    S().platform = platform;
    // Clears the flag on every way out of the coroutine, but only for the latest Open; an older
    // one ending late would otherwise release OpenIfClosed while the newer login is still under
    // way.
    struct Done {
        uint64_t opening;
        ~Done() {
            if (S().closes == opening) S().opening = false;
        }
    } done{opening};
    NetManager::Initialize(lobbyServer + GatewayScript, Engine::Net::NetMode::Version, nullptr);
    auto request = std::make_shared<RID0Request>(Config::Platform, platform, token, "");
    const engine::CoroutineHandle sending = NetManager::SendLogin(request);
    if (!sending.IsEmpty()) co_yield sending;
    // The player signed out, or another login opened a session, while the gateway answered.
    if (S().closes != opening) co_return;
    if (!request->IsResultCorrect()) co_return;
    const Json& reply = request->Result;
    const std::string ssid = reply["ssid"].StringValue().value_or("");
    // A status of 0 is not enough: without an ssid there is no session to hand on.
    if (request->Status != 0 || ssid.empty()) {
        DebugEx::LogWarning("the request gateway refused the login: status ", request->Status);
        co_return;
    }
    NetManager::OnLoginSuccess(ssid, reply["session"].StringValue().value_or(""),
                               reply["key"].StringValue().value_or(""));
}

namespace {

// Empty without user data or a token, which makes Open stop before it contacts the gateway.
std::string PlayersToken() {
    if (!GameDatasManager::Contains<Common::Data::UserData>()) return {};
    return GameDatasManager::Get<Common::Data::UserData>().JWT().value_or("");
}

LoginPlatform PlayersPlatform() {
    if (!GameDatasManager::Contains<Common::Data::LoginData>()) return LoginPlatform::Guest;
    return GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform;
}

}  // namespace

engine::Coroutine RequestIdSession::OpenIfClosed() {
    while (S().opening) co_yield nullptr;
    // Checked after the wait, because the login waited for may have failed; the caller then tries
    // one of its own.
    if (NetManager::IsConnectToServer()) co_return;
    co_yield Reopen();
}

engine::Coroutine RequestIdSession::Reopen() {
    // Not a coroutine itself: the token and platform are read at the call, and Open keeps its own
    // copies of the strings across its waits.
    return Open(Config::LobbyServerPath(), PlayersToken(), PlayersPlatform());
}

void RequestIdSession::Close() {
    // Told without waiting for the answer: the player has left, whatever the gateway says.
    if (NetManager::IsConnectToServer()) CoroutineV2::StartCoroutine(SignOut());
    // Must follow the connection check above, since this logs the transport out.
    Supersede();
}

void RequestIdSession::Supersede() {
    ++S().closes;
    S().opening = false;
    NetManager::Logout(false);
}

engine::Coroutine RequestIdSession::SignOut() {
    const auto control = std::dynamic_pointer_cast<Engine::Net::NetControlV2>(NetManager::Control());
    if (!control) co_return;
    Engine::Net::RequestBuf batch;
    // The platform is the one the last Open recorded; Supersede leaves it in place.
    batch.queue.Add(0, std::make_shared<Engine::Net::WaitForRequest>(
                           std::make_shared<RID0Request>(Config::Platform, S().platform, "", "")));
    const engine::WebForm form = control->ParseSendCmd(batch);
    auto post = engine::WebRequest::Post(control->NetPath, form.data(), "application/x-www-form-urlencoded");
    if (const auto& header = control->header())
        for (const auto& [name, value] : *header) post->SetRequestHeader(name, value);
    co_yield Engine::Net::NetBaseControl::Post(post, std::make_shared<Engine::Net::NetBaseControl::PostResult>());
}
