/*
 * Spells out the field list of each record in TokenRecords.h, which keeps the mapping header out
 * of the files that only use the records.
 */
#include "slot/framework/token/TokenRecords.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::TokenRecords {

// Lists are written by hand, so a new field has to be added here as well. Derived replies name
// ServerCommonData and list only their own fields.
LOBBY_RECORD(CreateAccountRequest, platform, accountType, fbToken, ssid, imeiCode)
LOBBY_DERIVED_RECORD(CreateAccountResponse, ServerCommonData, account, password)
LOBBY_RECORD(LoginRequest, platform, account, password, version)
LOBBY_DERIVED_RECORD(LoginResponse, ServerCommonData, account, jwt, fbtoken, newVersion)
LOBBY_RECORD(RefreshJWTRequest, account)
LOBBY_DERIVED_RECORD(RefreshJWTResponse, ServerCommonData, account, jwt)
LOBBY_RECORD(CS_CreateAccount, action, accessingToken)
LOBBY_RECORD(SC_CreateAccount, account, password, retStatus)
LOBBY_RECORD(FBInfo, token)
LOBBY_RECORD(CS_LoginRequest, account, password, tokenType, fbInfo, deviceInfo)
LOBBY_RECORD(SC_LoginRequest, qorToken, validTime, retStatus)
}  // namespace Korvane::Slot::TokenRecords

namespace Korvane::Slot::TokenRecords {

namespace Front {

// Inside Front, the name CreateAccountResponse means the front-login reply and not the lobby one.
LOBBY_RECORD(AccountHandleRequest, action, deviceInfo)
LOBBY_RECORD(TokenResponse, memberId, qorToken, validTime, retStatus)
LOBBY_RECORD(RefreshTokenRequest, memberId, qorToken)
LOBBY_RECORD(CreateAccountResponse, memberId, retStatus)
}  // namespace Front

}  // namespace Korvane::Slot::TokenRecords

