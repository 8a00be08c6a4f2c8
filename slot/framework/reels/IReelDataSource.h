#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/reels/ReelRollingInfo.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// What the reels and their landing and near-win layers read of the game's other models: the
// current spin result, the init reply's strips and line table, the auto-play speed-up flag, the
// tutorial flag and the win shown. The scene's map binds
// it to the game's models; without a binding the reels see no result, no win and no tutorial.
class IReelDataSource {
public:
    virtual ~IReelDataSource() = default;

    // One stop value per column (or per cell) of the current result.
    virtual std::vector<int32_t> rngInfo() const { return {}; }
    // One strip per column of the current result, shared with the result.
    virtual std::vector<ReelStrip> strips() const { return {}; }
    // Visible rows of column `reel` in the current result's screen.
    virtual int32_t screenRowCount(int32_t reel) const {
        (void)reel;
        return 0;
    }
    // The current result's screen, [reel][row].
    virtual std::vector<std::vector<int32_t>> screenSymbol() const { return {}; }
    // The current free round carries the server's maximum-trigger flag.
    virtual bool isMaxTrigger() const { return false; }
    // The line table ([line][reel] = row) of the scene being played: the free game's in the Free
    // scene, the base game's in the Base scene; empty in any other scene.
    virtual std::vector<std::vector<int32_t>> lineTable() const { return {}; }
    // The first strip table of the base game in the init reply, one strip per column.
    virtual std::vector<ReelStrip> baseGameStrips() const { return {}; }
    virtual bool isSpeedUp() const { return false; }
    virtual bool isInGuide() const { return false; }
    virtual bool haveWin() const { return false; }
    // The cell (column, row) of the win symbol being shown or hidden.
    virtual engine::Vector2 winSymbolChangePos() const { return {}; }
};

}  // namespace Korvane::Slot
