#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct LoginService_Login_Request {
    int32_t platform = 0;
    Text account;
    Text password;
    Text version;
};
LOBBY_RECORD(LoginService_Login_Request, platform, account, password, version)

struct LoginService_Login_Response : ServerCommonData {
    Text account;
    Text jwt;
    Text fbtoken;
    Text newVersion;
    int32_t ssid = 0;
};
LOBBY_DERIVED_RECORD(LoginService_Login_Response, ServerCommonData, account, jwt, fbtoken, newVersion, ssid)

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
    lobbyrecord::Json adjustAttribution;
};
LOBBY_RECORD(LoginService_CreateAccount_Request, platform, accountType, fbToken, appleToken, ssid, imeiCode, mail,
             advertisingId, organic, appsflyerConversionData, adjustAttribution)

struct LoginService_CreateAccount_Response : ServerCommonData {
    Text account;
    Text password;
    bool hasaccount = false;
    int32_t ssid = 0;
};
LOBBY_DERIVED_RECORD(LoginService_CreateAccount_Response, ServerCommonData, account, password, hasaccount, ssid)

struct LoginService_UpdateFBToken_Request {
    Text fbtoken;
};
LOBBY_RECORD(LoginService_UpdateFBToken_Request, fbtoken)

struct LoginService_UpdateFBToken_Response : ServerCommonData {
    Text fbtoken;
};
LOBBY_DERIVED_RECORD(LoginService_UpdateFBToken_Response, ServerCommonData, fbtoken)

struct LoginService_GetAccountInfo_Request {};
LOBBY_EMPTY_RECORD(LoginService_GetAccountInfo_Request)

struct LoginService_GetAccountInfo_Response : ServerCommonData {
    ResourceRows userMoney;
    int64_t exp = 0;
    int32_t lv = 0;
};
LOBBY_DERIVED_RECORD(LoginService_GetAccountInfo_Response, ServerCommonData, userMoney, exp, lv)

struct LoginService_GetAccountDetailInfo_Request {};
LOBBY_EMPTY_RECORD(LoginService_GetAccountDetailInfo_Request)

struct LoginService_GetAccountDetailInfo_Response : ServerCommonData {
    Text account;
    Text nickName;
    int32_t fbfirstreward = 0;
    int64_t exp = 0;
    int32_t lv = 0;
    int32_t avatarID = 0;
    IntArray iappackage;
};
LOBBY_DERIVED_RECORD(LoginService_GetAccountDetailInfo_Response, ServerCommonData, account, nickName, fbfirstreward,
                     exp, lv, avatarID, iappackage)

struct LoginService_GetAvatorList_Request {};
LOBBY_EMPTY_RECORD(LoginService_GetAvatorList_Request)

struct LoginService_GetAvatorList_Response : ServerCommonData {
    IntArray avatorList;
};
LOBBY_DERIVED_RECORD(LoginService_GetAvatorList_Response, ServerCommonData, avatorList)

struct LoginService_UpdateAvatorId_Request {
    int32_t Id = 0;
};
LOBBY_RECORD(LoginService_UpdateAvatorId_Request, Id)

struct LoginService_UpdateAvatorId_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(LoginService_UpdateAvatorId_Response, ServerCommonData)

struct LoginService_UnLockAvatorld_Request {
    int32_t Id = 0;
};
LOBBY_RECORD(LoginService_UnLockAvatorld_Request, Id)

struct LoginService_UnLockAvatorld_Response : ServerCommonData {
    ResourceRows credit;
    IntArray avatarList;
};
LOBBY_DERIVED_RECORD(LoginService_UnLockAvatorld_Response, ServerCommonData, credit, avatarList)

struct LoginService_CreditNotEnough_Request {
    int32_t Level = 0;
    int64_t Credit = 0;
};
LOBBY_RECORD(LoginService_CreditNotEnough_Request, Level, Credit)

struct LoginService_CreditNotEnough_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(LoginService_CreditNotEnough_Response, ServerCommonData)

struct LoginService_AppsflyerInfo_Request {
    Text organic;
    Text af_status;
    Text appsflyerConversionData;
};
LOBBY_RECORD(LoginService_AppsflyerInfo_Request, organic, af_status, appsflyerConversionData)

struct LoginService_AppsflyerInfo_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(LoginService_AppsflyerInfo_Response, ServerCommonData)

struct LoginService_UpdateAccountInfo_Request {
    int64_t userMoney = 0;
    int64_t exp = 0;
    int32_t lv = 0;
};
LOBBY_RECORD(LoginService_UpdateAccountInfo_Request, userMoney, exp, lv)

struct LoginService_UpdateAccountInfo_Response : ServerCommonData {};
LOBBY_DERIVED_EMPTY_RECORD(LoginService_UpdateAccountInfo_Response, ServerCommonData)

// Token service.
struct JWTRefresh_Request {
    Text account;
};
LOBBY_RECORD(JWTRefresh_Request, account)

struct JWTRefresh_Response : ServerCommonData {
    Text account;
    Text jwt;
};
LOBBY_DERIVED_RECORD(JWTRefresh_Response, ServerCommonData, account, jwt)

}  // namespace Pellarine::Lobby::DataStruct

// Binding the signed-in account to a social-network account: the platform and its access token,
// answered with the account (unchanged) and the long-lived social token.
namespace Pellarine::Lobby::DataStruct {

struct LoginService_BindAccount_Request {
    int32_t loginPlatform = 0;
    Text token;
};
LOBBY_RECORD(LoginService_BindAccount_Request, loginPlatform, token)

struct LoginService_BindAccount_Response : ServerCommonData {
    Text account;
    Text fbtoken;
};
LOBBY_DERIVED_RECORD(LoginService_BindAccount_Response, ServerCommonData, account, fbtoken)

}  // namespace Pellarine::Lobby::DataStruct
