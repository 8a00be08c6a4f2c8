/*
 * Holds the constants the game's parts share: message names, symbol ids, animator state names and
 * sound names. Commands, model and view meet through these values, so a sender and its listener
 * agree as long as both use the same constant. The symbol ids also exist as plain integers,
 * because the grids compared with them store int32_t cells.
 */
#pragma once

#include <cstdint>

namespace Korvane::Slot::Norvessa_Water {

// The game's messages.
struct FeatureEvent {
    // REQUEST_ messages ask for something to be done; the ON_..._COMPLETE ones report that it has
    // ended.
    static constexpr const char* REQUEST_SHOW_WILD = "FeatureEvent.REQUEST_SHOW_WILD";
    static constexpr const char* ON_SHOW_WILD_COMPLETE = "FeatureEvent.ON_SHOW_WILD_COMPLETE";
    static constexpr const char* REQUEST_HIDE_WILD_VIEW = "FeatureEvent.REQUEST_HIDE_WILD_VIEW";
    static constexpr const char* REQUEST_RESET_WILD_VIEW = "FeatureEvent.REQUEST_RESET_WILD_VIEW";
    static constexpr const char* REQUEST_FREE_WILD_HIT = "FeatureEvent.REQUEST_FREE_WILD_HIT";
    // FreeWaitWWHitCmd listens for this one and ends its job on it, so a mystery round does not
    // move on without it.
    static constexpr const char* ON_FREE_WILD_HIT_COMPLETE = "FeatureEvent.ON_FREE_WILD_HIT_COMPLETE";
};

// The numbers are compared with raw grid cells, so they must not be renumbered. WW is 0, so a
// zeroed cell reads as a wild.
enum class SymbolID : int32_t {
    WW = 0,
    C1 = 1,
    C2 = 2,
    C3 = 3,
    M1 = 4,
    M2 = 5,
    M3 = 6,
    M4 = 7,
    M5 = 8,
    M6 = 9,
    // Does not follow on from M6: the ids 10 to 13 have no name here.
    FreeWW = 14
};
// The camera shakes the game asks for; the Grand's is the feature's own.
enum class ShakeTypes : int32_t { FreeMystery = 0, LinkC3ShakeLv1 = 1, LinkC3ShakeLv2 = 2, GrandShake = 3 };

inline constexpr int32_t kWild = static_cast<int32_t>(SymbolID::WW);
inline constexpr int32_t kC2 = static_cast<int32_t>(SymbolID::C2);
inline constexpr int32_t kC3 = static_cast<int32_t>(SymbolID::C3);
inline constexpr int32_t kWaterWild = static_cast<int32_t>(SymbolID::FreeWW);

// Animation states of the game's symbol and effect animators.
struct AnimationName {
    static constexpr const char* link_SymbolC3Loop = "Link_SymbolC3Loop";
    static constexpr const char* link_SymbolC3Start = "Link_SymbolC3Start";
    static constexpr const char* link_SymbolC3 = "Link_SymbolC3";
    static constexpr const char* link_SymbolC2Plus = "Link_SymbolC2Plus";
    static constexpr const char* link_SymbolC3Plus = "Link_SymbolC3Plus";
    static constexpr const char* link_CollectOn = "Link_CollectOn";
    // The constant's name and the state's name differ here, so search for the string when looking
    // in the animator.
    static constexpr const char* free_showWildAnimation = "Free_SymbolWW_Lock";
    static constexpr const char* free_showExtraWildAnimation = "Free_SymbolWW_ExtraLock";
    static constexpr const char* free_waterFallAnimation = "Free_ReelWaterFX";
    // Also used as a trigger name: FreeWildView sets and resets a trigger called this on the
    // waterfall animators.
    static constexpr const char* free_waterFallEnterAnimation = "Free_ReelWaterFX_Enter";
    static constexpr const char* free_bubbleAnimation = "Free_MysteryBubbleFX";
    static constexpr const char* free_SymbolWW = "Free_SymbolWW";
    static constexpr const char* free_SymbolWWHit = "Free_SymbolWWHit";
};

// The game's sounds, all on the effects channel.
struct SoundName {
    // The first plays while the normal group is smaller than the view's fortuneCount, the second
    // from that count on.
    static constexpr const char* sound_FreeMystery01 = "Sound_FreeMystery01";
    static constexpr const char* sound_FreeMystery02 = "Sound_FreeMystery02";
    static constexpr const char* sound_FreeSymbolWWAdd01 = "Sound_FreeSymbolWWAdd01";
    static constexpr const char* sound_FreeSymbolWWAdd02 = "Sound_FreeSymbolWWAdd02";
    static constexpr const char* sound_LinkSymbolC3Start01 = "Sound_LinkSymbolC3Start01";
    static constexpr const char* sound_LinkSymbolC3Start02 = "Sound_LinkSymbolC3Start02";
    static constexpr const char* sound_LinkSymbolC3Add = "Sound_LinkSymbolC3Add";
};

}  // namespace Korvane::Slot::Norvessa_Water
