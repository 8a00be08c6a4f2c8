/*
 * Steps a routine's frame and, through promise.nested, the chain of routines it yields inline.
 * MoveNext goes to the innermost routine first and resumes the outer frame only once the inner one
 * has ended; Current follows the same chain. The frame is destroyed with the Coroutine that owns
 * it.
 */
#include "engine/loop/Coroutine.h"

#include <stdexcept>

namespace engine {

void IEnumerator::Reset() { throw std::logic_error("a routine cannot be reset"); }

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::Done() const { return !handle_ || handle_.done(); }

bool Coroutine::IsRunning() const { return handle_ && handle_.promise().running; }

bool Coroutine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    CoroutinePromise& promise = handle_.promise();
    // Resuming a frame that is not suspended is undefined, so a routine that reaches its own
    // MoveNext gets an exception instead.
    if (promise.running) throw std::logic_error("a routine cannot step itself");
    if (promise.nested.IsValid()) {
        if (promise.nested.MoveNext()) return true;
        promise.nested = Coroutine();
    }
    for (;;) {
        promise.current = YieldInstruction();
        promise.running = true;
        handle_.resume();
        promise.running = false;
        // Taken out of the promise as it is thrown, so it is reported once; the frame is by then
        // at its final suspend point.
        if (promise.exception) std::rethrow_exception(std::exchange(promise.exception, nullptr));
        if (handle_.done()) return false;
        if (!promise.nested.IsValid()) return true;
        // A routine yielded inline: its first step belongs to this step.
        if (promise.nested.MoveNext()) return true;
        promise.nested = Coroutine();
    }
}

const YieldInstruction& Coroutine::Current() const {
    static const YieldInstruction none;
    if (!handle_) return none;
    const CoroutinePromise& promise = handle_.promise();
    if (promise.nested.IsValid()) return promise.nested.Current();
    return promise.current;
}

}  // namespace engine
