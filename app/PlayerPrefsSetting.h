#pragma once

#include <cstdint>
#include <string>

// The player's on/off settings, one bit each in the preference "UserSetting", and the language
// choice in a key of its own.
class PlayerPrefsSetting {
public:
    enum class SettingType {
        BGM = 0,
        SoundFX = 1,
        Push = 2,
        Vibrate = 3,
        Language = 4,
        PowerMode = 5,
        RewardAnnounce = 6,
        BigWinShare = 7,
        MAX = 8
    };
    enum class LanguageSelect { ENGLISH = 0, CHINESE_TRADITIONAL = 1 };

    static constexpr const char* LANGUAGE_SETTING_KEY = "UserSetting_Language";
    static constexpr const char* SETTING_KEY = "UserSetting";
    // Every flag on but PowerMode.
    static constexpr int32_t mDefaultSettingVal = 223;
    static inline int32_t mCurrentSettingVal = mDefaultSettingVal;

    static bool GetFlagSetting(SettingType type);
    static void ToggleSetting(bool isOn, SettingType type);
    static void RecoverSettingFromValue();

    static bool GetBGM() { return GetFlagSetting(SettingType::BGM); }
    static void SetBGM(bool isOn) { ToggleSetting(isOn, SettingType::BGM); }
    static bool GetSound() { return GetFlagSetting(SettingType::SoundFX); }
    static void SetSound(bool isOn) { ToggleSetting(isOn, SettingType::SoundFX); }
    static bool GetPush() { return GetFlagSetting(SettingType::Push); }
    static void SetPush(bool isOn) { ToggleSetting(isOn, SettingType::Push); }
    static bool GetVibrate() { return GetFlagSetting(SettingType::Vibrate); }
    static void SetVibrate(bool isOn) { ToggleSetting(isOn, SettingType::Vibrate); }
    static bool GetPowerMode() { return GetFlagSetting(SettingType::PowerMode); }
    static void SetPowerMode(bool isOn) { ToggleSetting(isOn, SettingType::PowerMode); }
    static bool GetRewardAnnounce() { return GetFlagSetting(SettingType::RewardAnnounce); }
    static void SetRewardAnnounce(bool isOn) { ToggleSetting(isOn, SettingType::RewardAnnounce); }
    static bool GetBigWinShare() { return GetFlagSetting(SettingType::BigWinShare); }
    static void SetBigWinShare(bool isOn) { ToggleSetting(isOn, SettingType::BigWinShare); }

    // Only Language is stored; other types are ignored (Set) or -1 (Get).
    static void SetSetting(SettingType type, int32_t languageIndex);
    static int32_t GetSetting(SettingType type);
    // 1 when nothing is stored.
    static int32_t GetCurrentSelectLanguageIndex();
    // The bundle variant of the stored language ("tw" when nothing is stored).
    static std::string GetCurrentSelectLanguage();
    static int32_t SystemLanguageIndex() { return 1; }
};
