#include "tools/devserver/services/RequestGateway.h"

#include "engine/runtime/Crypto.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/LobbyService.h"

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

using nlohmann::json;

std::pair<int, std::string> Refused(int status, const std::string& reason) {
    return {status, json::array({1, reason}).dump()};
}

// The rid and data of a packet of either shape; false for anything else.
bool ReadPacket(const json& packet, int64_t& rid, json& data) {
    if (packet.is_object() && packet.contains("rid") && packet["rid"].is_number_integer()) {
        rid = packet["rid"].get<int64_t>();
        data = packet.value("data", json());
        return true;
    }
    if (packet.is_array() && !packet.empty() && packet[0].is_number_integer()) {
        rid = packet[0].get<int64_t>();
        data = packet.size() > 1 ? packet[1] : json();
        return true;
    }
    return false;
}

// The token of a login packet: {"token": t} of the developer tools, or the login record
// [gamePlatform, loginPlatform, token, bindSsid, device].
std::string LoginToken(const json& data) {
    const json* token = nullptr;
    if (data.is_object() && data.contains("token")) token = &data["token"];
    if (data.is_array() && data.size() > 2) token = &data[2];
    return token && token->is_string() ? token->get<std::string>() : std::string();
}

const json& Item(const json& data, size_t index) {
    static const json kNone;
    return data.is_array() && data.size() > index ? data[index] : kNone;
}

// A request id the lobby's services answer: the method that serves it, its body made from the
// packet's data and the entry's data made from the method's reply. A refusal's lobby status is
// passed on as the entry's status, through `status` where the request has codes of its own.
struct ServedRequest {
    const char* method;
    std::function<json(const json& data)> body;
    std::function<json(const json& reply)> result;
    std::function<int(int lobbyStatus)> status = [](int lobbyStatus) { return lobbyStatus; };
};

json RewardsOf(const json& reply) { return reply.value("rewards", json::array()); }

const std::map<int64_t, ServedRequest>& ServedRequests() {
    static const std::map<int64_t, ServedRequest> served{
        // Binding: its refusals read as the binding's own codes, 11 for a social account with a
        // player of its own and 12 for a request not understood. The account keeps its password,
        // which the store does not hold in clear, so the entry gives none.
        {2,
         {"LoginService/BindAccount",
          [](const json& data) {
              return json{{"loginPlatform", Item(data, 0)}, {"token", Item(data, 1)}};
          },
          [](const json& reply) {
              return json::array({reply.value("account", ""), nullptr, reply.value("fbtoken", "")});
          },
          [](int lobbyStatus) {
              return lobbyStatus == LobbyStatus::RequestRefused ? 11
                     : lobbyStatus == LobbyStatus::BadRequest   ? 12
                                                                : lobbyStatus;
          }}},
        {62,
         {"FriendService/SendInviteList",
          [](const json& data) {
              return json{{"sendlist", data}};
          },
          RewardsOf}},
        {91,
         {"QuestService/GetQuestsStatus", [](const json&) { return json::object(); },
          [](const json& reply) { return reply.value("result", json::object()); }}},
        {92,
         {"QuestService/GetQuestsList", [](const json&) { return json::object(); },
          [](const json& reply) { return reply.value("result", json::object()); }}},
        {93,
         {"QuestService/UpdateQuestsStatus",
          [](const json& data) {
              return json{{"data", data.is_object() ? data : json::object()}};
          },
          [](const json&) { return json::array(); }}},
        {96,
         {"QuestService/GetQuestsRewards",
          [](const json& data) {
              return json{{"questsType", 1}, {"questsIndex", Item(data, 0)}};
          },
          RewardsOf}},
        {97,
         {"QuestService/GetQuestsRewards",
          [](const json& data) {
              return json{{"questsType", 2}, {"questsIndex", Item(data, 0)}};
          },
          RewardsOf}},
    };
    return served;
}

// The entry [rid, status, data] of a served request, answered as the lobby answers its method for
// the session's token; a refusal's data is {"message": reason}.
json ServeEntry(LobbyService& lobby, const std::string& token, int64_t rid, const ServedRequest& served,
                const json& data) {
    const auto refused = [&](int lobbyStatus, const std::string& reason) {
        return json::array({rid, served.status(lobbyStatus), {{"message", reason}}});
    };
    json body;
    try {
        body = served.body(data);
    } catch (const json::exception&) {
        return refused(LobbyStatus::BadRequest, "the request's data does not read");
    }
    const LobbyReply reply = lobby.Handle(served.method, token, body.dump());
    const json answer = LobbyService::ParseRequestJson(reply.body);
    if (!answer.is_object()) return refused(LobbyStatus::DataError, "no reply");
    if (reply.statuscode != LobbyStatus::Success)
        return refused(reply.statuscode, answer.value(json::json_pointer("/retstatus/statusMsg"), std::string()));
    return json::array({rid, 0, served.result(answer)});
}

}  // namespace

