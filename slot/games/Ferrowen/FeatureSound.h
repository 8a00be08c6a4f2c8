/*
 * Holds a sound name as one constant for callers to share.
 */
#pragma once

namespace Korvane::Slot::Ferrowen {

struct FeatureSound {
    static constexpr const char* FREE_BGM_2 = "Sound_FreeBackground2";
};

}  // namespace Korvane::Slot::Ferrowen
