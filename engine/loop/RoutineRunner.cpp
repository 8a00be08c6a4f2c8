/*
 * Keeps started routines in reusable slots and resumes each when its yield is due. Step runs one
 * step and passes a surviving routine to Schedule, which queues it by what it yielded; the Run
 * methods drain those queues through Step again. An entry in a queue counts only while its slot's
 * generation and ticket still match, so stopping a routine need not search the queues. Slots are
 * also linked by index into a list per owner and a list of waiters per awaited routine, which
 * Finish unlinks. BeginFrame must precede RunUpdate, which works on the list it prepares.
 */
#include "engine/loop/RoutineRunner.h"

#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Lifecycle.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-6;

// Puts the earliest due time on top, since the standard heap functions keep the greatest element
// there. Equal times go by order, so of two waits due at 1.5 the one yielded first resumes first.
bool Later(const auto& a, const auto& b) { return a.due > b.due || (a.due == b.due && a.order > b.order); }

}  // namespace

bool CoroutineHandle::IsRunning() const { return RoutineRunner::Get().IsRunning(*this); }

RoutineRunner& RoutineRunner::Get() {
    // Never destroyed: objects released at exit may still ask it to stop their routines.
    static RoutineRunner* runner = new RoutineRunner();
    return *runner;
}

// Reuses a free slot before growing the list, and links the routine in at the head of its owner's
// list. Slots are held by pointer, so references to them survive the growth caused when a step
// starts another routine.
uint32_t RoutineRunner::Allocate(Behaviour& owner) {
    uint32_t index;
    if (freeHead_ != kNone) {
        index = freeHead_;
        freeHead_ = slots_[index]->nextFree;
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Slot>());
    }
    Slot& slot = *slots_[index];
    slot.active = true;
    slot.stepping = false;
    slot.stopRequested = false;
    slot.owner = &owner;
    slot.awaited = kNone;
    slot.firstWaiter = kNone;
    slot.nextWaiter = kNone;
    slot.nextFree = kNone;
    slot.prevInOwner = kNone;
    slot.nextInOwner = owner.firstRoutine_;
    if (slot.nextInOwner != kNone) slots_[slot.nextInOwner]->prevInOwner = index;
    owner.firstRoutine_ = index;
    ++running_;
    return index;
}

CoroutineHandle RoutineRunner::Start(Behaviour& owner, Coroutine routine) {
    if (!routine.IsValid() || routine.Done()) return {};
    uint32_t index = Allocate(owner);
    slots_[index]->coroutine = std::move(routine);
    return Launch(owner, index);
}

CoroutineHandle RoutineRunner::Start(Behaviour& owner, std::shared_ptr<IEnumerator> routine) {
    if (!routine) return {};
    uint32_t index = Allocate(owner);
    slots_[index]->enumerator = std::move(routine);
    return Launch(owner, index);
}

CoroutineHandle RoutineRunner::Launch(Behaviour&, uint32_t index) {
    uint32_t generation = slots_[index]->generation;
    Step(index);
    const Slot& slot = *slots_[index];
    // The first step may end the routine and let another take the slot, so being active is not
    // enough; the generation must be unchanged too.
    if (!slot.active || slot.generation != generation) return {};
    return CoroutineHandle(index, generation);
}

bool RoutineRunner::IsRunning(CoroutineHandle handle) const {
    if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return false;
    const Slot& slot = *slots_[handle.slot_];
    return slot.active && slot.generation == handle.generation_ && !slot.stopRequested;
}

RoutineRunner::Entry RoutineRunner::EntryOf(uint32_t index) const {
    const Slot& slot = *slots_[index];
    return {index, slot.generation, slot.ticket};
}

// An entry goes stale when its routine ends (generation) or is scheduled again (ticket). Refusing
// a routine that is stepping keeps it from being resumed from within itself.
bool RoutineRunner::Valid(const Entry& entry) const {
    const Slot& slot = *slots_[entry.slot];
    return slot.active && !slot.stepping && !slot.stopRequested && slot.generation == entry.generation &&
           slot.ticket == entry.ticket;
}

