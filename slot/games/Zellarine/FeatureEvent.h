/*
 * Names the broadcasts and sounds that the archer show's parts share, so that sender and receiver
 * agree on one text. In a shot's order, the archer's mediator announces the holding pose, then the
 * fire bird, then the shot, and finally the end of the show. The symbol texts of the fall and the
 * huge bird follow the same scheme, and the views hand the sound names to the sound service's
 * PlayFX.
 */
#pragma once

namespace Korvane::Slot::Zellarine {

// The archer show's broadcasts; the texts are what travels on the bus.
struct FeatureEvent {
    static constexpr const char* ON_FEATURE_DATA_COMPLETE = "FeatureEvent.ON_FEATURE_DATA_COMPLETE";
    // The spelling and case of the texts do not follow the constant names, so use the constant and
    // never retype the text.
    static constexpr const char* ON_START_SHOW_AT_FIRST_TIME_ENTER_FREE_GAME =
        "FeatureEvent.On_StartHobrevinShowAtFirstTimeEnterFreeGame";
    static constexpr const char* On_PLAY_HERO_AND_BOW = "FeatureEvent.On_PlayHeroAndBow";
    static constexpr const char* ON_HOBREVIN_HOLDING = "FeatureEvent.On_HobrevinHolding";
    static constexpr const char* ON_PLAY_FIRE_BIRD = "FeatureEvent.On_PlayFireBird";
    static constexpr const char* ON_HOBREVIN_SHOT = "FeatureEvent.On_HobrevinShot";
    // Sent from two places in the archer's view: its Hide and its separate completion call.
    static constexpr const char* ON_FINISH_HOBREVIN_SHOW = "FeatureEvent.On_FinishHobrevinShow";
    static constexpr const char* ON_SHOW_FALLING_LOCKED_SYMBOL = "FeatureEvent.On_ShowFallingLockedSymbol";
    static constexpr const char* ON_FINISH_FALLING_SHOW_SYMBOL = "FeatureEvent.On_finishFallingShowSYmbol";
    static constexpr const char* ON_SHOW_HUGE_FIRE_BIRD = "FeatureEvent.On_ShowHugeFireBird";
    static constexpr const char* ON_FINISH_SHOW_HUGE_FIRE_BIRD = "FeatureEvent.On_FinishShowHugeFireBird";
    static constexpr const char* ON_PLAY_ARROW = "FeatureEvent.On_PlayArrow";
};

// Effects, all on the effects channel.
struct FeatureSound {
    static constexpr const char* Hobrevin_Start_SOUND01 = "Sound_FreeSymbolC201Lv1_01";
    static constexpr const char* Hobrevin_Start_SOUND02 = "Sound_FreeSymbolC201Lv2_01";
    static constexpr const char* Huge_FireBird_Sound = "Sound_FreeSymbolWWBig";
    static constexpr const char* FireBird_Fly_Sound = "Sound_FreeSymbolC201_04";
    static constexpr const char* LockedWild_Hit_Sound = "Sound_FreeSymbolC201_03";
    // Played as the archer looses the shot, whereas LockedWild_Hit_Sound plays as each wild lands.
    static constexpr const char* Falling_Symbol_Sound = "Sound_FreeSymbolC201_02";
    static constexpr const char* FREE_BACKGROUND_BGM_01 = "Sound_FreeBackground_01";
    static constexpr const char* FREE_BACKGROUND_BGM_02 = "Sound_FreeBackground_02";
};

}  // namespace Korvane::Slot::Zellarine
