#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// Stored in scene data and reported to the lobby: do not renumber.
enum class GameState : int32_t {
    None = 0,
    Init = 1,
    Idle = 2,
    Prespin = 3,
    Spin = 4,
    RollComplete = 5,
    ShowScatter = 6,
    AfterScatter = 7,
    ShowAllWin = 8,
    ShowWin = 9,
    AfterShowWin = 10,
    FeatureStart = 11,
    FeatureComplete = 12,
    JP = 13,
    Lock = 14,
    Transition = 15,
    Respin = 16,
};

// Flag values; None is no flag and names no scene. Stored in scene data: do not renumber.
enum class GameScene : int32_t {
    Init = 1,
    Base = 2,
    Free = 4,
    Gamble = 8,
    Bonus = 16,
    LuckyDraw = 32,
    Link = 64,
    None = 65,
};

// The enumeration names ("Free"); a value without a name gives its number.
std::string GameStateName(GameState state);
std::string GameSceneName(GameScene scene);

}  // namespace Korvane::Slot
