#pragma once

#include "slot/framework/reels/ReelRollingInfo.h"

#include <cstdint>

namespace Korvane::Slot {

// What an effect over one reel's slow stop does on a per-reel notice: it starts at the notice
// about the reel before it when its reel turns slowly this spin, and ends at its reel's own.
enum class SlowEffectCue { None, Start, End };

inline SlowEffectCue SlowEffectCueFor(const ReelRollingInfo& info, int32_t reel) {
    if (info.curReelIndex == reel) return SlowEffectCue::End;
    if (info.curReelIndex == reel - 1 && info.NeedsSlowMotion(reel)) return SlowEffectCue::Start;
    return SlowEffectCue::None;
}

}  // namespace Korvane::Slot
