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
    std::optional<std::string> fbToken = std::string();
    std::optional<std::string> ssid = std::string("2522");
    std::optional<std::string> imeiCode = std::string("MRGBDE");
};
LOBBY_RECORD(CreateAccountRequest, platform, accountType, fbToken, ssid, imeiCode)

struct CreateAccountResponse : ServerCommonData {
    std::optional<std::string> account;
    std::optional<std::string> password;
};
LOBBY_DERIVED_RECORD(CreateAccountResponse, ServerCommonData, account, password)

struct LoginRequest {
    int32_t platform = 0;
    std::optional<std::string> account;
    std::optional<std::string> password;
    std::optional<std::string> version = std::string("1.1.7");
};
LOBBY_RECORD(LoginRequest, platform, account, password, version)

struct LoginResponse : ServerCommonData {
    std::optional<std::string> account;
    std::optional<std::string> jwt;
    std::optional<std::string> fbtoken;
    std::optional<std::string> newVersion;
};
LOBBY_DERIVED_RECORD(LoginResponse, ServerCommonData, account, jwt, fbtoken, newVersion)

struct RefreshJWTRequest {
    std::optional<std::string> account;
};
LOBBY_RECORD(RefreshJWTRequest, account)

struct RefreshJWTResponse : ServerCommonData {
    std::optional<std::string> account;
    std::optional<std::string> jwt;
};
LOBBY_DERIVED_RECORD(RefreshJWTResponse, ServerCommonData, account, jwt)

// The development service-token server.
struct CS_CreateAccount {
    std::optional<std::string> action = std::string("Quick");
    std::optional<std::string> accessingToken;
};
LOBBY_RECORD(CS_CreateAccount, action, accessingToken)

struct SC_CreateAccount {
    std::optional<std::string> account;
    std::optional<std::string> password;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD(SC_CreateAccount, account, password, retStatus)

struct FBInfo {
    std::optional<std::string> token;
};
LOBBY_RECORD(FBInfo, token)

struct CS_LoginRequest {
    std::optional<std::string> account;
    std::optional<std::string> password;
    std::optional<std::string> tokenType;
    std::optional<FBInfo> fbInfo;
    std::optional<Protocol::DeviceInfo> deviceInfo = Protocol::DeviceInfo{};
};
LOBBY_RECORD(CS_LoginRequest, account, password, tokenType, fbInfo, deviceInfo)

struct SC_LoginRequest {
    std::optional<std::string> qorToken;
    std::optional<std::string> validTime;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD(SC_LoginRequest, qorToken, validTime, retStatus)

// The development front-login server, whose account reply shares its name with the lobby service's.
namespace Front {

struct AccountHandleRequest {
    std::optional<std::string> action = std::string("Quick");
    std::optional<Protocol::DeviceInfo> deviceInfo = Protocol::DeviceInfo{};
};
LOBBY_RECORD(AccountHandleRequest, action, deviceInfo)

struct TokenResponse {
    std::optional<std::string> memberId;
    std::optional<std::string> qorToken;
    std::optional<std::string> validTime;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD(TokenResponse, memberId, qorToken, validTime, retStatus)

struct RefreshTokenRequest {
    std::optional<std::string> memberId;
    std::optional<std::string> qorToken;
};
LOBBY_RECORD(RefreshTokenRequest, memberId, qorToken)

struct CreateAccountResponse {
    std::optional<std::string> memberId;
    std::optional<RetStatus> retStatus;
};
LOBBY_RECORD(CreateAccountResponse, memberId, retStatus)

}  // namespace Front

inline std::string StatusMessage(const std::optional<RetStatus>& status) {
    return status ? status->statusMsg.value_or("") : std::string();
}

}  // namespace Korvane::Slot::TokenRecords
