#pragma once

#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The slot game list "slotgameconfig.txt": each slot game's bundle version, added to the lobby
// bundle manager's version table at start-up.
class SlotGameConfig {
public:
    static inline bool IsLoaded = false;
    static inline bool SingleLoaderWaitingFlag = false;
    // The game book's status of a game that is coming soon: it gets no bundle.
    static constexpr int32_t kComingSoon = 3;

    static engine::Coroutine LoadSetting(std::function<void()> onFail);
    static std::string ConfigPath();
    // The bundle name of a slot game: its id, when the list has it and the game is not coming soon.
    static std::optional<std::string> GetBundleName(int32_t gameId, int32_t status);
};
