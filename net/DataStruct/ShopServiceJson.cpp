/*
 * Lists the mapped fields of the shop purchase records, with the response built on
 * ServerCommonData.
 */
#include "net/DataStruct/ShopService.h"

#include "net/DataStruct/RecordMapping.h"

namespace Pellarine::Lobby::DataStruct {

LOBBY_RECORD(ShopService_Purchase_Request, Receipt, Signature, ProductIndex, ProductType)
LOBBY_DERIVED_RECORD(ShopService_Purchase_Response, ServerCommonData, rewards)
}  // namespace Pellarine::Lobby::DataStruct

