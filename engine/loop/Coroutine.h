#pragma once

#include "engine/loop/CoroutineFramePool.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// Step routines. A routine is a C++20 coroutine returning engine::Coroutine that hands values to
// its runner with co_yield (never co_await):
//
//     Coroutine Blink() {
//         co_yield nullptr;                          // the next frame
//         co_yield WaitForSeconds(1);                // scaled time
//         co_yield WaitForSecondsRealtime(1);        // unscaled time
//         co_yield WaitForEndOfFrame();              // after LateUpdate of this frame
//         co_yield WaitForFixedUpdate();             // after the next fixed step
//         co_yield WaitUntil([&] { return ready; }); // checked once a frame, from the next frame
//         co_yield WaitWhile([&] { return busy; });
//         co_yield StartCoroutine(Other());          // waits for a started routine to end (or be
//                                                    // stopped); an empty handle: the next frame
//         co_yield Other();                          // runs a routine inline, waits for its end
//     }
//
// Behaviour::StartCoroutine runs the first step before it returns; the frame loop steps it after
// that. A routine yielded directly runs its first step at once, inside the yielding step, and the
// outer routine goes on in the step in which the inner one ends.
namespace engine {

// A started routine, as StartCoroutine returns it. Empty when the routine ended in its first step.
class CoroutineHandle {
public:
    CoroutineHandle() = default;

    bool IsEmpty() const { return generation_ == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    // False once the routine has ended or was stopped.
    bool IsRunning() const;
    bool operator==(const CoroutineHandle&) const = default;
    uint64_t Key() const { return (uint64_t{slot_} << 32) | generation_; }

private:
    friend class RoutineRunner;
    CoroutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// What a step leaves for the runner: when the next step is due.
class YieldInstruction {
public:
    enum class Kind : uint8_t { NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While, Routine };

    YieldInstruction() = default;
    YieldInstruction(std::nullptr_t) {}
    YieldInstruction(CoroutineHandle routine) : kind_(Kind::Routine), routine_(routine) {}

    Kind kind() const { return kind_; }
    float seconds() const { return seconds_; }
    const std::function<bool()>& predicate() const { return predicate_; }
    CoroutineHandle routine() const { return routine_; }

protected:
    YieldInstruction(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}
    YieldInstruction(Kind kind, std::function<bool()> predicate) : kind_(kind), predicate_(std::move(predicate)) {}

private:
    Kind kind_ = Kind::NextFrame;
    float seconds_ = 0;
    std::function<bool()> predicate_;
    CoroutineHandle routine_;
};

// Resumes in the first later frame whose scaled time has reached the yield's time plus `seconds`.
struct WaitForSeconds : YieldInstruction {
    explicit WaitForSeconds(float seconds) : YieldInstruction(Kind::Seconds, seconds) {}
};
struct WaitForSecondsRealtime : YieldInstruction {
    explicit WaitForSecondsRealtime(float seconds) : YieldInstruction(Kind::SecondsRealtime, seconds) {}
};
struct WaitForEndOfFrame : YieldInstruction {
    WaitForEndOfFrame() : YieldInstruction(Kind::EndOfFrame, 0.0f) {}
};
struct WaitForFixedUpdate : YieldInstruction {
    WaitForFixedUpdate() : YieldInstruction(Kind::FixedUpdate, 0.0f) {}
};
// g++ 12 can destroy a lambda written inside a co_yield expression twice. A predicate that owns
// something (a shared_ptr capture, a string) is named before the co_yield:
//     auto done = [request] { return request->isDone(); };
//     co_yield WaitUntil(done);
struct WaitUntil : YieldInstruction {
    explicit WaitUntil(std::function<bool()> predicate) : YieldInstruction(Kind::Until, std::move(predicate)) {}
};
struct WaitWhile : YieldInstruction {
    explicit WaitWhile(std::function<bool()> predicate) : YieldInstruction(Kind::While, std::move(predicate)) {}
};

// A steppable routine: a current value and a step that returns true while the routine goes on.
// Engine routines are Coroutines; other step objects implement this and run the same way.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual const YieldInstruction& Current() const = 0;
    // Routines cannot be restarted.
    virtual void Reset();
};

struct CoroutinePromise;

// Owns a routine's frame; move-only. A routine does nothing until it is started or stepped.
class [[nodiscard]] Coroutine final : public IEnumerator {
public:
    using promise_type = CoroutinePromise;
    using Handle = std::coroutine_handle<CoroutinePromise>;

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() override;

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool Done() const;
    // Resumes the routine (or the routine it is waiting for inline). Rethrows what a step threw;
    // the routine is over after that.
    bool MoveNext() override;
    const YieldInstruction& Current() const override;
    bool IsRunning() const;

private:
    Handle handle_;
};

struct CoroutinePromise {
    YieldInstruction current;
    Coroutine nested;
    std::exception_ptr exception;
    bool running = false;

    static void* operator new(std::size_t size) { return CoroutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { CoroutineFramePool::Free(frame, size); }

    Coroutine get_return_object() { return Coroutine(Coroutine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always yield_value(YieldInstruction instruction) {
        current = std::move(instruction);
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
        current = YieldInstruction();
        return {};
    }
    std::suspend_always yield_value(CoroutineHandle routine) {
        current = YieldInstruction(routine);
        return {};
    }
    std::suspend_always yield_value(Coroutine&& routine) {
        current = YieldInstruction();
        nested = std::move(routine);
        return {};
    }
};

}  // namespace engine

template <>
struct std::hash<engine::CoroutineHandle> {
    size_t operator()(const engine::CoroutineHandle& handle) const { return std::hash<uint64_t>()(handle.Key()); }
};
