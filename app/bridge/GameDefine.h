#pragma once

#include <cstdint>

// Fixed values of the game rules the server shares; nothing here reads them.
struct GameDefine {
    static constexpr int32_t MAX_G_LEVEL = 9;
    static constexpr int32_t TEAM_NUMBER = 5;
    static constexpr int32_t BATTLE_TEAM_NUMBER = 6;
    static inline bool IsBattlePass = false;
};
