#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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

}  // namespace engine

template <>
struct std::hash<engine::CoroutineHandle> {
    size_t operator()(const engine::CoroutineHandle& handle) const { return std::hash<uint64_t>()(handle.Key()); }
};
