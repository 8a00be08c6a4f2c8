#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace devserver {

class DevServer;
class LobbyService;

// The gateway of the older batched request-id transport ("<any path>/mobile_gateway.php"): the
// lobby's quests, social-account binding and invitation reward, and the developer tools' network
// example. A batch is the form field "c" holding [packets, ssid, sequence, key], each packet
// {"rid": r, "data": d} or [r, d]; the answer is [0, [[rid, status, data], ...]], or [1, reason]
// for a batch outside a session. Request 0 logs in with a lobby token ({"token": t}, or the login
// record whose item 2 is the token) and opens a session (its "ssid", "session" and "newbie" 1). In
// a session the lobby's services answer 2 (bind), 62 (invitation reward), 91 and 92 (quest
// statuses and list), 93 (progress upload), 96 and 97 (a daily quest's and an achievement's
// reward), status 0 with their data or a refusal's status with {"message": reason}; 57 answers its rid, 72
// and 472 their data; any other request answers status 1. Thread-safe.
class RequestGateway {
public:
    explicit RequestGateway(LobbyService& lobby) : lobby_(lobby) {}

    // `command` is the field "c", `cookie` the request's Cookie header; returns the HTTP status and
    // the answer.
    std::pair<int, std::string> Answer(const std::string& command, const std::string& cookie);

private:
    LobbyService& lobby_;
    engine::Mutex mutex_;
    std::map<std::string, std::string> sessions_ GUARDED_BY(mutex_);  // ssid -> session
};

void AddRequestGatewayRoute(DevServer& server);

}  // namespace devserver