std::pair<int, std::string> RequestGateway::Answer(const std::string& command, const std::string& cookie) {
    const json batch = LobbyService::ParseRequestJson(command);
    if (batch.is_discarded() || !batch.is_array() || batch.empty() || !batch[0].is_array())
        return Refused(400, "expected c = [packets, ssid, sequence, key]");
    const std::string ssid = batch.size() > 1 && batch[1].is_string() ? batch[1].get<std::string>() : std::string();
    bool login = ssid.empty() || ssid == "null";
    Session session;
    if (!login) {
        std::optional<Session> held = SessionOf(ssid, cookie);
        if (!held) return Refused(200, "no session");
        session = std::move(*held);
        // A session acts only while the lobby token it was opened with is the player's live one:
        // a later login, a refresh or the account made again ends it.
        if (lobby_.SignedInSsid(session.token) != std::stoll(ssid)) {
            End(ssid, session.cookie);
            return Refused(200, "no session");
        }
    }
    json entries = json::array();
    for (const json& packet : batch[0]) {
        int64_t rid = 0;
        json data;
        if (!ReadPacket(packet, rid, data)) return Refused(400, "a packet is neither {rid, data} nor [rid, data]");
        if (rid == 0 && !login) {
            // A login in a session signs that session out: the app's sign-out sends one.
            End(ssid, session.cookie);
            login = true;
            entries.push_back(json::array({0, 0, json::object()}));
        } else if (rid == 0) {
            const std::string token = LoginToken(data);
            const int64_t opener = token.empty() ? 0 : lobby_.SignedInSsid(token);
            if (opener == 0) {
                entries.push_back(json::array({0, 1, {{"message", "token refused"}}}));
                continue;
            }
            // The session is the batches' only proof of the player: it cannot be guessed.
            engine::crypto::Bytes random(16);
            engine::crypto::SecureRandomBytes(random);
            const std::string opened = std::to_string(opener);
            const std::string cookieValue = engine::crypto::ToHex(random);
            {
                // The player's one session: a new one ends the last.
                engine::MutexLock lock(mutex_);
                sessions_[opened] = Session{cookieValue, token};
            }
            entries.push_back(json::array({0, 0, {{"ssid", opened}, {"session", cookieValue}, {"newbie", 1}}}));
        } else if (login) {
            entries.push_back(json::array({rid, 1, {{"message", "log in first"}}}));
        } else if (const auto served = ServedRequests().find(rid); served != ServedRequests().end()) {
            entries.push_back(ServeEntry(lobby_, session.token, rid, served->second, data));
        } else if (rid == 57) {
            entries.push_back(json::array({rid, 0, {{"rid", rid}}}));
        } else if (rid == 72 || rid == 472) {
            entries.push_back(json::array({rid, 0, data}));
        } else {
            entries.push_back(json::array({rid, 1, {{"message", "unknown request"}}}));
        }
    }
    return {200, json::array({0, entries}).dump()};
}

std::optional<RequestGateway::Session> RequestGateway::SessionOf(const std::string& ssid, const std::string& cookie) {
    engine::MutexLock lock(mutex_);
    const auto session = sessions_.find(ssid);
    // The session travels as the cookie the login handed out.
    if (session == sessions_.end() || cookie.find("PHPSESSID=" + session->second.cookie) == std::string::npos)
        return std::nullopt;
    return session->second;
}

void RequestGateway::End(const std::string& ssid, const std::string& cookie) {
    engine::MutexLock lock(mutex_);
    // Only that session: one opened meanwhile stays.
    if (const auto session = sessions_.find(ssid); session != sessions_.end() && session->second.cookie == cookie)
        sessions_.erase(session);
}

void AddRequestGatewayRoute(DevServer& server) {
    auto gateway = std::make_shared<RequestGateway>(server.Lobby());
    server.AddRoute("POST", R"(.*/mobile_gateway\.php)",
                    [gateway](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
                        const auto [status, answer] =
                            gateway->Answer(request.get_param_value("c"), request.get_header_value("Cookie"));
                        response.status = status;
                        response.set_content(answer, "text/plain");
                    });
}

}  // namespace devserver
