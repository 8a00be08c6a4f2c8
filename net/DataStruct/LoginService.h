/*
 * Declares the records exchanged for signing in, accounts, avatars and token refresh. Requests are
 * plain structs, while replies derive from ServerCommonData and add their own members.
 * LoginServiceJson.cpp defines the mappings and uses the member names, letter for letter, as JSON
 * keys, so renaming a member here changes the wire format. A new member must also be added to its
 * macro there, or it is neither written nor read.
 */
#pragma once

#include "net/DataStruct/JsonValue.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// Every listed member is written, defaults included: an untouched platform goes out as 0 and is
// not left out.
struct LoginService_Login_Request {
    int32_t platform = 0;
    Text account;
    Text password;
    Text version;
};
LOBBY_RECORD_DECL(LoginService_Login_Request)

struct LoginService_Login_Response : ServerCommonData {
    Text account;
    Text jwt;
    Text fbtoken;
    Text newVersion;
    int32_t ssid = 0;
};
LOBBY_RECORD_DECL(LoginService_Login_Response)

struct LoginService_CreateAccount_Request {
    int32_t platform = 0;
    int32_t accountType = 0;
    Text fbToken;
    Text appleToken;
    int32_t ssid = 0;
    Text imeiCode;
    Text mail;
    Text advertisingId;
    Text organic;
    Text appsflyerConversionData;
    // The attribution SDK's record; always sent as null.
    lobbyrecord::JsonValue adjustAttribution;
};
LOBBY_RECORD_DECL(LoginService_CreateAccount_Request)

struct LoginService_CreateAccount_Response : ServerCommonData {
    Text account;
    Text password;
    // Stays false when the reply does not carry the member, so absent and false look the same to
    // the reader.
    bool hasaccount = false;
    int32_t ssid = 0;
};
LOBBY_RECORD_DECL(LoginService_CreateAccount_Response)

struct LoginService_UpdateFBToken_Request {
    // Spelled fbtoken here but fbToken in the account creation request. Keys are matched by exact
    // case, so the two are not interchangeable.
    Text fbtoken;
};
LOBBY_RECORD_DECL(LoginService_UpdateFBToken_Request)

struct LoginService_UpdateFBToken_Response : ServerCommonData {
    Text fbtoken;
};
LOBBY_RECORD_DECL(LoginService_UpdateFBToken_Response)

struct LoginService_GetAccountInfo_Request {};
LOBBY_RECORD_DECL(LoginService_GetAccountInfo_Request)

struct LoginService_GetAccountInfo_Response : ServerCommonData {
    // Resource rows in this reply, but a single int64_t under the same name in
    // LoginService_UpdateAccountInfo_Request, so the two cannot be assigned to each other
    // directly.
    ResourceRows userMoney;
    int64_t exp = 0;
    // A level beyond the int32_t range, such as 2147483648, makes reading the reply throw and is
    // not truncated.
    int32_t lv = 0;
};
LOBBY_RECORD_DECL(LoginService_GetAccountInfo_Response)

struct LoginService_GetAccountDetailInfo_Request {};
LOBBY_RECORD_DECL(LoginService_GetAccountDetailInfo_Request)

struct LoginService_GetAccountDetailInfo_Response : ServerCommonData {
    Text account;
    Text nickName;
    // An integer and not a bool: a reply with true here fails to read, since a boolean for a
    // number is a wrong type.
    int32_t fbfirstreward = 0;
    int64_t exp = 0;
    int32_t lv = 0;
    int32_t avatarID = 0;
    IntArray iappackage;
};
LOBBY_RECORD_DECL(LoginService_GetAccountDetailInfo_Response)

struct LoginService_GetAvatorList_Request {};
LOBBY_RECORD_DECL(LoginService_GetAvatorList_Request)

struct LoginService_GetAvatorList_Response : ServerCommonData {
    // The key is avatorList here and avatarList in the unlock reply. Code that handles both
    // replies must keep the two spellings apart.
    IntArray avatorList;
};
LOBBY_RECORD_DECL(LoginService_GetAvatorList_Response)

struct LoginService_UpdateAvatorId_Request {
    int32_t Id = 0;
};
LOBBY_RECORD_DECL(LoginService_UpdateAvatorId_Request)

struct LoginService_UpdateAvatorId_Response : ServerCommonData {};
// Has no members of its own, so reading goes through the ServerCommonData mapping alone.
LOBBY_RECORD_DECL(LoginService_UpdateAvatorId_Response)

struct LoginService_UnLockAvatorld_Request {
    int32_t Id = 0;
};
LOBBY_RECORD_DECL(LoginService_UnLockAvatorld_Request)

struct LoginService_UnLockAvatorld_Response : ServerCommonData {
    ResourceRows credit;
    IntArray avatarList;
};
LOBBY_RECORD_DECL(LoginService_UnLockAvatorld_Response)

struct LoginService_CreditNotEnough_Request {
    // Level and Credit are capitalised on the wire, unlike lv and credit in other records of this
    // file.
    int32_t Level = 0;
    int64_t Credit = 0;
};
LOBBY_RECORD_DECL(LoginService_CreditNotEnough_Request)

struct LoginService_CreditNotEnough_Response : ServerCommonData {};
LOBBY_RECORD_DECL(LoginService_CreditNotEnough_Response)

struct LoginService_AppsflyerInfo_Request {
    Text organic;
    Text af_status;
    Text appsflyerConversionData;
};
LOBBY_RECORD_DECL(LoginService_AppsflyerInfo_Request)

struct LoginService_AppsflyerInfo_Response : ServerCommonData {};
LOBBY_RECORD_DECL(LoginService_AppsflyerInfo_Response)

struct LoginService_UpdateAccountInfo_Request {
    int64_t userMoney = 0;
    int64_t exp = 0;
    int32_t lv = 0;
};
LOBBY_RECORD_DECL(LoginService_UpdateAccountInfo_Request)

struct LoginService_UpdateAccountInfo_Response : ServerCommonData {};
LOBBY_RECORD_DECL(LoginService_UpdateAccountInfo_Response)

// Token service.
struct JWTRefresh_Request {
    Text account;
};
LOBBY_RECORD_DECL(JWTRefresh_Request)

struct JWTRefresh_Response : ServerCommonData {
    Text account;
    Text jwt;
};
LOBBY_RECORD_DECL(JWTRefresh_Response)

}  // namespace Pellarine::Lobby::DataStruct

// Binding the signed-in account to a social-network account: the platform and its access token,
// answered with the account (unchanged) and the long-lived social token.
namespace Pellarine::Lobby::DataStruct {

struct LoginService_BindAccount_Request {
    // The key is loginPlatform here, where the login and account creation requests use platform.
    int32_t loginPlatform = 0;
    Text token;
};
LOBBY_RECORD_DECL(LoginService_BindAccount_Request)

struct LoginService_BindAccount_Response : ServerCommonData {
    Text account;
    Text fbtoken;
};
LOBBY_RECORD_DECL(LoginService_BindAccount_Response)

}  // namespace Pellarine::Lobby::DataStruct
