#pragma once

#include "slot/framework/win/WinLineView.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/games/NorvessaFire/FeatureExtendInfoForFreeGameResult.h"

#include <memory>
#include <vector>

namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;

// The game's line-win view: a multiplier wild's winning cells are drawn with the picture of its
// multiplier, and the badges go as the wins show.
class WinLineView_Norvessa_Fire : public WinLineView {
public:
    static constexpr int32_t kMultiplierPictureBase = 12;  // x1 is drawn as 13, x2 as 14, x3 as 15

    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    WinLineView_Norvessa_Fire() = default;
    WinLineView_Norvessa_Fire(const WinLineView_Norvessa_Fire&) = default;

    void ShowWin(const WinParseData& winParseData) override;
    // Every winning cell of a multiplier wild takes the picture of its multiplier.
    static void DrawMultiplierWilds(WinParseData& data, const std::vector<WildFeature>& wilds);
};

}  // namespace Korvane::Slot::Norvessa_Fire
