/*
 * Answers which reels are locked from the round's record alone, taking a missing record as no
 * locks, and drops that record together with the announced reel on reset.
 */
#include "slot/games/Ilvanta/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Korvane::Slot::Ilvanta {

void FeatureProxy::ResetProxy() {
    freeExtendInfo.reset();
    expandIndex = 0;
}

int32_t FeatureProxy::LockOf(int32_t reel) const {
    // The sign test comes before the cast, which would turn -1 into a huge index.
    if (!freeExtendInfo || reel < 0 || static_cast<size_t>(reel) >= freeExtendInfo->lockColumn.size()) return 0;
    return freeExtendInfo->lockColumn[static_cast<size_t>(reel)];
}

int32_t FeatureProxy::CountLocks(std::optional<int32_t> value) const {
    if (!freeExtendInfo) return 0;
    const auto& locks = freeExtendInfo->lockColumn;
    // For {2, 1, 0, 2, 0}, CountLocks(2) gives 2 and CountLocks() gives 3.
    return static_cast<int32_t>(
        std::count_if(locks.begin(), locks.end(), [&](int32_t lock) { return value ? lock == *value : lock != 0; }));
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::FeatureProxy, "Korvane.Slot.Ilvanta.FeatureProxy") {
    using Korvane::Slot::Ilvanta::FeatureProxy;
    type.Base<Korvane::IProxy>().Field("expandIndex", &FeatureProxy::expandIndex);
}
