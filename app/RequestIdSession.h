#pragma once

#include "engine/loop/Coroutine.h"
#include "net/transport/LoginPlatform.h"

#include <string>

// The lobby's session on the request-id transport, through which the quests, the social-account
// binding and the invitation reward are sent: after each lobby login it points the transport at
// the lobby server's gateway and logs in there with the player's lobby token. Without an open
// session those features send nothing (the transport logs "Disconnect before Send").
class RequestIdSession {
public:
    static constexpr const char* GatewayScript = "includes/tools/mobile_gateway.php";

    // Ends once the gateway has answered the login, or the login failed; the session then stays
    // closed, and the lobby goes on without it.
    static engine::Coroutine Open(std::string lobbyServer, std::string token, LoginPlatform platform);
    // The player signs out: the session ends.
    static void Close();
};
