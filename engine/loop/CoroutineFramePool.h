#pragma once

#include <cstddef>

namespace engine {

// Where routine frames live. A frame that ends goes back to its thread's pool, sorted by size,
// and the next routine of that size takes it, so starting routines allocates only while the
// pool grows to the most frames alive at once. Large frames (and every frame in an
// address-sanitised build, which must see each frame's lifetime) come from the heap.
class CoroutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
