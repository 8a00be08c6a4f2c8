#pragma once

#include "engine/loop/Coroutine.h"
#include "net/transport/LoginPlatform.h"

#include <cstdint>
#include <string>

// A session on the request-id transport, through which the quests, the social-account binding and
// the invitation reward are written: it points the transport at the lobby server's gateway and logs
// in there with the player's lobby token. The app's login opens none, so those features send
// nothing (the transport logs "Disconnect before Send"); their tests open one.
class RequestIdSession {
public:
    static constexpr const char* GatewayScript = "includes/tools/mobile_gateway.php";

    // Ends once the gateway has answered the login, or the login failed; the session then stays
    // closed, and the lobby goes on without it. A later Open or Close supersedes it: its answer,
    // arriving after, opens nothing.
    static engine::Coroutine Open(std::string lobbyServer, std::string token, LoginPlatform platform);
    // The player signs out: the session ends.
    static void Close();

private:
    // How many times a session was closed; each close ends the one being opened (main thread only).
    static uint64_t& Closes();
};
