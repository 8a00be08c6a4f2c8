/*
 * Plays animations on numbered tracks and reports their progress through callbacks. Each track
 * slot holds its current entry, and entries waiting behind it hang off that entry as a chain
 * through next_. Methods that change tracks first push what happened onto queue_, and Drain then
 * invokes the listeners in that order. Update works the same way: it advances the tracks, queues
 * due keys and handovers, and drains once at the end, so listeners may change tracks without
 * disturbing its loop.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

namespace {
// Bounds the work when a step spans very many passes. It is tested between passes, so the pass
// that crosses it is still queued in full; later passes of that step are not reported, though
// TrackTime still advances.
constexpr size_t kMaxKeysPerStep = 4096;

// A failure that Contain reports is logged here, and Drain carries on with the next callback.
template <class Signal, class... Args>
void Fire(const Signal& signal, const char* what, Args&&... args) {
    if (std::optional<std::string> failure = Contain([&] { signal(std::forward<Args>(args)...); }))
        Log::Error(std::string("skeleton.AnimationState.") + what, *failure);
}
}  // namespace

// With a Duration of 1.5 and a TrackTime of 4, a looping entry is at 1 and a non-looping one stays
// at 1.5.
float TrackEntry::AnimationTime() const {
    const float duration = Animation().Duration;
    if (duration <= 0) return 0;
    if (!Loop) return std::min(TrackTime, duration);
    return std::fmod(TrackTime, duration);
}

const skeleton::Animation* AnimationState::Find(std::string_view animationName) const {
    const skeleton::Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation)
        Log::Error("skeleton.AnimationState",
                   "Animation not found: " + std::string(animationName) +
                       (data_ ? " (skeleton \"" + data_->Name + "\")" : " (no skeleton data)"));
    return animation;
}

// Grows tracks_ on demand: index 3 on an empty list makes four slots, the first three null. The
// pointer is valid until tracks_ is next resized; a negative index gives null.
std::shared_ptr<TrackEntry>* AnimationState::Slot(int32_t trackIndex) {
    if (trackIndex < 0) return nullptr;
    if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    return &tracks_[static_cast<size_t>(trackIndex)];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int32_t trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int32_t trackIndex, const skeleton::Animation& animation,
                                                     bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    // The entry keeps just the address, so the animation must outlive it.
    entry->animation_ = &animation;
    entry->trackIndex_ = trackIndex;
    entry->Loop = loop;
    return entry;
}

void AnimationState::Push(Kind kind, const std::shared_ptr<TrackEntry>& entry, skeleton::Event event) {
    queue_.push_back({kind, entry, std::move(event)});
}

// A listener that changes tracks lands here again, where draining_ makes the nested call return;
// the outer loop then picks up what it queued. The local copy of alive_ outlives this object, so
// the loop can tell when a listener destroyed it and leave without touching another member.
void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    const std::shared_ptr<bool> alive = alive_;
    while (!queue_.empty()) {
        Queued item = std::move(queue_.front());
        queue_.pop_front();
        TrackEntry& entry = *item.entry;
        // Anything still queued behind an entry's Dispose is dropped. The flag is set after the
        // Dispose callbacks so that they still run.
        if (entry.disposed_) continue;
        switch (item.kind) {
            case Kind::Start:
                Fire(entry.Start, "Start", entry);
                if (*alive) Fire(Start, "Start", entry);
                break;
            case Kind::Interrupt:
                Fire(entry.Interrupt, "Interrupt", entry);
                if (*alive) Fire(Interrupt, "Interrupt", entry);
                break;
            case Kind::End:
                Fire(entry.End, "End", entry);
                if (*alive) Fire(End, "End", entry);
                break;
            case Kind::Complete:
                Fire(entry.Complete, "Complete", entry);
                if (*alive) Fire(Complete, "Complete", entry);
                break;
            case Kind::Event:
                Fire(entry.Event, "Event", entry, item.event);
                if (*alive) Fire(Event, "Event", entry, item.event);
                break;
            case Kind::Dispose:
                Fire(entry.Dispose, "Dispose", entry);
                if (*alive) Fire(Dispose, "Dispose", entry);
                entry.disposed_ = true;
                break;
        }
        if (!*alive) return;
    }
    draining_ = false;
}

// Detaches the whole waiting chain and queues Dispose for each entry in it.
void AnimationState::DisposeNext(TrackEntry& entry) {
    for (std::shared_ptr<TrackEntry> next = std::move(entry.next_); next; next = std::move(next->next_))
        Push(Kind::Dispose, next);
}

// Needs a non-negative index and leaves the draining to the caller. The slot is switched before
// any listener runs, so an Interrupt or End listener already finds the new entry through
// GetCurrent.
void AnimationState::SetCurrent(int32_t trackIndex, const std::shared_ptr<TrackEntry>& entry) {
    std::shared_ptr<TrackEntry>* slot = Slot(trackIndex);
    std::shared_ptr<TrackEntry> from = std::move(*slot);
    *slot = entry;
    if (from) Push(Kind::Interrupt, from);
    Push(Kind::Start, entry);
    if (from) {
        Push(Kind::End, from);
        Push(Kind::Dispose, from);
    }
}

std::shared_ptr<TrackEntry> AnimationState::SetWith(int32_t trackIndex, const skeleton::Animation& animation,
                                                    bool loop) {
    std::shared_ptr<TrackEntry>* slot = Slot(trackIndex);
    if (!slot) {
        Log::Error("skeleton.AnimationState", "trackIndex must be >= 0");
        return nullptr;
    }
    // The waiting entries go first, so their Dispose comes before the current entry's Interrupt.
    if (*slot) DisposeNext(**slot);
    auto entry = NewEntry(trackIndex, animation, loop);
    SetCurrent(trackIndex, entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddWith(int32_t trackIndex, const skeleton::Animation& animation, bool loop,
                                                    float delay) {
    std::shared_ptr<TrackEntry>* slot = Slot(trackIndex);
    if (!slot) {
        Log::Error("skeleton.AnimationState", "trackIndex must be >= 0");
        return nullptr;
    }
    auto entry = NewEntry(trackIndex, animation, loop);
    TrackEntry* last = slot->get();
    while (last && last->next_) last = last->next_.get();
    // On an empty track the entry becomes current at once and Start fires now; a positive delay
    // just holds back its timeline in Update. Delay is set before Drain so that Start listeners
    // can read it.
    if (!last) {
        SetCurrent(trackIndex, entry);
        entry->Delay = std::max(delay, 0.0f);
        Drain();
        return entry;
    }
    // Delay is measured on the previous entry's TrackTime. For a Duration of 2 and a delay of 0, a
    // looping entry at TrackTime 5 gives 2 * (1 + 2) = 6, the end of its running pass, and a
    // non-looping one at 0.5 gives 2. A delay of -0.25 would make these 5.75 and 1.75.
    if (delay <= 0) {
        const float duration = last->Animation().Duration;
        if (duration > 0) {
            delay += last->Loop ? duration * (1 + std::floor(last->TrackTime / duration))
                                : std::max(duration, last->TrackTime);
        } else {
            delay = last->TrackTime;
        }
        delay = std::max(delay, 0.0f);
    }
    entry->Delay = delay;
    last->next_ = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int32_t trackIndex, std::string_view animationName,
                                                         bool loop) {
    const skeleton::Animation* animation = Find(animationName);
    return animation ? SetWith(trackIndex, *animation, loop) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop,
                                                         float delay) {
    const skeleton::Animation* animation = Find(animationName);
    return animation ? AddWith(trackIndex, *animation, loop, delay) : nullptr;
}

// TrackEnd makes Update clear the track once the empty entry has run for mixDuration, unless an
// entry queued behind it takes over first. With 0, the next Update clears it.
std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int32_t trackIndex, float mixDuration) {
    auto entry = SetWith(trackIndex, SkeletonData::EmptyAnimation(), false);
    if (entry) {
        entry->MixDuration = mixDuration;
        entry->TrackEnd = mixDuration;
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int32_t trackIndex, float mixDuration, float delay) {
    auto entry = AddWith(trackIndex, SkeletonData::EmptyAnimation(), false, delay);
    if (entry) {
        entry->MixDuration = mixDuration;
        entry->TrackEnd = mixDuration;
    }
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) SetEmptyAnimation(static_cast<int32_t>(i), mixDuration);
}

// Clearing sends no Interrupt: waiting entries get Dispose, then the current one gets End and
// Dispose. The slot is emptied before the listeners run.
void AnimationState::ClearTrack(int32_t trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<size_t>(trackIndex)]);
    if (!current) return;
    DisposeNext(*current);
    Push(Kind::End, current);
    Push(Kind::Dispose, current);
    Drain();
}

void AnimationState::ClearTracks() {
    const bool wasDraining = draining_;
    // Holding the flag makes the Drain inside ClearTrack return at once. Listeners therefore run
    // after tracks_.clear(), and an animation they start is kept. Restoring the old value leaves
    // the work to the outer Drain when this is called from a listener.
    draining_ = true;  // one drain for all tracks
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int32_t>(i));
    tracks_.clear();
    draining_ = wasDraining;
    Drain();
}

void AnimationState::QueueTimeline(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const skeleton::Animation& animation = entry->Animation();
    const float duration = animation.Duration;
    const bool fresh = entry->fresh_;
    entry->fresh_ = false;
    // (time, order, event): at one instant the keys at a pass's end, then Complete, then the next
    // pass's keys at 0.
    struct Due {
        float at;
        int order;
        const skeleton::Event* event;
    };
    std::vector<Due> due;
    // Excluding `from` keeps a key on a step boundary from firing twice: a key at 0.5 fires in the
    // step 0 to 0.5, not in 0.5 to 1. A fresh entry includes it, or keys at time 0 would be missed
    // on the first step.
    auto within = [&](float at) { return (fresh ? at >= from : at > from) && at <= to; };
    // Without a length there are no passes to count, so all keys and one Complete fire on the
    // first step, even for a looping entry.
    if (duration <= 0) {
        if (fresh) {
            for (const skeleton::Event& key : animation.Events) due.push_back({0, 0, &key});
            due.push_back({0, 1, nullptr});
        }
    } else {
        // A looping entry with Duration 1 going from 0.8 to 2.1 covers passes 0 to 2 and completes
        // at 1 and 2. A non-looping entry has pass 0 alone, so nothing more is queued once `from`
        // has reached the duration.
        const float passes = entry->Loop ? std::floor(to / duration) : 0;
        const auto first = static_cast<int64_t>(std::max(0.0f, std::floor(from / duration)));
        for (int64_t pass = first; pass <= static_cast<int64_t>(passes) && due.size() < kMaxKeysPerStep; ++pass) {
            const float base = static_cast<float>(pass) * duration;
            for (const skeleton::Event& key : animation.Events)
                if (within(base + key.Time)) due.push_back({base + key.Time, key.Time == 0 ? 2 : 0, &key});
            if (within(base + duration)) due.push_back({base + duration, 1, nullptr});
        }
    }
    // Stable, so keys at the same instant keep their order in the animation.
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (const Due& item : due) {
        if (!item.event) {
            Push(Kind::Complete, entry);
            continue;
        }
        // Listeners get the key's time within the animation, whereas `at` is on the track's
        // timeline.
        skeleton::Event fired = *item.event;
        fired.Time = item.event->Time;
        Push(Kind::Event, entry, std::move(fired));
    }
}

void AnimationState::Update(float delta) {
    delta *= TimeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> current = tracks_[i];
        if (!current) continue;
        float step = delta * current->TimeScale;
        if (current->Delay > 0) {
            current->Delay -= step;
            if (current->Delay > 0) continue;
            // The part of the step left after the delay is played: a Delay of 0.3 and a step of
            // 0.5 leave 0.2.
            step = -current->Delay;
            current->Delay = 0;
        }
        // Hand over to queued entries whose start falls within this step, each playing its share.
        while (true) {
            const float from = current->TrackTime;
            const float to = from + step;
            std::shared_ptr<TrackEntry> next = current->next_;
            if (next && to >= next->Delay) {
                // If the start time has already passed, the handover happens at `from`, so
                // TrackTime does not run backwards.
                const float handover = std::max(next->Delay, from);
                QueueTimeline(current, from, handover);
                current->TrackTime = handover;
                // The remainder is converted back to unscaled time, then scaled for the next
                // entry. Going from 0.9 to 1.3 at TimeScale 2 with a handover at 1 leaves 0.3 / 2
                // = 0.15, which an entry at TimeScale 1 plays as 0.15.
                const float rest = current->TimeScale != 0 ? (to - handover) / current->TimeScale : 0;
                current->next_.reset();
                // Delay has served as the handover point; left in place, the next Update would
                // wait it out again as a start delay.
                next->Delay = 0;
                SetCurrent(static_cast<int32_t>(i), next);
                current = next;
                step = rest * current->TimeScale;
                continue;
            }
            QueueTimeline(current, from, to);
            current->TrackTime = to;
            // Checked after the timeline is queued, so the keys of the last step still come before
            // End. Entries waiting behind it are disposed without playing.
            if (to >= current->TrackEnd) {
                tracks_[i].reset();
                DisposeNext(*current);
                Push(Kind::End, current);
                Push(Kind::Dispose, current);
            }
            break;
        }
    }
    Drain();
}

}  // namespace engine::skeleton
