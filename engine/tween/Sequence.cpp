/*
 * Turns calls on a Sequence handle into edits of the SequenceCore behind it. Tween additions go
 * through Accepting, intervals and callbacks through Unstarted, and a refusal logs a warning and
 * leaves the timeline as it was. The position is chosen here, often from the core's duration or
 * lastInsert, and the core then inserts or shifts. Each call returns the handle, so a chain
 * carries on after a refusal.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenCore;

namespace {

// Why `tween` cannot go into `sequence`, or null when it can.
const char* RefusalReason(detail::SequenceCore* sequence, TweenCore* tween) {
    if (!sequence) return nullptr;
    if (sequence->startupDone) return "the sequence has already started";
    if (!tween) return "the tween is not active";
    if (tween->parent) return "the tween is already in a sequence";
    if (tween->startupDone || tween->playedOnce) return "the tween has already started";
    // Climbs the parents so that no ring can form: with B inside A, adding A to B starts at B,
    // reaches A and is refused.
    for (TweenCore* up = sequence; up; up = up->parent)
        if (up == tween) return "a sequence cannot contain itself";
    return nullptr;
}

detail::SequenceCore* Accepting(TweenCore* sequenceCore, TweenCore* tween) {
    auto* sequence = static_cast<detail::SequenceCore*>(sequenceCore);
    // A dead sequence handle is a silent no-op, whereas a dead tween handle gets a warning.
    if (!sequence) return nullptr;
    if (const char* reason = RefusalReason(sequence, tween)) {
        Log::Warning(detail::kLogSource, std::string("cannot add to the sequence: ") + reason);
        return nullptr;
    }
    return sequence;
}

detail::SequenceCore* Unstarted(TweenCore* sequenceCore) {
    auto* sequence = static_cast<detail::SequenceCore*>(sequenceCore);
    if (sequence && sequence->startupDone) {
        Log::Warning(detail::kLogSource, "cannot change a sequence that has already started");
        return nullptr;
    }
    return sequence;
}

}  // namespace

Sequence& Sequence::Insert(float seconds, Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) sequence->Insert(std::max(0.0f, seconds), child);
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) sequence->Insert(sequence->duration, child);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenCore* child = tween.Live();
    // lastInsert includes the earlier tween's delay: after an Append at 2 with a delay of 0.5, the
    // joined tween is placed at 2.5.
    if (auto* sequence = Accepting(Live(), child)) sequence->Insert(sequence->lastInsert, child);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    TweenCore* child = tween.Live();
    if (auto* sequence = Accepting(Live(), child)) {
        // Must be worked out before Insert zeroes the delay, and counts infinite loops as one, as
        // Insert does. A delay of 0.5 and two loops of 1 second shift the rest by 2.5.
        double loops = child->loops < 0 ? 1 : child->loops;
        sequence->Shift(child->delay + child->duration * loops);
        sequence->Insert(0, child);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item and leaves lastInsert alone, so the next Append starts after the gap but a Join
    // does not.
    if (auto* sequence = Unstarted(Live())) sequence->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = Unstarted(Live())) sequence->Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (auto* sequence = Unstarted(Live())) sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
    if (auto* sequence = Unstarted(Live())) sequence->InsertCallback(std::max(0.0f, seconds), std::move(callback));
    return *this;
}

}  // namespace engine
