/*
 * Declares the shop purchase exchange: the request carries the purchase proof and product numbers,
 * and the response adds reward rows to the common status.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

struct ShopService_Purchase_Request {
    // Capitalised, unlike `receipt` in the reward requests; the mapping list uses this spelling.
    Text Receipt;
    Text Signature;
    int32_t ProductIndex = 0;
    int32_t ProductType = 0;
};
LOBBY_RECORD_DECL(ShopService_Purchase_Request)

struct ShopService_Purchase_Response : ServerCommonData {
    ResourceRows rewards;
};
LOBBY_RECORD_DECL(ShopService_Purchase_Response)

}  // namespace Pellarine::Lobby::DataStruct
