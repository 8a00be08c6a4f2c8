/*
 * Sends operator new through the counters in benchsupport to malloc or aligned_alloc, and operator
 * delete to free. Deletes are not counted, so the counter only rises and a benchmark reads the
 * difference between two moments.
 */
#pragma once

// Replacements of the global allocation functions that count into benchsupport::allocations.
// Include in exactly one source file of a benchmark executable: these are definitions. They pair
// malloc with free.

#include "engine/bench/support/CountingAllocator.h"

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) { return benchsupport::Allocate(size); }
void* operator new[](std::size_t size) { return benchsupport::Allocate(size); }
// Counts by itself instead of calling Allocate, whose bad_alloc would end the program on leaving a
// noexcept function. Size 0 asks for one byte, because malloc(0) may return null and that would
// read as a failure.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    benchsupport::Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return benchsupport::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return benchsupport::AllocateAligned(size, align); }
// free accepts null and takes memory from both malloc and aligned_alloc, so the same body serves
// the sized and aligned forms.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
