#pragma once

#include "core/ISetting.h"
#include "ui/widgets/ScrollingData.h"

#include <string>
#include <vector>

namespace Korvane::Slot {

// A designer table of big-win levels by win multiple (win divided by total bet), in ascending
// order of multiple; level 0 serves the small multiples.
class WinScrollingSetting : public ISetting {
public:
    struct ScrollingSetting {
        float multiple = 0;  // the multiple from which the level applies
        float duration = 0;  // seconds of the count-up
        bool scrollDownBarCredit = false;
        WinEmitterType emitterType = WinEmitterType::None;
        WinScrollType winEffectType = WinScrollType::None;
        float canPassDuration = 0;
        float pauseWhenCompleteDuration = 0;
        float completeToHideDuration = 0;
        bool saveToHonorWall = false;
        std::string scrollingStartSoundName;
        std::string scrollingSoundName;
        std::string scrollingEndSoundName;

        ScrollingSetting Clone() const { return *this; }
    };

    std::vector<ScrollingSetting> settings;

    WinScrollingSetting() = default;
    WinScrollingSetting(const WinScrollingSetting&) = default;
};

}  // namespace Korvane::Slot
