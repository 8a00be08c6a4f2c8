#pragma once

#include "data/tables/LanguageType.h"

#include <cstdint>
#include <functional>
#include <string>

// The current language: chosen at start-up from the stored choice or the device, switched on
// request; every text row reads it at each lookup.
class LanguageManager {
public:
    static LanguageType GetLanguageType() { return _languageType; }

    // Chooses the start language and hands the games the text getter.
    static void Initialize();
    // Stores the language and tells the lobby, the game hook, the controller and the bridge.
    static void SetLanguage(LanguageType type);
    // The Msg of row id of "#gamelang#Ui"; empty when the row is missing.
    static std::string GetString(int32_t id);
    static LanguageType SwitchSystemLanguage();

    // "PlayerLanguage" in the preferences store; 0 when never stored.
    static int32_t PlayerLanguage();
    static void SetPlayerLanguage(int32_t value);

    // Back to no language, or straight to one without telling anybody (tests).
    static void ResetForTests() { _languageType = static_cast<LanguageType>(0); }
    static void SetLanguageForTests(LanguageType type) { _languageType = type; }

private:
    static inline LanguageType _languageType = static_cast<LanguageType>(0);
    static inline std::function<std::string(int32_t)> _getString;
};
