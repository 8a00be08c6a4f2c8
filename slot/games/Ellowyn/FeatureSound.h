#pragma once

namespace Korvane::Slot::Ellowyn {

// Sound clips the game plays by name.
struct FeatureSound {
    static constexpr const char* GAME_SCORING = "Sound_GameScoring_Ellowyn";
    static constexpr const char* SCORING_SUPER = "Sound_Scoring07";
    static constexpr const char* SYMBOL_SHATTER = "Sound_BaseSymbolShatter";
    static constexpr const char* SCATTER_FLYING = "Sound_FreeScatterFlying";
};

}  // namespace Korvane::Slot::Ellowyn
