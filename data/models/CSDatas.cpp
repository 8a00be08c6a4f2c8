/*
 * Passes the record types to the inherited Initialize as one template list; a new record needs its
 * header included and its type added there.
 */
#include "data/models/CSDatas.h"

#include "data/UserData.h"
#include "data/models/AdvData.h"
#include "data/models/FriendData.h"
#include "data/models/LoadingData.h"
#include "data/models/LobbyData.h"
#include "data/models/LoginData.h"
#include "data/models/QuestsData.h"
#include "data/models/ShopData.h"
#include "data/models/StoreData.h"

namespace Common::Data {

void CSDatas::ExInitialize() {
    Initialize<LoginData, LoadingData, UserData, StoreData, FriendData, LobbyData, ShopData, QuestsData, AdvData>();
}

}  // namespace Common::Data
