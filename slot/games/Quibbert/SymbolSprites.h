#pragma once

#include "engine/render/Sprite.h"
#include "engine/runtime/NetFormat.h"
#include "slot/framework/reels/SymbolSettingCollection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Quibbert {

// The foreground sprite of a symbol, or null for an id the settings do not hold.
inline std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<SymbolSettingCollection>& settings, int32_t id) {
    if (!settings || id < 0 || static_cast<size_t>(id) >= settings->symbolSettings.size()) return nullptr;
    return settings->symbolSettings[static_cast<size_t>(id)].foreground;
}

inline std::string WithId(const std::string& pattern, int32_t id) { return engine::NetFormat::Format(pattern, id); }

}  // namespace Korvane::Slot::Quibbert
