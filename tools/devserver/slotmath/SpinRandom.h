#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace slotmath {

// The source of every draw of a round. Unseeded it reads the operating system's secure source
// (through OpenSSL, a block at a time); seeded it is a repeatable xoshiro256** stream, so a seeded
// server or simulator run deals the same rounds again. Not thread-safe: one owner at a time.
class SpinRandom {
public:
    explicit SpinRandom(std::optional<uint64_t> seed = std::nullopt);

    uint64_t NextUInt64();
    // 0 <= result < bound, without bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);
    bool Seeded() const { return seeded_; }

private:
    void Refill();

    bool seeded_;
    std::array<uint64_t, 4> state_{};
    std::array<uint64_t, 64> block_{};  // secure words not yet used
    size_t used_ = 0;
};

}  // namespace slotmath
