/*
 * Defines the to_json and from_json pairs that LoginService.h declares. A plain record starts a
 * fresh JSON object and appends its members in the order listed here. A derived record first runs
 * the ServerCommonData mapping, which has to produce the object that its own members are then
 * appended to. The macros stay inside the records' namespace because the JSON library finds the
 * functions by argument-dependent lookup.
 */
#include "net/DataStruct/LoginService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

// The list given to the macro decides what is sent and in which order. For example,
// LoginService_UpdateAccountInfo_Request with userMoney 500, exp 20 and lv 3 becomes
// {"userMoney":500,"exp":20,"lv":3}. Appending does not look for an equal key, so a derived record
// must not list a name that its base already writes, or the key goes out twice.
LOBBY_RECORD(LoginService_Login_Request, platform, account, password, version)
LOBBY_DERIVED_RECORD(LoginService_Login_Response, ServerCommonData, account, jwt, fbtoken, newVersion, ssid)
LOBBY_RECORD(LoginService_CreateAccount_Request, platform, accountType, fbToken, appleToken, ssid, imeiCode, mail,
             advertisingId, organic, appsflyerConversionData, adjustAttribution)
LOBBY_DERIVED_RECORD(LoginService_CreateAccount_Response, ServerCommonData, account, password, hasaccount, ssid)
LOBBY_RECORD(LoginService_UpdateFBToken_Request, fbtoken)
LOBBY_DERIVED_RECORD(LoginService_UpdateFBToken_Response, ServerCommonData, fbtoken)
LOBBY_EMPTY_RECORD(LoginService_GetAccountInfo_Request)
LOBBY_DERIVED_RECORD(LoginService_GetAccountInfo_Response, ServerCommonData, userMoney, exp, lv)
LOBBY_EMPTY_RECORD(LoginService_GetAccountDetailInfo_Request)
LOBBY_DERIVED_RECORD(LoginService_GetAccountDetailInfo_Response, ServerCommonData, account, nickName, fbfirstreward,
                     exp, lv, avatarID, iappackage)
LOBBY_EMPTY_RECORD(LoginService_GetAvatorList_Request)
LOBBY_DERIVED_RECORD(LoginService_GetAvatorList_Response, ServerCommonData, avatorList)
LOBBY_RECORD(LoginService_UpdateAvatorId_Request, Id)
LOBBY_DERIVED_EMPTY_RECORD(LoginService_UpdateAvatorId_Response, ServerCommonData)
LOBBY_RECORD(LoginService_UnLockAvatorld_Request, Id)
LOBBY_DERIVED_RECORD(LoginService_UnLockAvatorld_Response, ServerCommonData, credit, avatarList)
LOBBY_RECORD(LoginService_CreditNotEnough_Request, Level, Credit)
LOBBY_DERIVED_EMPTY_RECORD(LoginService_CreditNotEnough_Response, ServerCommonData)
LOBBY_RECORD(LoginService_AppsflyerInfo_Request, organic, af_status, appsflyerConversionData)
LOBBY_DERIVED_EMPTY_RECORD(LoginService_AppsflyerInfo_Response, ServerCommonData)
LOBBY_RECORD(LoginService_UpdateAccountInfo_Request, userMoney, exp, lv)
LOBBY_DERIVED_EMPTY_RECORD(LoginService_UpdateAccountInfo_Response, ServerCommonData)
LOBBY_RECORD(JWTRefresh_Request, account)
LOBBY_DERIVED_RECORD(JWTRefresh_Response, ServerCommonData, account, jwt)
LOBBY_RECORD(LoginService_BindAccount_Request, loginPlatform, token)
LOBBY_DERIVED_RECORD(LoginService_BindAccount_Response, ServerCommonData, account, fbtoken)
}  // namespace Pellarine::Lobby::DataStruct

