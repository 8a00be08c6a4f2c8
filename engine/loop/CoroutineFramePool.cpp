#include "engine/loop/CoroutineFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_FRAME_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_FRAME_POOL 0
#endif
#endif
#ifndef ENGINE_FRAME_POOL
#define ENGINE_FRAME_POOL 1
#endif

namespace engine {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

struct FreeFrame {
    FreeFrame* next;
};

// Whether this thread's pool exists: a routine that ends while the thread's objects are being
// destroyed, after the pool, frees its frame to the heap.
thread_local bool framesAlive = false;

// One list of free frames per size class; a thread's frames go back to the heap when it ends.
struct ThreadFrames {
    std::array<FreeFrame*, kClasses + 1> free{};
    ThreadFrames() { framesAlive = true; }
    ~ThreadFrames() {
        framesAlive = false;
        for (FreeFrame*& head : free)
            while (FreeFrame* frame = head) {
                head = frame->next;
                ::operator delete(frame);
            }
    }
};

// The pool's list for `size`, or null when the frame is the heap's.
FreeFrame** ListFor(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!ENGINE_FRAME_POOL || sizeClass == 0 || sizeClass > kClasses) return nullptr;
    thread_local ThreadFrames frames;
    return framesAlive ? &frames.free[sizeClass] : nullptr;
}

}  // namespace

void* CoroutineFramePool::Allocate(std::size_t size) {
    FreeFrame** head = ListFor(size);
    if (!head) return ::operator new(size);
    if (FreeFrame* frame = *head) {
        *head = frame->next;
        return frame;
    }
    // The whole class's size, so any frame of the class may reuse it.
    return ::operator new(ClassOf(size) * kStep);
}

void CoroutineFramePool::Free(void* frame, std::size_t size) noexcept {
    FreeFrame** head = ListFor(size);
    if (!head) {
        ::operator delete(frame);
        return;
    }
    *head = new (frame) FreeFrame{*head};
}

}  // namespace engine
