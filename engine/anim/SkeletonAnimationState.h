#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::skeleton {

// Tracks of animations. Update advances each current entry by delta × TimeScale × its TimeScale
// and fires, in time order, its event keys and a Complete at the end of every pass; an entry
// queued behind it takes over when its TrackTime reaches the queued entry's Delay. Replacing an
// entry fires Interrupt on it, Start on the new one, then End and Dispose on the old; queued
// entries that never played get Dispose only. Mixes are instant. Callbacks fire on the entry,
// then on the state; ones raised inside a callback run after it returns.
class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState() { *alive_ = false; }

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // Null (logged) when the skeleton has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop);
    // delay <= 0: after the last entry of the track has played through, plus delay.
    std::shared_ptr<TrackEntry> AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop,
                                             float delay);
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int32_t trackIndex, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int32_t trackIndex, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    void ClearTrack(int32_t trackIndex);
    void ClearTracks();
    // Null when the track plays nothing.
    std::shared_ptr<TrackEntry> GetCurrent(int32_t trackIndex) const;
    const std::vector<std::shared_ptr<TrackEntry>>& Tracks() const { return tracks_; }

    void Update(float delta);

    float TimeScale = 1;
    TrackEntryDelegate Start;
    TrackEntryDelegate Interrupt;
    TrackEntryDelegate End;
    TrackEntryDelegate Dispose;
    TrackEntryDelegate Complete;
    TrackEntryEventDelegate Event;

private:
    enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
    struct Queued {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        skeleton::Event event;
    };

    std::shared_ptr<TrackEntry> NewEntry(int32_t trackIndex, const skeleton::Animation& animation, bool loop);
    std::shared_ptr<TrackEntry> SetWith(int32_t trackIndex, const skeleton::Animation& animation, bool loop);
    std::shared_ptr<TrackEntry> AddWith(int32_t trackIndex, const skeleton::Animation& animation, bool loop,
                                        float delay);
    const skeleton::Animation* Find(std::string_view animationName) const;
    void SetCurrent(int32_t trackIndex, const std::shared_ptr<TrackEntry>& entry);
    void DisposeNext(TrackEntry& entry);
    // Queues the keys and pass ends between TrackTime `from` (exclusive, unless fresh) and `to`.
    void QueueTimeline(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    void Push(Kind kind, const std::shared_ptr<TrackEntry>& entry, skeleton::Event event = {});
    void Drain();
    std::shared_ptr<TrackEntry>* Slot(int32_t trackIndex);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::deque<Queued> queue_;
    bool draining_ = false;
    std::shared_ptr<bool> alive_ =
        std::make_shared<bool>(true);  // false once destroyed, for a callback that destroys us
};

}  // namespace engine::skeleton
