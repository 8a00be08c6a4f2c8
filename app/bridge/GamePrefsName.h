/*
 * Holds one string key, spelled the same as its constant.
 */
#pragma once

struct GamePrefsName {
    static constexpr const char* GameTempBetIndex = "GameTempBetIndex";
};
