#include "slot/games/Thimbrel/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/LockGridRead.h"
#include "slot/games/Thimbrel/FeatureEvent.h"

template class Korvane::Slot::LockGridProxy<Korvane::Slot::Thimbrel::FeatureExtendInfoForFreeGameResult>;

namespace Korvane::Slot::Thimbrel {

FeatureProxy::FeatureProxy() : LockGridProxy(FeatureEvent::ON_FEATURE_DATA_COMPLETE) {}

void FeatureProxy::SetExtendInfo(FreeRecord record) {
    LockGridProxy::SetExtendInfo(std::move(record));
    if (!NowWWs) {
        NowWWs.emplace(static_cast<size_t>(TwentyReelGrid::kColumns),
                       std::vector<bool>(static_cast<size_t>(TwentyReelGrid::kRows), false));
        lockRound_ = 0;
        lockEndedRound_ = 0;
    }
}

void FeatureProxy::SetNowWW(int32_t x, int32_t y) {
    if (!NowWWs || x < 0 || y < 0 || static_cast<size_t>(x) >= NowWWs->size() ||
        static_cast<size_t>(y) >= (*NowWWs)[static_cast<size_t>(x)].size())
        return;
    (*NowWWs)[static_cast<size_t>(x)][static_cast<size_t>(y)] = true;
}

bool FeatureProxy::IsNowWW(int32_t x, int32_t y) const {
    if (!NowWWs || x < 0 || y < 0 || static_cast<size_t>(x) >= NowWWs->size() ||
        static_cast<size_t>(y) >= (*NowWWs)[static_cast<size_t>(x)].size())
        return false;
    return (*NowWWs)[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::FeatureProxy, "Korvane.Slot.Thimbrel.FeatureProxy") {
    type.Base<Korvane::IProxy>();
}
