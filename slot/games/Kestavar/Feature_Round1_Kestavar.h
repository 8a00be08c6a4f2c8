/*
 * Gives round 1's messages their string names, each prefixed with the struct's name to keep them
 * apart from other events. Sender and listener must use the same constant for a message to arrive.
 */
#pragma once

namespace Korvane::Slot::Kestavar {

// Round 1's messages: figures arrive, shoot and die, the bar counts and files scrolls.
struct Feature_Round1_Kestavar {
    static constexpr const char* ON_FEATURE_START = "Feature_Round1_Kestavar.ON_FEATURE_START";
    // The spelling is part of the message's value, so a listener that writes the string by hand
    // must match it exactly.
    static constexpr const char* ON_FEATURE_COMPELET = "Feature_Round1_Kestavar.ON_FEATURE_COMPELET";
    static constexpr const char* ON_SHOOT_AllCOMPELET = "Feature_Round1_Kestavar.ON_SHOOT_AllCOMPELET";
    static constexpr const char* ON_SHOOT_TIME = "Feature_Round1_Kestavar.ON_SHOOT_TIME";
    static constexpr const char* ON_DEATH_TIME = "Feature_Round1_Kestavar.ON_DEATH_TIME";
    static constexpr const char* ON_DEATH_COMPELET = "Feature_Round1_Kestavar.ON_DEATH_COMPELET";
    static constexpr const char* ON_ROUND1_OVER = "Feature_Round1_Kestavar.ON_ROUND1_OVER";
    static constexpr const char* REQUEST_RECOVERY = "Feature_Round1_Kestavar.REQUEST_RECOVERY";
    // Broadcast by FeatureProxy::SetCurrentRoundInfo when a record carries power card darts,
    // before that record becomes current.
    static constexpr const char* REQUEST_POWER_CARD_EFFECT = "Feature_Round1_Kestavar.REQUEST_POWER_CARD_EFFECT";
    static constexpr const char* REQUEST_SHOW_BIGACTIVE = "Feature_Round1_Kestavar.REQUEST_SHOW_BIGACTIVE";
    static constexpr const char* ON_SHOW_BIGACTIVE_COMPLETE = "Feature_Round1_Kestavar.ON_SHOW_BIGACTIVE_COMPLETE";
    static constexpr const char* REQUEST_UI_MOVELEFT = "Feature_Round1_Kestavar.REQUEST_UI_MOVELEFT";
};

}  // namespace Korvane::Slot::Kestavar
