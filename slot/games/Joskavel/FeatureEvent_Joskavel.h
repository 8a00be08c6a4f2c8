#pragma once

#include <cstdint>

namespace Korvane::Slot::Joskavel {

// The face change of a free round and the base game's bonus wheel, each from its start to its end.
struct FeatureEvent_Joskavel {
    static constexpr const char* OnFeatureStart = "FeatureEvent_Joskavel.OnFeatureStart";
    static constexpr const char* OnFeatureComplete = "FeatureEvent_Joskavel.OnFeatureComplete";
    static constexpr const char* OnBonusStart = "FeatureEvent_Joskavel.OnBonusStart";
    static constexpr const char* OnBonusComplete = "FeatureEvent_Joskavel.OnBonusComplete";
};

// The symbol ids of the title.
struct SymbolID {
    static constexpr int32_t Wild = 0;
    static constexpr int32_t C1 = 1;
    static constexpr int32_t C2 = 2;
    static constexpr int32_t M1 = 3;
    static constexpr int32_t M2 = 4;
    static constexpr int32_t M3 = 5;
    static constexpr int32_t M4 = 6;
    static constexpr int32_t M5 = 7;
};

}  // namespace Korvane::Slot::Joskavel
