/*
 * Plays a sequence by turning its own time into positions for its children. ApplyTimeline finds
 * the target loop and the time within it, crosses the loops in between one by one, and has
 * MoveChildren carry the children and callbacks from the last position to the new one. LegTime
 * applies yoyo direction and the sequence's ease on the way. Items are sorted once at Startup, and
 * the moving code relies on that order.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine::detail {

bool SequenceCore::Startup() {
    // A stable sort keeps items with equal start times in the order they were added, which decides
    // whose callback fires first.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    return true;
}

void SequenceCore::Insert(double at, TweenCore* tween) {
    // Has to come before FullDuration is read below, or the item would end at infinity and so
    // would the sequence.
    if (tween->loops < 0) {
        Log::Warning(kLogSource, "a " + tween->Describe() + " with infinite loops runs once inside a sequence");
        tween->loops = 1;
    }
    // The delay becomes part of the offset and is then cleared, so it is not waited out twice.
    // Inserting at 1 with a delay of 0.5 starts the child at 1.5.
    at += tween->delay;
    tween->delay = 0;
    tween->elapsedDelay = 0;
    tween->delayComplete = true;
    // The child must outlive its own end, because a rewind, a loop or a backward move will
    // position it again.
    tween->autoKill = false;
    tween->isPlaying = true;
    tween->parent = this;
    double endAt = at + tween->FullDuration();
    items.push_back({tween, nullptr, at, endAt});
    lastInsert = at;
    duration = std::max(duration, endAt);
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    // lastInsert stays as it is, so a Join after a callback still lines up with the last tween.
    items.push_back({nullptr, std::move(callback), at, at});
    duration = std::max(duration, at);
}

void SequenceCore::Shift(double by) {
    for (auto& item : items) {
        item.start += by;
        item.end += by;
    }
    lastInsert += by;
    duration += by;
}

double SequenceCore::LegTime(int loop, double local) const {
    double t = IsBackwardLeg(loop) ? duration - local : local;
    // A zero duration must return here, before the division. On a yoyo loop 1 of length 2, a local
    // time of 0.5 gives t = 1.5.
    if (duration <= 0 || (ease == Ease::Linear && !useCurve && !customEase)) return t;
    return duration * static_cast<double>(EasedProgress(static_cast<float>(t / duration)));
}

void SequenceCore::ApplyTimeline(double to, GotoMode mode, bool withCallbacks) {
    if (mode == GotoMode::Rewind) {
        RewindChildren();
        loop_ = 0;
        childTime_ = 0;
        passFresh_ = true;
        return;
    }
    const bool fire = mode == GotoMode::Update || (mode == GotoMode::Goto && withCallbacks);
    int targetLoop;
    double local;
    if (isComplete) {
        // A completed sequence rests at the end of its last loop: with three loops that is loop 2
        // at full duration, not the start of a loop 3.
        targetLoop = std::max(loops, 1) - 1;
        local = duration;
    } else {
        targetLoop = completedLoops;
        local = duration > 0 ? std::clamp(to - static_cast<double>(targetLoop) * duration, 0.0, duration) : 0.0;
    }
    // Finishes each loop passed over, so a long step skips no child or callback. Yoyo needs no
    // reset, since loop 1 begins at the position where loop 0 ended. A callback may kill the
    // sequence, hence the checks of active.
    while (loop_ < targetLoop && active) {
        MoveChildren(childTime_, LegTime(loop_, duration), mode, fire, withCallbacks);
        ++loop_;
        if (loopType != LoopType::Yoyo && active) {
            RewindChildren();
            childTime_ = 0;
            passFresh_ = true;
        }
    }
    while (loop_ > targetLoop && active) {
        MoveChildren(childTime_, LegTime(loop_, 0), mode, fire, withCallbacks);
        --loop_;
        if (loopType != LoopType::Yoyo && active) {
            ChildrenToEnd();
            childTime_ = duration;
        }
    }
    if (active) MoveChildren(childTime_, LegTime(targetLoop, local), mode, fire, withCallbacks);
}

void SequenceCore::MoveChildren(double from, double to, GotoMode mode, bool fire, bool withCallbacks) {
    if (to > from || (to == from && passFresh_)) {
        for (size_t i = 0; i < items.size() && active; ++i) {
            Item& item = items[i];
            if (!item.tween) {
                // The range excludes from and includes to, so a callback at 1 fires when moving
                // 0.5 to 1 and not again from 1 to 1.5. A fresh pass includes from as well, or a
                // callback at 0 would be missed.
                bool passed = (item.start > from || (passFresh_ && item.start >= from)) && item.start <= to;
                if (passed && fire) Fire(item.callback, "sequence callback");
                continue;
            }
            if (to < item.start) continue;
            TweenCore* child = item.tween;
            double childTime = std::min(to - item.start, child->FullDuration());
            // A child that has not started goes on even at time 0, so that it gets started.
            if (child->startupDone && childTime == child->total) continue;
            child->GotoTotal(childTime, mode, withCallbacks);
        }
        passFresh_ = false;
    } else if (to < from) {
        // Going backward runs the items in reverse, so where two children drive the same value the
        // earlier one writes last.
        for (size_t i = items.size(); i-- > 0 && active;) {
            Item& item = items[i];
            if (!item.tween) {
                if (fire && item.start >= to && item.start < from) Fire(item.callback, "sequence callback");
                continue;
            }
            TweenCore* child = item.tween;
            // A child that never started has changed nothing, so there is nothing to take back.
            if (!child->startupDone) continue;
            double childTime = std::clamp(to - item.start, 0.0, child->FullDuration());
            if (childTime == child->total) continue;
            child->GotoTotal(childTime, mode, withCallbacks);
        }
    }
    childTime_ = to;
}

void SequenceCore::RewindChildren() {
    for (size_t i = items.size(); i-- > 0;) {
        TweenCore* child = items[i].tween;
        if (child && child->startupDone) child->GotoTotal(0, GotoMode::Rewind, false);
    }
}

void SequenceCore::ChildrenToEnd() {
    for (auto& item : items)
        if (item.tween) item.tween->GotoTotal(item.tween->FullDuration(), GotoMode::Silent, false);
}

void SequenceCore::ResetForPool() {
    ResetCommon();
    items.clear();
    lastInsert = 0;
    loop_ = 0;
    childTime_ = 0;
    passFresh_ = true;
}

}  // namespace engine::detail