void RoutineRunner::Step(uint32_t index) {
    Slot& slot = *slots_[index];
    if (!slot.active || slot.stepping || slot.stopRequested) return;
    slot.stepping = true;
    // Stays false when the step throws, so a failed routine finishes like one that ended and,
    // unless a stop was requested, its waiters go on.
    bool alive = false;
    if (std::optional<std::string> failure =
            Contain([&] { alive = slot.enumerator ? slot.enumerator->MoveNext() : slot.coroutine.MoveNext(); }))
        Log::Error(detail::SourceName(slot.owner, "routine"), *failure);
    slot.stepping = false;
    if (!alive || slot.stopRequested) {
        Finish(index, !slot.stopRequested);
        return;
    }
    Schedule(index);
}

void RoutineRunner::Schedule(uint32_t index) {
    Slot& slot = *slots_[index];
    ++slot.ticket;
    const Entry entry = EntryOf(index);
    const YieldInstruction* current = nullptr;
    if (std::optional<std::string> failure =
            Contain([&] { current = slot.enumerator ? &slot.enumerator->Current() : &slot.coroutine.Current(); })) {
        Log::Error(detail::SourceName(slot.owner, "routine"), *failure);
        Finish(index, true);
        return;
    }
    const detail::TimeState& time = detail::TheTime();
    switch (current->kind()) {
        case YieldInstruction::Kind::NextFrame:
        case YieldInstruction::Kind::Until:
        case YieldInstruction::Kind::While: pending_.push_back(entry); break;
        case YieldInstruction::Kind::Seconds:
            scaled_.push_back({time.time + current->seconds(), order_++, time.frameCount, entry});
            std::push_heap(scaled_.begin(), scaled_.end(), Later<Timed, Timed>);
            break;
        case YieldInstruction::Kind::SecondsRealtime:
            realtime_.push_back({time.realtime + current->seconds(), order_++, time.frameCount, entry});
            std::push_heap(realtime_.begin(), realtime_.end(), Later<Timed, Timed>);
            break;
        case YieldInstruction::Kind::EndOfFrame: endOfFrame_.push_back(entry); break;
        case YieldInstruction::Kind::FixedUpdate: fixed_.push_back(entry); break;
        case YieldInstruction::Kind::Routine: {
            CoroutineHandle awaited = current->routine();
            // A routine waiting for itself would never go on, so that case is treated like a
            // routine that is already over.
            if (awaited.slot_ != index && IsRunning(awaited)) {
                Slot& target = *slots_[awaited.slot_];
                slot.awaited = awaited.slot_;
                slot.awaitedGeneration = awaited.generation_;
                slot.nextWaiter = target.firstWaiter;
                target.firstWaiter = index;
            } else {
                // Already over: go on next frame, as after a plain yield.
                pending_.push_back(entry);
            }
            break;
        }
    }
}

