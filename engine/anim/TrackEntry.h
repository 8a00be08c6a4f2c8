#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace engine::skeleton {

class TrackEntry;
using TrackEntryDelegate = MulticastDelegate<void(TrackEntry&)>;
using TrackEntryEventDelegate = MulticastDelegate<void(TrackEntry&, const skeleton::Event&)>;

// One animation on a track: current, or queued behind another.
class TrackEntry {
public:
    const skeleton::Animation& Animation() const { return *animation_; }
    int32_t TrackIndex() const { return trackIndex_; }
    // The entry queued after this one, or null.
    const std::shared_ptr<TrackEntry>& Next() const { return next_; }
    // Whether a full pass has played.
    bool IsComplete() const { return TrackTime >= Animation().Duration; }
    // Seconds into the animation: wrapped on a loop, held at the end otherwise.
    float AnimationTime() const;
    bool disposed() const { return disposed_; }

    bool Loop = false;
    // Current: seconds before it starts. Queued: the previous entry's TrackTime at which it starts.
    float Delay = 0;
    float TrackTime = 0;
    // At this TrackTime the entry ends and its track empties.
    float TrackEnd = std::numeric_limits<float>::max();
    float TimeScale = 1;
    float Alpha = 1;
    float MixDuration = 0;

    TrackEntryDelegate Start;
    TrackEntryDelegate Interrupt;
    TrackEntryDelegate End;
    TrackEntryDelegate Dispose;
    TrackEntryDelegate Complete;
    TrackEntryEventDelegate Event;

private:
    friend class AnimationState;
    const skeleton::Animation* animation_ = nullptr;
    int32_t trackIndex_ = 0;
    std::shared_ptr<TrackEntry> next_;
    bool fresh_ = true;  // nothing has played yet: keys at time 0 are due
    bool disposed_ = false;
};

}  // namespace engine::skeleton
