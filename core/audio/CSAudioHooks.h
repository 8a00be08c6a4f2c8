#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Common::Audio {

// What the lobby sound facade needs of the layers above it, set by them at start-up. Unset: the
// tables count as not loaded, no row exists, the transport is not connected, and the lobby is
// not in a game.
struct CSAudioHooks {
    // A row of the lobby sound table, as far as the facade reads it.
    struct SoundRow {
        std::optional<std::string> Path;
        float Type = 0;  // 1 sound effect, 2 music
    };

    static inline std::function<bool()> IsTablesLoaded;
    // The row with that id; nullopt when the table has none.
    static inline std::function<std::optional<SoundRow>(int32_t id)> GetSoundRow;
    // Whether the request-id transport is initialised and logged in.
    static inline std::function<bool()> IsConnectToServer;
    // Whether a slot or bingo game is open.
    static inline std::function<bool()> IsLobbyInGame;
};

}  // namespace Common::Audio
