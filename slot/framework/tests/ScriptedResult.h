/*
 * Stands in for the spin data that the reels read: a test writes the public fields, and each
 * override hands the matching one back. Nothing is checked or derived, so a test must keep the
 * fields consistent with each other.
 */
#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/reels/IReelDataSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ReelFixture {

using Korvane::Slot::ReelStrip;

// Makes a new shared vector on each call, so strips with equal numbers are still separate objects.
inline ReelStrip Strip(std::vector<int32_t> ids) { return std::make_shared<std::vector<int32_t>>(std::move(ids)); }

// The other side of the reels: a spin result and the flags of the game's models, set by the test.
struct ScriptedResult : Korvane::Slot::IReelDataSource {
    std::vector<int32_t> stops;
    std::vector<ReelStrip> spinStrips;
    std::vector<ReelStrip> initStrips;
    // One height for all reels, as screenRowCount ignores the reel it is asked about.
    int32_t rows = 3;
    bool speedUp = false;
    bool win = false;
    engine::Vector2 winCell;
    std::vector<std::vector<int32_t>> screen;  // [reel][row]
    bool maxTrigger = false;
    bool guide = false;
    std::vector<std::vector<int32_t>> lines;

    // Returns a copy; a later change to `stops` shows only on the next call.
    std::vector<int32_t> rngInfo() const override { return stops; }
    std::vector<ReelStrip> strips() const override { return spinStrips; }
    int32_t screenRowCount(int32_t) const override { return rows; }
    std::vector<ReelStrip> baseGameStrips() const override { return initStrips; }
    bool isSpeedUp() const override { return speedUp; }
    bool haveWin() const override { return win; }
    engine::Vector2 winSymbolChangePos() const override { return winCell; }
    std::vector<std::vector<int32_t>> screenSymbol() const override { return screen; }
    bool isMaxTrigger() const override { return maxTrigger; }
    bool isInGuide() const override { return guide; }
    std::vector<std::vector<int32_t>> lineTable() const override { return lines; }
};

}  // namespace ReelFixture
