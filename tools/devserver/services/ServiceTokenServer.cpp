/*
 * Serves the token service's two POST routes by translating them into lobby calls. CreateAccount
 * makes a guest through the lobby's own CreateAccount method, marks it as stand-alone and answers
 * its credentials; LoginRequest trades such credentials for a lobby token. Both parse the body
 * first and put their verdict in "retStatus". The handlers keep a reference to the lobby, so it
 * must outlive the routes.
 */
#include "tools/devserver/services/ServiceTokenServer.h"

#include "engine/runtime/Crypto.h"
#include "net/DataStruct/LobbyStatus.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/LobbyService.h"
#include "tools/devserver/SlotService.h"

#include <nlohmann/json.hpp>

#include <string>

namespace devserver {

namespace {

using nlohmann::json;

json TokenStatus(int32_t code, const std::string& message) { return {{"statuscode", code}, {"statusMsg", message}}; }

void Answer(httplib::Response& response, int httpStatus, json reply) {
    response.status = httpStatus;
    response.set_content(reply.dump(), "application/json");
}

void Malformed(httplib::Response& response, const std::string& why) {
    Answer(response, 400, {{"retStatus", TokenStatus(LobbyStatus::BadRequest, why)}});
}

// A missing key and a value of another type both read as empty text, so callers need no type check
// of their own.
std::string Text(const json& body, const char* key) {
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

// A quick account plays a stand-alone game, which the slot server does not hold to the lobby's
// levels; false when the account made is not there.
bool MarkStandAlone(LobbyService& lobby, const json& made) {
    // The state's presence is the mark; its content is an empty object because there is nothing
    // more to keep.
    return lobby.WithAccount(made.value("ssid", int64_t{0}), [](PlayerStore& store, const PlayerAccount& account) {
        store.SetFeatureState(account.ssid, kStandAloneFeature, "{}");
    });
}

}  // namespace

void AddServiceTokenRoutes(DevServer& server) {
    LobbyService& lobby = server.Lobby();
    // Before the lobby's methods, whose route takes the last two segments for one of theirs.
    server.AddRoute(
        "POST", R"(.*/ServiceToken/LoginService/CreateAccount)",
        [&lobby](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
            const json body = LobbyService::ParseRequestJson(request.body);
            // The path matches in any case, but the action's value must be spelled exactly
            // "Quick".
            if (!body.is_object() || Text(body, "action") != "Quick")
                return Malformed(response, "expected {\"action\": \"Quick\"}");
            // A guest of a device of its own: every quick account is a new player.
            engine::crypto::Bytes device(16);
            // Sixteen random bytes become 32 hex digits after the "service-token-" prefix. A fixed
            // or repeated code would name the same device again instead of a new one.
            engine::crypto::SecureRandomBytes(device);
            const json create = {
                {"platform", 0}, {"accountType", 0}, {"imeiCode", "service-token-" + engine::crypto::ToHex(device)}};
            const LobbyReply created = lobby.Handle("LoginService/CreateAccount", "", create.dump());
            const json made = LobbyService::ParseRequestJson(created.body);
            if (created.statuscode != LobbyStatus::Success || !made.is_object())
                return Answer(response, created.httpStatus,
                              {{"retStatus", TokenStatus(created.statuscode, "the account was not made")}});
            // The mark is set before the credentials are answered, so a client that receives them
            // holds an account already marked; if the account is not found, the answer is 500
            // without credentials.
            if (!MarkStandAlone(lobby, made))
                return Answer(response, 500, {{"retStatus", TokenStatus(LobbyStatus::BadRequest, "no account")}});
            Answer(response, 200,
                   {{"account", Text(made, "account")},
                    {"password", Text(made, "password")},
                    {"retStatus", TokenStatus(LobbyStatus::Success, "Success")}});
        },
        kServiceTokenPathFlags);
    server.AddRoute(
        "POST", R"(.*/ServiceToken/LoginService/LoginRequest)",
        [&lobby](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
            const json body = LobbyService::ParseRequestJson(request.body);
            if (!body.is_object()) return Malformed(response, "expected {\"account\", \"password\"}");
            // Absent fields arrive here as empty text and are judged by the sign-in like other
            // credentials.
            const std::optional<std::string> token = lobby.SignIn(Text(body, "account"), Text(body, "password"));
            if (!token)
                return Answer(
                    response, 200,
                    {{"retStatus", TokenStatus(LobbyStatus::LoginRefused, "account or password does not match")}});
            // A refused login above also travels as HTTP 200, so a client has to tell the two
            // apart by "retStatus" or by the presence of "qorToken".
            Answer(response, 200, {{"qorToken", *token}, {"retStatus", TokenStatus(LobbyStatus::Success, "Success")}});
        },
        kServiceTokenPathFlags);
}

}  // namespace devserver
