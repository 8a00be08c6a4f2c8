/*
 * Holds a clip name as one constant for callers to share.
 */
#pragma once

namespace Korvane::Slot::Ferrowen {

struct FeatureClip {
    static constexpr const char* SHOW_ADD_SYMBOL = "ShowAddSymbol";
};

}  // namespace Korvane::Slot::Ferrowen
