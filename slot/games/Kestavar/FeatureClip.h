#pragma once

#include <cstdint>

namespace Korvane::Slot::Kestavar {

// A figure's animations, played by number: "0" its arrival, "1" its idle loop, "2" its throw,
// "3" its death.
enum class KestavarClip : int32_t { Hide = 0, Loop = 1, Shoot = 2, Death = 3 };

struct SymbolID {
    static constexpr int32_t Wild = 0;
};

// The phases of a round-2 spin's figure sequence.
enum class Round2State : int32_t { Multiply = 0, JumpOut = 1, JumpIn = 2 };

// Round 2's symbol animation states.
struct FeatureRound2Clip {
    static constexpr const char* WILD_CLIP = "Base_SymbolWW";
    static constexpr const char* MULTIPLY = "Free_Round2_Kestavar_Multiply";
    static constexpr const char* FULL_KESTAVAR = "Free_SymbolWWHitR2Full";
    static constexpr const char* ONE_JUMP_OUT = "Free_Round2_Kestavar_OneKestavarJumpOut";
    static constexpr const char* TWO_JUMP_OUT = "Free_Round2_Kestavar_TwoKestavarJumpOut";
};

}  // namespace Korvane::Slot::Kestavar