// Natural means ended or failed rather than stopped: waiters then step at once, inside this call,
// while after a stop they go through pending_ to a later update. All links to the slot are undone
// before it is released, and waiters resume last, when the frame is gone.
void RoutineRunner::Finish(uint32_t index, bool natural) {
    Slot& slot = *slots_[index];
    if (!slot.active) return;
    const uint32_t generation = slot.generation;

    if (slot.prevInOwner != kNone)
        slots_[slot.prevInOwner]->nextInOwner = slot.nextInOwner;
    else if (slot.owner)
        slot.owner->firstRoutine_ = slot.nextInOwner;
    if (slot.nextInOwner != kNone) slots_[slot.nextInOwner]->prevInOwner = slot.prevInOwner;

    // A routine stopped while it waits is still in its target's list and has to be taken out, or
    // the target would later follow a link through a slot that may have been reused.
    if (slot.awaited != kNone) {
        Slot& target = *slots_[slot.awaited];
        if (target.active && target.generation == slot.awaitedGeneration) {
            uint32_t* link = &target.firstWaiter;
            while (*link != kNone && *link != index) link = &slots_[*link]->nextWaiter;
            if (*link == index) *link = slot.nextWaiter;
        }
        slot.awaited = kNone;
    }

    // Copied out and unlinked now, since destroying the frame below can run code that starts or
    // stops routines and changes these links.
    std::vector<uint32_t> waiters;
    for (uint32_t w = slot.firstWaiter; w != kNone; w = slots_[w]->nextWaiter) waiters.push_back(w);
    for (uint32_t w : waiters) slots_[w]->nextWaiter = kNone;
    slot.firstWaiter = kNone;

    Coroutine frame = std::move(slot.coroutine);
    std::shared_ptr<IEnumerator> enumerator = std::move(slot.enumerator);
    Release(index);
    // The frame's locals are destroyed here, after the slot is free, so they may start or stop
    // routines themselves.
    frame = Coroutine();
    enumerator.reset();

    for (uint32_t w : waiters) {
        Slot& waiter = *slots_[w];
        // Destructors and earlier waiters may have stopped this one or reused its slot; it goes on
        // only if it still waits for this very run of the slot.
        if (!waiter.active || waiter.awaited != index || waiter.awaitedGeneration != generation) continue;
        waiter.awaited = kNone;
        if (natural) {
            Step(w);
        } else {
            ++waiter.ticket;
            pending_.push_back(EntryOf(w));
        }
    }
}

void RoutineRunner::Release(uint32_t index) {
    Slot& slot = *slots_[index];
    slot.active = false;
    slot.stopRequested = false;
    slot.owner = nullptr;
    slot.prevInOwner = slot.nextInOwner = kNone;
    // Makes old handles and queue entries stale. Zero is skipped on wrap-around, since a
    // generation of 0 marks an empty handle.
    if (++slot.generation == 0) slot.generation = 1;
    slot.nextFree = freeHead_;
    freeHead_ = index;
    --running_;
}

void RoutineRunner::StopIndex(uint32_t index) {
    Slot& slot = *slots_[index];
    if (!slot.active) return;
    if (slot.stepping) {
        // Ends when its step returns; its frame is never destroyed while it runs.
        slot.stopRequested = true;
        return;
    }
    Finish(index, false);
}

void RoutineRunner::Stop(CoroutineHandle handle) {
    if (IsRunning(handle)) StopIndex(handle.slot_);
}

void RoutineRunner::StopEnumerator(Behaviour& owner, const IEnumerator* routine) {
    if (!routine) return;
    for (uint32_t i = owner.firstRoutine_; i != kNone; i = slots_[i]->nextInOwner) {
        Slot& slot = *slots_[i];
        const IEnumerator* runs = slot.enumerator ? slot.enumerator.get() : &slot.coroutine;
        if (runs == routine && !slot.stopRequested) {
            StopIndex(i);
            return;
        }
    }
}

void RoutineRunner::StopAll(Behaviour& owner) {
    for (;;) {
        // Starts again from the head each time, since finishing a routine destroys locals that may
        // change the list. Routines already marked to stop stay linked until their step returns,
        // so they are passed over; otherwise the loop would not end.
        uint32_t i = owner.firstRoutine_;
        while (i != kNone && slots_[i]->stopRequested) i = slots_[i]->nextInOwner;
        if (i == kNone) return;
        StopIndex(i);
    }
}

// What was queued up to now becomes this frame's work, and later yields fill the emptied pending_
// for the next frame.
void RoutineRunner::BeginFrame() {
    ready_.clear();
    ready_.swap(pending_);
}

