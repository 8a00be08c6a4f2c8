/*
 * Owns the tween, timer and sequence objects, hands them out from one pool per type and takes them
 * back after they are killed. Spawn reuses or creates an object and lists it in `active`; Kill
 * only marks it and queues it in `dead_`. The actual recycling waits for Sweep, which runs when
 * the outermost BusyScope ends, so loops and callbacks in progress never see an object reset under
 * them. State is shared through the single instance returned by Get, without locking.
 */
#pragma once

// Internal to the tween engine: owns and recycles the pooled objects and ticks the top-level tweens.

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TimerCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweener.h"

namespace engine::detail {

inline constexpr int kDefaultTweenCapacity = 200;
inline constexpr int kDefaultSequenceCapacity = 50;

// Spawn indexes `free_` with this, so a new pooled type needs its own specialization and a larger
// kPoolCount.
template <class C>
inline constexpr int kPoolIndex = -1;
template <>
inline constexpr int kPoolIndex<Tweener<float>> = 0;
template <>
inline constexpr int kPoolIndex<Tweener<double>> = 1;
template <>
inline constexpr int kPoolIndex<Tweener<int32_t>> = 2;
template <>
inline constexpr int kPoolIndex<Tweener<int64_t>> = 3;
template <>
inline constexpr int kPoolIndex<Tweener<Vector2>> = 4;
template <>
inline constexpr int kPoolIndex<Tweener<Vector3>> = 5;
template <>
inline constexpr int kPoolIndex<Tweener<Vector4>> = 6;
template <>
inline constexpr int kPoolIndex<Tweener<Color>> = 7;
template <>
inline constexpr int kPoolIndex<Tweener<std::string>> = 8;
template <>
inline constexpr int kPoolIndex<TimerCore> = 9;
template <>
inline constexpr int kPoolIndex<SequenceCore> = 10;
// One more than the highest index above, as it sizes the array of free lists.
inline constexpr int kPoolCount = 11;

class TweenManager {
public:
    static TweenManager& Get() {
        // Never destroyed: handles held by static objects stay safe to test at exit.
        static TweenManager* manager = new TweenManager();
        return *manager;
    }

