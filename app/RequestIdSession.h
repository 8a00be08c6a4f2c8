#pragma once

#include "engine/loop/Coroutine.h"
#include "net/transport/LoginPlatform.h"

#include <cstdint>
#include <string>

// A session on the request-id transport, through which the quests, the social-account binding and
// the invitation reward are written: it points the transport at the lobby server's gateway and logs
// in there with the player's lobby token, which the gateway holds it to. The app's login opens
// none, so the binding and the invitation send nothing (the transport logs "Disconnect before
// Send"); the quests, once opened, open one themselves. Main thread only.
class RequestIdSession {
public:
    static constexpr const char* GatewayScript = "includes/tools/mobile_gateway.php";

    // Ends once the gateway has answered the login, or the login failed; the session then stays
    // closed, and the lobby goes on without it. A later Open or Close supersedes it: its answer,
    // arriving after, opens nothing.
    static engine::Coroutine Open(std::string lobbyServer, std::string token, LoginPlatform platform);
    // A session for a feature about to ask: when none is open (none was opened, or the gateway
    // refused or never answered the login) one is opened with the player's token as it stands and
    // waited for; one being opened is waited for. Ends at once when a session is open.
    static engine::Coroutine OpenIfClosed();
    // A new session with the player's token as it stands, whatever the one held: the gateway may
    // have dropped it (it restarted, or the token it was opened with is no longer the player's).
    static engine::Coroutine Reopen();
    // The player signs out: the session ends, and the gateway is told so.
    static void Close();

private:
    struct State;
    static State& S();
    // Ends the session held, here only: the next session opened replaces it on the gateway too.
    static void Supersede();
    // The gateway's request that signs the session out: a login request without a token.
    static engine::Coroutine SignOut();
};
