/*
 * Three distinct integer codes, 0 to 2, as compile-time constants.
 */
#pragma once

#include <cstdint>

struct ClientState {
    static constexpr int32_t GAME_IDLE = 0;
    static constexpr int32_t GAME_BUSY = 1;
    static constexpr int32_t GAME_CONNECTING = 2;
};
