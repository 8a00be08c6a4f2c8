#pragma once

#include "tools/devserver/slotmath/SlotWire.h"

#include <cstdint>
#include <string>

// The parts of the reply's records that the mechanics build their own records from.
namespace slotmath::wire {

inline constexpr const char* kNoSpecialHit = "noSpecialHit";
inline constexpr const char* kWaitingForClient = "waitingForClient";
// A reel's or a cell's lock in a free round's extend info.
inline constexpr int32_t kNotLocked = 0;
inline constexpr int32_t kLocksNow = 1;
inline constexpr int32_t kLockedEarlier = 2;
inline constexpr int32_t kGivenAtStart = -1;  // a wild the free game starts with

// A screen's cells [reel][row], each as `cell(reel * rows + row)` gives it.
template <class Cell>
Json Grid(const SlotMath& math, const Cell& cell) {
    Json reels = Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        Json rows = Json::array();
        for (int32_t row = 0; row < math.rows; ++row) rows.push_back(cell(reel * math.rows + row));
        reels.push_back(std::move(rows));
    }
    return reels;
}

// Bit per cell as a grid of true and false.
Json CellsHit(const SlotMath& math, uint64_t cells);
Json ScreenOf(const SlotMath& math, const Round& round);
bool Ways(const SlotMath& math);
// The symbols a round's reels damp past and their stop values.
Json DisplayInfo(const SlotMath& math, const StripSet& strips, const Round& round);
Json LineGameResult(const Round& round);
Json WayGameResult(const SlotMath& math, const Round& round);
// A round's scatter result under its trigger's name.
Json SpecialFeatureResult(const SlotMath& math, const Round& round, const std::string& hit, const Json& operations);
// The trigger a round's result names.
void MarkHit(Json& result, const char* hit);
bool HitMarked(const Json& result);

}  // namespace slotmath::wire
