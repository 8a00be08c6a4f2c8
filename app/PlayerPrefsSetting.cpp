/*
 * Packs the on/off settings into one stored integer and keeps the language index under a second
 * key. Reads and toggles both start from the stored integer and leave their result in
 * mCurrentSettingVal, which RecoverSettingFromValue can write back.
 */
#include "app/PlayerPrefsSetting.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/CustomEnumExtension.h"

#include <string>

using engine::PlayerPrefs;

ENGINE_ENUM(PlayerPrefsSetting::LanguageSelect, "PlayerPrefsSetting.LanguageSelect",
            {{0, "ENGLISH"}, {1, "CHINESE_TRADITIONAL"}});
// A language's display name and the variant of the language-dependent bundles.
ENGINE_ENUM_DESCRIPTIONS(PlayerPrefsSetting::LanguageSelect, {{0, "English_en"}, {1, "繁體中文_tw"}});

namespace {

// The enum's number is the bit position, so renumbering a type would change what stored values
// mean: PowerMode, 5, gives 32, the one bit missing from the default 223 (255 - 32).
uint32_t Bit(PlayerPrefsSetting::SettingType type) { return 1u << static_cast<uint32_t>(type); }

int32_t ReadSetting() {
    return PlayerPrefs::GetInt(PlayerPrefsSetting::SETTING_KEY, PlayerPrefsSetting::mDefaultSettingVal);
}

}  // namespace

bool PlayerPrefsSetting::GetFlagSetting(SettingType type) {
    mCurrentSettingVal = ReadSetting();
    return (static_cast<uint32_t>(mCurrentSettingVal) & Bit(type)) != 0;
}

void PlayerPrefsSetting::ToggleSetting(bool isOn, SettingType type) {
    uint32_t value = static_cast<uint32_t>(ReadSetting());
    // Only the one bit changes: from 223, PowerMode on gives 255, and BGM off gives 222.
    value = isOn ? value | Bit(type) : value & ~Bit(type);
    mCurrentSettingVal = static_cast<int32_t>(value);
    PlayerPrefs::SetInt(SETTING_KEY, mCurrentSettingVal);
}

// Writes back the value last read or toggled in this run, or the default if there was none.
void PlayerPrefsSetting::RecoverSettingFromValue() { PlayerPrefs::SetInt(SETTING_KEY, mCurrentSettingVal); }

void PlayerPrefsSetting::SetSetting(SettingType type, int32_t languageIndex) {
    if (type == SettingType::Language) PlayerPrefs::SetInt(LANGUAGE_SETTING_KEY, languageIndex);
}

int32_t PlayerPrefsSetting::GetSetting(SettingType type) {
    return type == SettingType::Language ? PlayerPrefs::GetInt(LANGUAGE_SETTING_KEY, 0) : -1;
}

int32_t PlayerPrefsSetting::GetCurrentSelectLanguageIndex() { return PlayerPrefs::GetInt(LANGUAGE_SETTING_KEY, 1); }

std::string PlayerPrefsSetting::GetCurrentSelectLanguage() {
    return CustomEnumExtension::GetLanguageBundleVariant(static_cast<LanguageSelect>(GetCurrentSelectLanguageIndex()));
}
