/*
 * Names the messages that this game's commands, mediators and views exchange over the bus. Most
 * come in pairs, a REQUEST_ that starts some work and an ON_..._COMPLETED that reports its end, so
 * a command can stay open between the two. Senders and listener registrations use the same
 * constants, which keeps both sides in step when a text changes.
 */
#pragma once

namespace Korvane::Slot::Ellowyn {

// The game's bus messages.
struct FeatureEvent {
    // Each text must stay different from the others, or two messages would share one name.
    static constexpr const char* ON_REEL_SYMBOL_EFFECT_COMPLETED = "FeatureEvent.On_Reel_Symbol_Effect_Completed";
    static constexpr const char* REQUEST_REEL_SYMBOL_EFFECT = "FeatureEvent.Request_Reel_Symbol_Effect";
    static constexpr const char* ON_SCATTER_SHOW_COMPLETED = "FeatureEvent.On_Scatter_Show_Completed";
    static constexpr const char* REQUEST_SCATTER_SHOW = "FeatureEvent.Request_Scatter_Show";
    static constexpr const char* ON_SUB_REMAIN_ROUND_COMPLETED = "FeatureEvent.On_Sub_Remain_Round_Completed";
    static constexpr const char* REQUEST_SUB_REMAIN_ROUND = "FeatureEvent.Request_Sub_Remain_Round";
    static constexpr const char* ON_ADD_NEXT_STAGE_ROUND_COMPLETED = "FeatureEvent.On_Add_Next_Stage_Round_Completed";
    static constexpr const char* REQUEST_ADD_NEXT_STAGE_ROUND = "FeatureEvent.Request_Add_Next_Stage_Round";
    static constexpr const char* ON_CHANGE_ROUND_INFO_TO_NEXT_LEVEL_COMPLETED =
        "FeatureEvent.On_Change_Round_Info_To_Next_Level_Completed";
    static constexpr const char* REQUEST_CHANGE_ROUND_INFO_TO_NEXT_LEVEL =
        "FeatureEvent.Request_Change_Round_Info_To_Next_Level";
    // Sent by BaseGameBackgroundMediator when the entrance ends, is cut short, or has no view to
    // play it.
    static constexpr const char* ON_PLAY_LANDING_ANIMATION_COMPLETED =
        "FeatureEvent.On_Play_Landing_Animation_Completed";
    static constexpr const char* REQUEST_PLAY_LANDING_ANIMATION = "FeatureEvent.Request_Play_Landing_Animation";
    // This request and the next three have no completion counterpart in this list.
    static constexpr const char* REQUEST_SET_START_PARAMETER = "FeatureEvent.Request_Set_Start_Parameter";
    static constexpr const char* REQUEST_BIG_WIN_CHECK = "FeatureEvent.Request_Big_Win_Check";
    static constexpr const char* REQUEST_CHANGE_FREE_GAME_BACKGROUND =
        "FeatureEvent.Request_Change_Free_Game_Background";
    static constexpr const char* REQUEST_CHECK_FREE_ROUND_INFO_CHANGE =
        "FeatureEvent.Request_Check_Free_Round_Info_Change";
    // ClearSymbolBackgroundCmd completes on this message once its request has been taken.
    static constexpr const char* ON_CLEAR_SYMBOL_BACKGROUND_COMPLETED =
        "FeatureEvent.On_Clear_Symbol_Background_Completed";
    static constexpr const char* REQUEST_CLEAR_SYMBOL_BACKGROUND = "FeatureEvent.Request_Clear_Symbol_Background";
    // The reverse case: a completion with no matching play request here.
    static constexpr const char* ON_PLAY_BIG_WIN_COMPLETED = "FeatureEvent.On_Play_Big_Win_Completed";
};

}  // namespace Korvane::Slot::Ellowyn
