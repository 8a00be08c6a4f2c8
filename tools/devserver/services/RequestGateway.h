#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <map>
#include <optional>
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
// record whose item 2 is the token) and opens the player's session (its "ssid", "session" and
// "newbie" 1), which ends the player's last one; sent in a session it signs that session out. A
// session acts only while the token it was opened with is the player's live lobby token: after a
// new login, a refresh or the account made again, its batches answer [1, "no session"]. In a
// session the lobby's services answer 2 (bind), 62 (invitation reward), 91 and 92 (quest
// statuses and list), 93 (progress upload), 96 and 97 (a daily quest's and an achievement's
// reward) as their methods do for that token, status 0 with their data or a refusal's status with
// {"message": reason}; 57 answers its rid, 72 and 472 their data; any other request answers status
// 1. Thread-safe.
class RequestGateway {
public:
    explicit RequestGateway(LobbyService& lobby) : lobby_(lobby) {}

    // `command` is the field "c", `cookie` the request's Cookie header; returns the HTTP status and
    // the answer.
    std::pair<int, std::string> Answer(const std::string& command, const std::string& cookie);

private:
    struct Session {
        std::string cookie;  // PHPSESSID's value
        std::string token;   // the lobby token it was opened with
    };
    // The session of `ssid` whose cookie the Cookie header carries.
    std::optional<Session> SessionOf(const std::string& ssid, const std::string& cookie);
    // Ends the session of `ssid` if it is still the one of that cookie.
    void End(const std::string& ssid, const std::string& cookie);

    LobbyService& lobby_;
    engine::Mutex mutex_;
    std::map<std::string, Session> sessions_ GUARDED_BY(mutex_);  // by ssid, one a player
};

void AddRequestGatewayRoute(DevServer& server);

}  // namespace devserver
