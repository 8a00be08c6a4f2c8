#pragma once

#include "slot/framework/reels/ReelState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// One reel strip of symbol ids. The spin data, the rolling record and the column share one array,
// so an edit at a column's release is what that column rolls on.
using ReelStrip = std::shared_ptr<std::vector<int32_t>>;

// A strip position taken into 0 .. length - 1, also for negative positions; 0 for an empty strip.
inline int32_t WrapStripIndex(int32_t pos, int32_t length) {
    if (length <= 0) return 0;
    const int32_t r = pos % length;
    return r < 0 ? r + length : r;
}

// The per-spin record that the reel set, its mediator and the landing and near-win parsers fill
// and read; one per reel set.
class ReelRollingInfo {
public:
    // Stop value v of each column: it stops with strip[(v - 1) mod L] in the hidden cell above its
    // window, so its top visible row shows strip[v mod L].
    std::vector<int32_t> rngInfo;
    std::vector<ReelStrip> strips;
    int32_t curReelIndex = 0;  // the column the current reel message is about
    std::vector<bool> needSlowMotion;
    int32_t cutStripPos = 0;  // at a release: the strip position shown before the jump
    int32_t startPos = 0;     // at a release: (target + pass count) mod L
    int32_t passCount = 0;    // at a release: the passes the column will make
    std::vector<std::string> hitSounds;
    std::vector<std::string> dampingSounds;
    std::vector<std::string> slowMotionSounds;
    ReelState reelState = ReelState::Idle;

    // Fresh per-column arrays for `reelCount` columns; the strips stay.
    void Reset(int32_t reelCount);
    // The column turns slowly this spin; false for a column the record does not reach.
    bool NeedsSlowMotion(int32_t reel) const {
        return reel >= 0 && static_cast<size_t>(reel) < needSlowMotion.size() &&
               needSlowMotion[static_cast<size_t>(reel)];
    }
};

}  // namespace Korvane::Slot
