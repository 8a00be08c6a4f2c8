#pragma once

#include "engine/loop/Coroutine.h"

#include <functional>
#include <optional>
#include <string>

// The bingo game list "bingogameconfig.txt" below the bingo game path. Its flag lets the game
// loaders download one game at a time.
class BingoGameConfig {
public:
    static inline bool IsLoaded = false;
    static inline bool SingleLoaderWaitingFlag = false;

    static engine::Coroutine LoadSetting(std::function<void()> onFail);
    static std::string ConfigUrl();
    // The bundle name of a bingo title (the lower-case name of its game type) when the list has it.
    static std::optional<std::string> GetBundleName(const std::string& gameTypeName);
};
