#pragma once

#include "engine/loop/YieldInstruction.h"

#include <coroutine>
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

}  // namespace engine

// The promise needs the complete Coroutine, and every routine needs the complete promise.
#include "engine/loop/CoroutinePromise.h"
