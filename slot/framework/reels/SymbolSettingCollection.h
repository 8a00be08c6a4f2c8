#pragma once

#include "core/ISetting.h"
#include "engine/anim/AnimatorController.h"
#include "slot/framework/reels/SymbolSetting.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// A game's symbol settings, indexed by symbol id.
class SymbolSettingCollection : public ISetting {
public:
    bool animationOnTop = false;  // win animations are sorted by cell (GetAnimationOnTopOrder)
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;  // for win and landing views
    std::vector<SymbolSetting> symbolSettings;

    SymbolSettingCollection() = default;
    SymbolSettingCollection(const SymbolSettingCollection&) = default;

    // The setting of `id`, or null for an id the game has no setting for (a strip or a result
    // naming a symbol the assets lack).
    const SymbolSetting* Find(int32_t id) const;

    // Cells further right and lower draw above: 100 x + 50 y + 50.
    static int32_t GetAnimationOnTopOrder(int32_t x, int32_t y);
};

}  // namespace Korvane::Slot
