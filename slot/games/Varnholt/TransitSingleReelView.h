#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/reels/ReelSetting.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Varnholt {

// One still reel of the transit layer: its visible rows with one extra cell above and one below
// (row r is `symbols[r + 1]`), a root that scales and moves as a whole, and the reel's glow.
class TransitSingleReelView : public engine::Behaviour {
public:
    int32_t index = 0;
    std::vector<engine::Ref<WinSymbolView>> symbols;
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    std::shared_ptr<ReelSetting> reelSetting;
    std::shared_ptr<ReelSetting> runtimeReelSetting;
    engine::Ref<engine::Transform> _scaleRoot;
    engine::Ref<SymbolView> reelGlowView;

    TransitSingleReelView() = default;
    TransitSingleReelView(const TransitSingleReelView&) = default;

    // The root that scales and moves; the reel's own transform without one.
    engine::Transform* scaleRoot();
    int32_t Rows() const { return static_cast<int32_t>(symbols.size()) - 2; }

    void SetSymbolSetting(std::shared_ptr<SymbolSettingCollection> settings);
    void SetReelSetting(std::shared_ptr<ReelSetting> setting);
    // Entry k (extra cells included) draws its foreground at `sortingOrder` + k, its background one below.
    void SetSymbolsSortingOrder(int32_t sortingOrder);
    // Row `index`; a background of -1 takes the foreground's order.
    void SetSymbolSortingOrder(int32_t index, int32_t foreGroundSortingOrder, int32_t backGroundSortingOrder);
    void ShowSymbols();
    void HideSymbols();
    // Row `index` shows `symbolID` with its setting's pictures; a row or symbol the reel lacks is left alone.
    void UpdateSymbol(int32_t index, int32_t symbolID);
    void PlaySymbolAnimation(int32_t symbolIndex, const std::string& playID, float frame,
                             SymbolView::CallBack callBack);
    void PlayReelGlowEffect(const std::string& clipName, SymbolView::CallBack callBack = {});
    void StopReelGlowEffect();
    // Row `symbolIndex`'s view; null outside the reel.
    WinSymbolView* GetSymbolView(int32_t symbolIndex) const;
    float GetSymbolCurrentPlayFrame(int32_t symbolIndex) const;
};

}  // namespace Korvane::Slot::Varnholt
