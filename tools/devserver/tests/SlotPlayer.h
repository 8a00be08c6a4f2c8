#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace devservertest {

// The sample machine the devserver ships, which the tests spin.
inline constexpr const char* kMachine = "sample25";

// A player of the devserver on 127.0.0.1, signed in through the lobby methods as the app does,
// spinning the "sample25" machine.
struct SlotPlayer {
    using Json = nlohmann::ordered_json;

    int port = 0;
    std::string token;
    std::string ssid;  // the login id, as text

    static Json Lobby(int port, const std::string& method, const Json& body) {
        httplib::Client client("127.0.0.1", port);
        const auto reply = client.Post("/" + method, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    // The level from which the books open every title and every bet.
    static constexpr int32_t kEveryTitleLevel = 40;
    // A new player, raised to `level` by the devserver's level hook (a server with
    // Options::developer) so that the titles and bets it spins are open; an empty token when the
    // sign-in or the hook fails.
    static SlotPlayer SignIn(int port, const std::string& device, int32_t level = 1) {
        const Json created =
            Lobby(port, "LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", device}});
        const Json login = Lobby(port, "LoginService/Login",
                                 {{"platform", 1},
                                  {"account", created.value("account", "")},
                                  {"password", created.value("password", "")},
                                  {"version", "1.1.10"}});
        SlotPlayer player{port, login.value("jwt", ""), std::to_string(login.value("ssid", int64_t{0}))};
        if (level > 1 && !player.token.empty()) {
            httplib::Client client("127.0.0.1", port);
            const auto raised = client.Post("/_devserver/Level", {{"Authorization", player.token}},
                                            Json{{"level", level}}.dump(), "application/json");
            if (!raised || raised->status != 200) player.token.clear();
        }
        return player;
    }
    // What a spin request plays: a base spin ("baseGame") or a lucky draw's pick (its operation),
    // at `bet` a line on `lineWays` lines or, for a ways game, a way on that many ways.
    struct Play {
        std::string operation = "baseGame";
        int32_t lineWays = 25;
        bool ways = false;
        int32_t bet = 1;
        int32_t denom = 1;
    };
    // One spin request of machineType; the reply's entity as text, or nothing without a reply.
    std::optional<std::string> PlayEntity(const std::string& machineType, const std::string& requestSN,
                                          const Play& play) const {
        const Json spinRequest = {{"betLine", play.ways ? 0 : play.lineWays},
                                  {"lineBet", play.ways ? 0 : play.bet},
                                  {"playerBet", 0},
                                  {"waysBet", play.ways ? play.bet : 0},
                                  {"wayGameBetColumn", play.ways ? play.lineWays : 0},
                                  {"operation", play.operation},
                                  {"extraBetType", nullptr},
                                  {"denom", play.denom}};
        const Json entity = {{"spinRequest", spinRequest}, {"machineType", machineType}, {"useItemId", 0},
                             {"guideStateID", 0},          {"machineId", nullptr},       {"requestSN", requestSN}};
        httplib::Client client("127.0.0.1", port);
        const auto reply =
            client.Post("/game/ServerService/postMessage", {{"Authorization", token}},
                        Json{{"code", "slot.spin"}, {"entity", entity.dump()}}.dump(), "application/json");
        if (!reply) return std::nullopt;
        return Json::parse(reply->body).value("entity", "");
    }
    // One base spin of machineType at its least bet: 25 lines at 1, or, for a ways game, those ways at 1.
    // The reply's entity as text, or nothing without a reply.
    std::optional<std::string> SpinEntity(const std::string& machineType, const std::string& requestSN,
                                          int32_t ways = 0) const {
        Play play;
        if (ways) play.lineWays = ways;
        play.ways = ways != 0;
        return PlayEntity(machineType, requestSN, play);
    }
    // A base spin of "sample25" at the least bet; the reply's stop values, or null without a reply.
    Json SpinRng(const std::string& requestSN) const {
        const auto text = SpinEntity(kMachine, requestSN);
        if (!text) return nullptr;
        const Json spin = Json::parse(text->empty() ? std::string("{}") : *text);
        return spin.at("spinResult").at("baseGameResult").at("displayInfo").at("rngInfo");
    }
};

}  // namespace devservertest
