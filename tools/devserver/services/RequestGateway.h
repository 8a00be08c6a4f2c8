#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace devserver {

class DevServer;
class LobbyService;

// The gateway of the older batched request-id transport ("<any path>/mobile_gateway.php"), which
// only the developer tools' network example posts to. A batch is the form field "c" holding
// [packets, ssid, sequence, key], each packet {"rid": r, "data": d} or [r, d]; the answer is
// [0, [[rid, status, data], ...]], or [1, reason] for a batch outside a session. Request 0 logs in
// with a lobby token and opens a session (its "ssid", "session" and "newbie" 1); in a session 57
// answers its rid, 72 and 472 their data; any other request answers status 1. Thread-safe.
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
    int64_t opened_ GUARDED_BY(mutex_) = 0;
};

void AddRequestGatewayRoute(DevServer& server);

}  // namespace devserver
