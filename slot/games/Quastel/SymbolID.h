#pragma once

#include <cstddef>
#include <cstdint>

namespace Korvane::Slot::Quastel {

// The symbol ids the game's code names.
namespace SymbolID {
constexpr int32_t LuckyWinWild = 0;  // what the near-win check reads as a wild
constexpr int32_t C2 = 2;            // the collected symbol, counted on the last reel
constexpr int32_t M1 = 3;            // M1 to M5 are 3 to 7
constexpr int32_t MCount = 5;
constexpr int32_t GoldOffset = 11;  // a gold M symbol is its plain id + 11
constexpr int32_t GoldM1 = M1 + GoldOffset;
constexpr int32_t GoldC2 = 19;
constexpr int32_t LastPlain = 13;  // ids above are gold
}  // namespace SymbolID

// The collection's limits.
constexpr int32_t kDoors = 5;
constexpr int32_t kBallsPerDoor = 3;
constexpr int32_t kMostBalls = kDoors * kBallsPerDoor;
// The door (from 0) whose opening turns the free game to its second background and music.
constexpr size_t kSecondBackgroundDoor = 2;
constexpr int32_t kRows = 3;
constexpr int32_t kLastReel = 4;  // where C2 is collected

}  // namespace Korvane::Slot::Quastel
