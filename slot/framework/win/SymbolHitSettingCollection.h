#pragma once

#include "core/ISetting.h"
#include "engine/anim/AnimatorController.h"
#include "slot/framework/win/SymbolHitSetting.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// A title's landing settings, in evaluation order.
class SymbolHitSettingCollection : public ISetting {
public:
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;  // given to every landing view
    int32_t ReelCount = 0;
    std::vector<SymbolHitSetting> symbolHitSettings;

    SymbolHitSettingCollection() = default;
    SymbolHitSettingCollection(const SymbolHitSettingCollection&) = default;

    // The setting of `id`, else the first whose wild is `id`; else logs and gives null.
    const SymbolHitSetting* GetSymbolSettingBySymbolID(int32_t id) const;
    // The setting of `id` alone, else every setting whose wild is `id`; else none.
    std::vector<const SymbolHitSetting*> GetSymbolSettingsBySymbolID(int32_t id) const;
};

}  // namespace Korvane::Slot
