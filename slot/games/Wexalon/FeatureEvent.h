/*
 * Names the messages, effect sounds and animation clips that Wexalon's feature code uses as plain
 * strings, so sender and receiver share one constant. Messages come in pairs: a REQUEST asks for a
 * show, and the matching COMPLETE reports its end.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Slot::Wexalon {

struct FeatureEvent {
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    static constexpr const char* REQUEST_SHOW_BASE_WILD_MULTIPLIER = "FeatureEvent.REQUEST_SHOW_BASE_WILD_MULTIPLIER";
    static constexpr const char* ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE =
        "FeatureEvent.ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE";
    static constexpr const char* REQUEST_SHOW_NEW_LOCK_WILD = "FeatureEvent.REQUEST_SHOW_NEW_LOCK_WILD";
    static constexpr const char* ON_SHOW_NEW_LOCK_WILD_COMPLETE = "FeatureEvent.ON_SHOW_NEW_LOCK_WILD_COMPLETE";
    // FreeCardViewMediator listens for this request and broadcasts the completion below, straight
    // away if it has no view or proxy to show with.
    static constexpr const char* REQUEST_SHOW_ALL_CARD = "FeatureEvent.REQUEST_SHOW_ALL_CARD";
    static constexpr const char* ON_SHOW_ALL_CARD_COMPLETE = "FeatureEvent.ON_SHOW_ALL_CARD_COMPLETE";
};

// Effects, all on the effects channel.
struct FeatureSound {
    static constexpr const char* WILD_MULTIPLIER_SOUND = "Sound_SymbolWW_Multiplier";
    static constexpr const char* SELECT_BONUS = "Sound_SelectBonus";
    static constexpr const char* WILD_LOCK_TRANSITION = "Sound_LockWW_Transition";
    static constexpr const char* BONUS_COLLECT = "Sound_BonusCollect";
    static constexpr const char* BONUS_OVER = "Sound_BonusOver";
};

struct FeatureClip {
    static constexpr const char* WILD_NEW_LOCK = "Free_SymbolWL";
    static constexpr const char* BASE_WILD_CLIP = "Base_SymbolWW_{0}X";

    // The multiplier's state: 3 plays "Base_SymbolWW_3X".
    static std::string GetBaseWildMultiplierClip(int32_t multiplier) {
        std::string clip = BASE_WILD_CLIP;
        // The placeholder starts at index 14 and is 3 characters long. The template has to keep
        // "{0}": without it find returns npos and replace throws std::out_of_range.
        return clip.replace(clip.find("{0}"), 3, std::to_string(multiplier));
    }
};

}  // namespace Korvane::Slot::Wexalon
