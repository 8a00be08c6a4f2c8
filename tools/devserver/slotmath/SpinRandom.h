#pragma once

#include "engine/runtime/Random.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace slotmath {

// The source of every draw of a round. Unseeded it reads the secure source (a block at a time);
// seeded it is the engine's repeatable stream, so a seeded server or simulator run deals the same
// rounds again. Not thread-safe: one owner at a time.
class SpinRandom {
public:
    explicit SpinRandom(std::optional<uint64_t> seed = std::nullopt);

    uint32_t NextUInt32();
    // 0 <= result < bound, without bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);
    bool Seeded() const { return seeded_; }

private:
    bool seeded_;
    engine::Random stream_;
    std::array<uint32_t, 128> block_{};  // secure words not yet used
    size_t used_ = 0;
};

}  // namespace slotmath
