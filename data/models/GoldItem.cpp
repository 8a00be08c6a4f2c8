/*
 * Credits gold straight to the 32-bit balance in UserData.
 */
#include "data/models/GoldItem.h"

#include "data/GameDatasManager.h"
#include "data/UserData.h"

#include <algorithm>
#include <limits>

namespace ResourceItem {

void GoldItem::AddToResource() {
    auto& user = GameDatasManager::Get<Common::Data::UserData>();
    // Added in 64 bits and clamped before narrowing: 2147483000 + 1000 stores 2147483647.
    const int64_t gold = std::clamp<int64_t>(int64_t{user.Gold} + Count(), std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    user.Gold = static_cast<int32_t>(gold);
}

}  // namespace ResourceItem
