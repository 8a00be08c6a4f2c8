/*
 * Declares the plain request and reply records for three development services: the lobby service,
 * the service-token server and the front-login server. They only hold data, and the one function
 * reads a message out of a reply's status. Text fields are optional, so an absent value stays
 * distinct from an empty one. Lobby replies inherit ServerCommonData, while replies of the other
 * two servers carry an optional RetStatus field. Each record has a LOBBY_RECORD_DECL here and a
 * matching field list in TokenRecordsJson.cpp, and the two must be kept in step.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"
#include "slot/framework/protocol/RequestRecords.h"

#include <cstdint>
#include <optional>
#include <string>

// The records of the development back ends that a slot game started without the lobby logs in to.
namespace Korvane::Slot::TokenRecords {

// The development lobby service.
struct CreateAccountRequest {
    int32_t platform = 0;
    int32_t accountType = 0;
    // Starts present but empty, unlike account in LoginRequest, which starts with no value. A
    // caller that wants the field absent has to reset it.
    std::optional<std::string> fbToken = std::string();
    std::optional<std::string> ssid = std::string("2522");
    std::optional<std::string> imeiCode = std::string("MRGBDE");
};
LOBBY_RECORD_DECL(CreateAccountRequest)

struct CreateAccountResponse : ServerCommonData {
    std::optional<std::string> account;
    std::optional<std::string> password;
};
LOBBY_RECORD_DECL(CreateAccountResponse)

struct LoginRequest {
    int32_t platform = 0;
    std::optional<std::string> account;
    std::optional<std::string> password;
    std::optional<std::string> version = std::string("1.1.7");
};
LOBBY_RECORD_DECL(LoginRequest)

struct LoginResponse : ServerCommonData {
    std::optional<std::string> account;
    std::optional<std::string> jwt;
    std::optional<std::string> fbtoken;
    std::optional<std::string> newVersion;
};
LOBBY_RECORD_DECL(LoginResponse)

struct RefreshJWTRequest {
    std::optional<std::string> account;
};
LOBBY_RECORD_DECL(RefreshJWTRequest)

struct RefreshJWTResponse : ServerCommonData {
    std::optional<std::string> account;
    std::optional<std::string> jwt;
};
LOBBY_RECORD_DECL(RefreshJWTResponse)

// The development service-token server.
struct CS_CreateAccount {
    std::optional<std::string> action = std::string("Quick");
    std::optional<std::string> accessingToken;
};
LOBBY_RECORD_DECL(CS_CreateAccount)

struct SC_CreateAccount {
    std::optional<std::string> account;
    std::optional<std::string> password;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD_DECL(SC_CreateAccount)

struct FBInfo {
    std::optional<std::string> token;
};
LOBBY_RECORD_DECL(FBInfo)

struct CS_LoginRequest {
    std::optional<std::string> account;
    std::optional<std::string> password;
    std::optional<std::string> tokenType;
    // Starts absent, so a login without it needs no extra step, whereas deviceInfo below starts as
    // a default-built record and has a value even when the caller fills in nothing.
    std::optional<FBInfo> fbInfo;
    std::optional<Protocol::DeviceInfo> deviceInfo = Protocol::DeviceInfo{};
};
LOBBY_RECORD_DECL(CS_LoginRequest)

struct SC_LoginRequest {
    std::optional<std::string> qorToken;
    std::optional<std::string> validTime;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD_DECL(SC_LoginRequest)

// The development front-login server, whose account reply shares its name with the lobby service's.
namespace Front {

struct AccountHandleRequest {
    std::optional<std::string> action = std::string("Quick");
    std::optional<Protocol::DeviceInfo> deviceInfo = Protocol::DeviceInfo{};
};
LOBBY_RECORD_DECL(AccountHandleRequest)

struct TokenResponse {
    std::optional<std::string> memberId;
    std::optional<std::string> qorToken;
    std::optional<std::string> validTime;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD_DECL(TokenResponse)

struct RefreshTokenRequest {
    std::optional<std::string> memberId;
    std::optional<std::string> qorToken;
};
LOBBY_RECORD_DECL(RefreshTokenRequest)

struct CreateAccountResponse {
    // This reply has no password and no ServerCommonData base, so it can't stand in for the lobby
    // record of the same name.
    std::optional<std::string> memberId;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD_DECL(CreateAccountResponse)

}  // namespace Front

// A missing status and a status without a message both give an empty string, so an empty result
// doesn't prove that the reply carried a status.
inline std::string StatusMessage(const std::optional<RetStatus>& status) {
    return status ? status->statusMsg.value_or("") : std::string();
}

}  // namespace Korvane::Slot::TokenRecords
