#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;

// Steps every started routine: the engine's one scheduler. Routines wait in queues by kind, so a
// frame touches only the routines that are due, and nothing is allocated once the queues have
// grown to their working size.
class RoutineRunner {
public:
    static RoutineRunner& Get();

    CoroutineHandle Start(Behaviour& owner, Coroutine routine);
    CoroutineHandle Start(Behaviour& owner, std::shared_ptr<IEnumerator> routine);
    bool IsRunning(CoroutineHandle handle) const;
    void Stop(CoroutineHandle handle);
    void StopEnumerator(Behaviour& owner, const IEnumerator* routine);
    void StopAll(Behaviour& owner);

    void BeginFrame();
    void RunFixedStep();
    void RunUpdate();
    void RunEndOfFrame();
    // Drops every routine without stepping it.
    void Clear();
    size_t runningCount() const { return running_; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Slot {
        Coroutine coroutine;
        std::shared_ptr<IEnumerator> enumerator;
        Behaviour* owner = nullptr;
        uint32_t generation = 1;
        uint32_t ticket = 0;  // changes at every wait, so stale queue entries are skipped
        bool active = false;
        bool stepping = false;
        bool stopRequested = false;
        uint32_t prevInOwner = kNone, nextInOwner = kNone;
        uint32_t awaited = kNone, awaitedGeneration = 0;
        uint32_t firstWaiter = kNone, nextWaiter = kNone;
        uint32_t nextFree = kNone;
    };
    struct Entry {
        uint32_t slot, generation, ticket;
    };
    struct Timed {
        double due;
        uint64_t order;
        int32_t frame;
        Entry entry;
    };

    CoroutineHandle Launch(Behaviour& owner, uint32_t index);
    uint32_t Allocate(Behaviour& owner);
    bool Valid(const Entry& entry) const;
    Entry EntryOf(uint32_t index) const;
    void Step(uint32_t index);
    void Schedule(uint32_t index);
    void Finish(uint32_t index, bool natural);
    void Release(uint32_t index);
    void StopIndex(uint32_t index);
    bool PredicateHolds(uint32_t index, bool& failed);
    void RunTimers(std::vector<Timed>& heap, double now);

    std::vector<std::unique_ptr<Slot>> slots_;
    uint32_t freeHead_ = kNone;
    size_t running_ = 0;
    uint64_t order_ = 0;

    std::vector<Entry> pending_;  // next frame, predicates
    std::vector<Entry> ready_;
    std::vector<Timed> scaled_;
    std::vector<Timed> realtime_;
    std::vector<Timed> deferredTimers_;
    std::vector<Entry> endOfFrame_, endOfFrameNow_;
    std::vector<Entry> fixed_, fixedNow_;
};

}  // namespace engine
