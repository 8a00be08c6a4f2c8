#pragma once

namespace Korvane::Slot::Pimmarel {

// The full-screen animation's start and end, under the names the title's scenes share with Joskavel.
struct FeatureEvent_Pimmarel {
    static constexpr const char* OnFullAnimationStart = "FeatureEvent_Joskavel.OnFeatureStart";
    static constexpr const char* OnFullAnimationComplete = "FeatureEvent_Joskavel.OnFeatureComplete";
};

}  // namespace Korvane::Slot::Pimmarel