bool RoutineRunner::PredicateHolds(uint32_t index, bool& failed) {
    Slot& slot = *slots_[index];
    bool holds = false;
    std::optional<std::string> failure = Contain([&] {
        const YieldInstruction& current = slot.enumerator ? slot.enumerator->Current() : slot.coroutine.Current();
        // Other kinds reach this too, such as a plain next-frame yield or a wait for a routine
        // that was stopped, and have nothing to test.
        if (current.kind() != YieldInstruction::Kind::Until && current.kind() != YieldInstruction::Kind::While) {
            holds = true;
        } else if (!current.predicate()) {
            holds = true;
        } else {
            bool value = current.predicate()();
            holds = current.kind() == YieldInstruction::Kind::Until ? value : !value;
        }
    });
    if (failure) Log::Error(detail::SourceName(slot.owner, "routine"), *failure);
    failed = failure.has_value();
    return holds;
}

void RoutineRunner::RunUpdate() {
    for (size_t i = 0; i < ready_.size(); ++i) {
        const Entry entry = ready_[i];
        if (!Valid(entry)) continue;
        bool failed = false;
        bool holds = PredicateHolds(entry.slot, failed);
        if (!Valid(entry)) continue;  // the predicate stopped it
        if (failed) {
            Finish(entry.slot, true);
        } else if (holds) {
            Step(entry.slot);
        } else {
            pending_.push_back(entry);
        }
    }
    ready_.clear();
    const detail::TimeState& time = detail::TheTime();
    RunTimers(scaled_, time.time);
    RunTimers(realtime_, time.realtime);
}

void RoutineRunner::RunTimers(std::vector<Timed>& heap, double now) {
    const int32_t frame = detail::TheTime().frameCount;
    deferredTimers_.clear();
    while (!heap.empty() && heap.front().due <= now + kTimeEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), Later<Timed, Timed>);
        Timed due = heap.back();
        heap.pop_back();
        if (!Valid(due.entry)) continue;
        // A wait of 0 s yielded in frame 7 is already due in frame 7; set aside here, it resumes
        // in frame 8 at the earliest. Pushing it straight back would make the loop pop it again
        // without end.
        if (due.frame >= frame) {
            deferredTimers_.push_back(due);  // yielded this frame: resumes from the next
            continue;
        }
        Step(due.entry.slot);
    }
    for (const Timed& timed : deferredTimers_) {
        heap.push_back(timed);
        std::push_heap(heap.begin(), heap.end(), Later<Timed, Timed>);
    }
    deferredTimers_.clear();
}

void RoutineRunner::RunFixedStep() {
    fixedNow_.clear();
    // Swapped out first, so a routine that yields for a fixed step again joins the next one rather
    // than this loop.
    fixedNow_.swap(fixed_);
    for (size_t i = 0; i < fixedNow_.size(); ++i)
        if (Valid(fixedNow_[i])) Step(fixedNow_[i].slot);
    fixedNow_.clear();
}

void RoutineRunner::RunEndOfFrame() {
    endOfFrameNow_.clear();
    endOfFrameNow_.swap(endOfFrame_);
    for (size_t i = 0; i < endOfFrameNow_.size(); ++i)
        if (Valid(endOfFrameNow_[i])) Step(endOfFrameNow_[i].slot);
    endOfFrameNow_.clear();
}

// Ends every routine without resuming waiters. Frames are collected first and destroyed last, when
// the slots are free and the queues empty, so locals that call the runner from their destructors
// do not meet half-cleared lists.
void RoutineRunner::Clear() {
    std::vector<Coroutine> frames;
    std::vector<std::shared_ptr<IEnumerator>> enumerators;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (!slot.active) continue;
        if (slot.owner) slot.owner->firstRoutine_ = kNone;
        frames.push_back(std::move(slot.coroutine));
        enumerators.push_back(std::move(slot.enumerator));
        slot.firstWaiter = slot.nextWaiter = slot.awaited = kNone;
        Release(i);
    }
    pending_.clear();
    ready_.clear();
    scaled_.clear();
    realtime_.clear();
    endOfFrame_.clear();
    fixed_.clear();
    frames.clear();
    enumerators.clear();
}

}  // namespace engine
