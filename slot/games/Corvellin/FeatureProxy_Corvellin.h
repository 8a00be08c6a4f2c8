#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/games/Corvellin/FeatureExtendInfoForFreeGameResult.h"

#include <optional>

namespace Korvane::Slot::Corvellin {

// The wheel record of the round in view.
class FeatureProxy_Corvellin : public IProxy {
public:
    std::optional<FeatureExtendInfoForFreeGameResult> freeExtendInfo;  // none: no record, or one that did not read

    bool isHitBonusFlag() const { return freeExtendInfo && freeExtendInfo->IsHitBonusFlag; }
    void SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record) { freeExtendInfo = record; }
    void ResetProxy() { freeExtendInfo.reset(); }
};

}  // namespace Korvane::Slot::Corvellin
