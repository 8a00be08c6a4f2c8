#pragma once

namespace Korvane::Slot::Crullen {

struct FeatureSound {
    static constexpr const char* MULTIPLIER = "Sound_Multiplier";  // the multiplier changes
};

}  // namespace Korvane::Slot::Crullen
