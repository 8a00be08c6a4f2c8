/*
 * Connects a routine's body to Coroutine::MoveNext: a co_yield stores its value here and suspends,
 * and the stepper reads it once resume returns. Frames are allocated through CoroutineFramePool.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/loop/CoroutineFramePool.h"
#include "engine/loop/CoroutineHandle.h"
#include "engine/loop/YieldInstruction.h"

#include <coroutine>
#include <cstddef>
#include <exception>

namespace engine {

struct CoroutinePromise {
    YieldInstruction current;
    Coroutine nested;
    std::exception_ptr exception;
    bool running = false;

    static void* operator new(std::size_t size) { return CoroutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { CoroutineFramePool::Free(frame, size); }

    Coroutine get_return_object() { return Coroutine(Coroutine::Handle::from_promise(*this)); }
    // Suspending at the start means that creating a routine runs none of its body; the first
    // MoveNext does.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Keeps the frame alive after the body ends, so done() and the stored exception can still be
    // read; the owning Coroutine destroys it.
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
