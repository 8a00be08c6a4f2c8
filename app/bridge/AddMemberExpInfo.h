#pragma once

#include "app/bridge/ItemInfo.h"
#include "data/models/ChipInfo.h"
#include "engine/runtime/OrderedMap.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

// The experience and level a spin brought, with what each level reached gives; the dictionaries
// are keyed by the level reached.
struct AddMemberExpInfo {
    int32_t lv = 0;
    int64_t exp = 0;
    int32_t upgradeLv = 0;
    int64_t balance = 0;
    engine::OrderedMap<int32_t, std::vector<ItemInfo>> upgradeGift;
    engine::OrderedMap<int32_t, int64_t> upgradePrize;
    engine::OrderedMap<int32_t, std::vector<ChipInfo>> upgradeCollectionItem;
    int32_t vipLv = 0;
    int64_t vipExp = 0;
    int32_t upgradeVipLv = 0;
    engine::OrderedMap<int32_t, int64_t> upgradeVipPrize;
};
LOBBY_RECORD_DECL(AddMemberExpInfo)
