#include "tools/devserver/services/RequestGateway.h"

#include "tools/devserver/DevServer.h"
#include "tools/devserver/LobbyService.h"

#include <memory>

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

}  // namespace

std::pair<int, std::string> RequestGateway::Answer(const std::string& command, const std::string& cookie) {
    const json batch = LobbyService::ParseRequestJson(command);
    if (batch.is_discarded() || !batch.is_array() || batch.empty() || !batch[0].is_array())
        return Refused(400, "expected c = [packets, ssid, sequence, key]");
    const std::string ssid = batch.size() > 1 && batch[1].is_string() ? batch[1].get<std::string>() : std::string();
    const bool login = ssid.empty() || ssid == "null";
    if (!login) {
        engine::MutexLock lock(mutex_);
        const auto session = sessions_.find(ssid);
        // The session travels as the cookie the login handed out.
        if (session == sessions_.end() || cookie.find("PHPSESSID=" + session->second) == std::string::npos)
            return Refused(200, "no session");
    }
    json entries = json::array();
    for (const json& packet : batch[0]) {
        int64_t rid = 0;
        json data;
        if (!ReadPacket(packet, rid, data)) return Refused(400, "a packet is neither {rid, data} nor [rid, data]");
        if (rid == 0) {
            const std::string token = data.is_object() && data.contains("token") && data["token"].is_string()
                                          ? data["token"].get<std::string>()
                                          : std::string();
            int64_t player = 0;
            if (!login || token.empty() ||
                lobby_.WithPlayer(token, [&](PlayerStore&, const PlayerAccount& account) { player = account.ssid; }) !=
                    LobbyStatus::Success ||
                player == 0) {
                entries.push_back(json::array({0, 1, {{"message", "token refused"}}}));
                continue;
            }
            engine::MutexLock lock(mutex_);
            const std::string opened = std::to_string(player);
            const std::string session = "gateway-" + std::to_string(++opened_);
            sessions_[opened] = session;
            entries.push_back(json::array({0, 0, {{"ssid", opened}, {"session", session}, {"newbie", 1}}}));
        } else if (login) {
            entries.push_back(json::array({rid, 1, {{"message", "log in first"}}}));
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