    // Keeps recycling and list compaction away from code that is running callbacks.
    class BusyScope {
    public:
        BusyScope() { ++Get().busy; }
        ~BusyScope() {
            // Scopes nest; only the one that brings the count back to 0 sweeps.
            if (--Get().busy == 0) Get().Sweep();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

    // Takes the most recently freed object of this type, or creates one if its pool is empty. A
    // reused object arrives with default settings because Sweep reset it before pooling it.
    template <class C>
    C* Spawn() {
        auto& pool = free_[kPoolIndex<C>];
        C* core;
        if (!pool.empty()) {
            core = static_cast<C*>(pool.back());
            pool.pop_back();
        } else {
            owned_.push_back(std::make_unique<C>());
            core = static_cast<C*>(owned_.back().get());
            core->poolIndex = kPoolIndex<C>;
        }
        if (core->isSequence)
            CountUp(liveSequences_, sequenceCapacity_, "sequences");
        else
            CountUp(liveTweens_, tweenCapacity_, "tweens");
        core->active = true;
        // Has to be set on each spawn: ResetCommon puts back a fixed ease, not the current
        // default, and sequences run linearly unless told otherwise.
        core->ease = core->isSequence ? Ease::Linear : defaultEase;
        active.push_back(core);
        return core;
    }

    template <class H>
    static H HandleOf(TweenCore* core) {
        // The handle carries the generation of the moment, which Kill later moves past.
        return core ? H(core, core->generation) : H();
    }

    void Kill(TweenCore* core, bool fireOnKill = true) {
        if (!core->active) return;
        // Cleared before any callback runs, so a Kill of the same tween from its own OnKill
        // returns at once. It also makes Detach skip a dying sequence, whose items are being
        // walked below.
        core->active = false;
        // Handles made before the kill no longer hold the current generation. On wrap-around 0 is
        // skipped.
        if (++core->generation == 0) core->generation = 1;
        --(core->isSequence ? liveSequences_ : liveTweens_);
        // Only queued here: the object keeps its fields until a sweep, so callers can still read
        // `active` after a kill.
        dead_.push_back(core);
        if (core->parent) Detach(core);
        if (fireOnKill) core->Fire(core->onKill, "OnKill");
        if (core->isSequence) {
            for (auto& item : static_cast<SequenceCore*>(core)->items)
                if (item.tween) Kill(item.tween, fireOnKill);
        }
    }

    // A nested tween dies alone only when its getter or setter fails; its sequence lets go of it.
    static void Detach(TweenCore* core) {
        if (core->parent->active) {
            // The slot is emptied, not erased, and keeps its start and end, so a loop over the
            // items stays valid and the others do not shift.
            for (auto& item : core->parent->items)
                if (item.tween == core) item = SequenceCore::Item{nullptr, nullptr, item.start, item.end};
        }
    }

    void KillAndFinish(TweenCore* core, bool complete);
    void Complete(TweenCore* core, bool withCallbacks);
    void Rewind(TweenCore* core, bool includeDelay, bool fireOnRewind);
    void Play(TweenCore* core) {
        if (core->isPlaying) return;
        // Resumes only if there is somewhere to go: forwards when not complete, backwards when not
        // yet at 0.
        if ((!core->isBackwards && !core->isComplete) || (core->isBackwards && core->total > 0)) core->isPlaying = true;
    }

    void Update(float deltaTime, float unscaledDeltaTime);

    // Every top-level tween selected by the key; `action` may kill it.
    template <class F>
    int ForEach(const TweenKey* key, F&& action) {
        BusyScope busy;
        int count = 0;
        // Tweens that `action` creates land past `n` and are not visited. A null key selects all
        // top-level tweens.
        size_t n = active.size();
        for (size_t i = 0; i < n; ++i) {
            TweenCore* core = active[i];
            if (!core->active || core->parent) continue;
            if (key && !Matches(*core, *key)) continue;
            ++count;
            action(core);
        }
        return count;
    }

    static bool Matches(const TweenCore& core, const TweenKey& key) {
        if (key.IsTarget()) return core.target == key.target();
        // Without the None check, an empty key would select every tween that has no id.
        return !key.id().IsNone() && core.id == key.id();
    }

    void SetCapacity(int tweens, int sequences) {
        tweenCapacity_ = std::max(tweens, 1);
        sequenceCapacity_ = std::max(sequences, 1);
        Reserve();
    }
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

    void Clear() {
        {
            BusyScope busy;
            for (TweenCore* core : active)
                if (!core->parent) Kill(core, false);
        }
        defaultEase = Ease::OutQuad;
        SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
    }

    std::vector<TweenCore*> active;  // top-level tweens in creation order (plus some to drop)
    int busy = 0;
    bool updating = false;
    Ease defaultEase = Ease::OutQuad;

private:
    TweenManager() { Reserve(); }

    void Reserve() {
        size_t room = static_cast<size_t>(tweenCapacity_) + static_cast<size_t>(sequenceCapacity_);
        active.reserve(room);
        dead_.reserve(room);
    }

    void CountUp(int& live, int& capacity, const char* what) {
        // Capacity is a reservation, not a limit: the 201st live tween at capacity 200 logs a
        // warning and raises it to 400. The INT_MAX test keeps the doubling from overflowing.
        if (++live <= capacity) return;
        int grown = capacity > INT_MAX / 2 ? INT_MAX : capacity * 2;
        Log::Warning(kLogSource, std::string("Max ") + what + " reached: capacity increased from " +
                                     std::to_string(capacity) + " to " + std::to_string(grown) +
                                     "; set it at start-up with Tweens::SetCapacity");
        capacity = grown;
        Reserve();
    }

    // Drops killed and nested entries and returns killed objects to their pools.
    void Sweep() {
        if (busy > 0) return;
        // Dead entries must leave the list before their objects are pooled; a reused object still
        // listed from its former life would be stepped twice per update.
        std::erase_if(active, [](TweenCore* core) { return !core->active || core->parent; });
        for (TweenCore* core : dead_) {
            core->ResetForPool();
            free_[core->poolIndex].push_back(core);
        }
        dead_.clear();
    }

    // Only grows, which keeps the raw pointers in the other lists valid.
    std::vector<std::unique_ptr<TweenCore>> owned_;
    std::vector<TweenCore*> free_[kPoolCount];
    std::vector<TweenCore*> dead_;
    int tweenCapacity_ = kDefaultTweenCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    int liveTweens_ = 0;
    int liveSequences_ = 0;
};

inline TweenManager& Manager() { return TweenManager::Get(); }

}  // namespace engine::detail
