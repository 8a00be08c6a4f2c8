/*
 * The key names that survive a wipe; a new one also needs code in both keeper methods.
 */
#pragma once

namespace BingoUserPrefs {

struct PlayerPrefsPermanentName {
    static constexpr const char* ClearCache = "ClearCache";
    static constexpr const char* PlayerLanguage = "PlayerLanguage";
};

}  // namespace BingoUserPrefs
