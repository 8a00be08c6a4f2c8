#pragma once

#include <regex>

namespace devserver {

class DevServer;

// Every path of the token service, its names in any case (a server without the developer hooks
// refuses them all).
inline constexpr const char* kServiceTokenPaths = R"(.*/ServiceToken/LoginService/.*)";
inline constexpr std::regex::flag_type kServiceTokenPathFlags = std::regex::ECMAScript | std::regex::icase;

// The development token service a slot game started without the lobby signs in to
// ("<any path>/ServiceToken/LoginService/...", its names in any case): CreateAccount {"action": "Quick"} makes a new
// guest player and answers its account and password, LoginRequest {"account", "password"} answers a session token of
// that player ("qorToken"), which the slot game server takes as the lobby's own. Each reply carries its status as
// "retStatus" (1000 "Success", 1001 for a malformed request, 1701 for an account or password that does not match).
void AddServiceTokenRoutes(DevServer& server);

}  // namespace devserver
