#pragma once

// The count of allocations a benchmark reads, so it can report how many an iteration or a frame
// makes. The replacements of the allocation functions that keep the count are in
// ReplaceAllocation.h, which exactly one source file of each benchmark executable includes.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchsupport {

// Every allocation the process has made so far.
inline std::atomic<uint64_t> allocations{0};
// The allocations the calling thread has made, for a frame whose workers are not its own.
inline thread_local uint64_t threadAllocations = 0;

inline void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
}

inline void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const std::size_t alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace benchsupport
