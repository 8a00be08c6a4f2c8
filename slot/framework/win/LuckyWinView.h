#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/win/LuckyWinSettingCollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class LuckyWinViewMediator;

// Plays the near-win plan: a darkening mask over every stopped cell that cannot win, and a
// speed-up effect over the reel spinning on in slow motion.
class LuckyWinView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LuckyWinViewMediator> mediator;  // injected
    std::shared_ptr<LuckyWinSettingCollection> setting;
    std::string maskSortingLayerName;
    std::string reelEffectSortingLayerName;
    int32_t maskSortingOrder = 0;
    engine::Ref<engine::GameObject> maskPrefab;                          // holds a sprite renderer
    std::vector<std::vector<engine::Ref<engine::GameObject>>> maskPool;  // [reel][row], built once

    LuckyWinView() = default;
    LuckyWinView(const LuckyWinView& other);

    void InitMaskPool(const std::vector<std::vector<SymbolViewInfo>>& allsymbols);
    void AddReelEffects(int32_t reelIndex, engine::Vector3 pos);
    void PlayReelEffet(int32_t reelIndex);
    void HideReelEffect(int32_t reelIndex);
    bool HasReelEffectTemplate(int32_t reelIndex) const;
    bool HasReelEffects() const;
    int32_t MaskReelCount() const { return static_cast<int32_t>(maskPool.size()); }
    // Reels 0 .. curReelIndex: a mask shows exactly on the cells `position` gives and leaves
    // unmarked; without `position` every mask of those reels goes.
    void SetReelMask(int32_t curReelIndex, const std::vector<std::vector<bool>>* position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SymbolView* ReelEffect(int32_t reelIndex) const;
};

}  // namespace Korvane::Slot
