/*
 * Sets, clears and tests single bits by building a one-bit mask for the position and combining it
 * with the value in unsigned arithmetic.
 */
#include "ui/widgets/CSUtils.h"

namespace {

// Masking keeps the shift within the width, since a longer shift would be undefined. A position of
// -1 becomes 31.
uint32_t Mask32(int32_t position) { return uint32_t{1} << (static_cast<uint32_t>(position) & 31u); }
uint64_t Mask64(int32_t position) { return uint64_t{1} << (static_cast<uint32_t>(position) & 63u); }

}  // namespace

void CSUtils::SetBit(uint8_t& target, const std::vector<int32_t>& positions) {
    // Positions 8 to 31 fall outside the byte and are cut off by 0xFF, so they change nothing.
    for (int32_t p : positions) target = static_cast<uint8_t>((target | Mask32(p)) & 0xFFu);
}

void CSUtils::SetBit(int32_t& target, const std::vector<int32_t>& positions) {
    for (int32_t p : positions) target = static_cast<int32_t>(static_cast<uint32_t>(target) | Mask32(p));
}

void CSUtils::SetBit(int64_t& target, const std::vector<int32_t>& positions) {
    for (int32_t p : positions) target = static_cast<int64_t>(static_cast<uint64_t>(target) | Mask64(p));
}

void CSUtils::ClearBit(int32_t& target, const std::vector<int32_t>& positions) {
    // Clearing position 1 of 10 (binary 1010) leaves 8; a bit already clear stays clear.
    for (int32_t p : positions) target = static_cast<int32_t>(static_cast<uint32_t>(target) & ~Mask32(p));
}

void CSUtils::ClearBit(int64_t& target, const std::vector<int32_t>& positions) {
    for (int32_t p : positions) target = static_cast<int64_t>(static_cast<uint64_t>(target) & ~Mask64(p));
}

bool CSUtils::IsBit(uint8_t target, int32_t position) { return (target & Mask32(position)) != 0; }

// Tested against zero, not for a positive value, so the sign bit reads as set when it is.
bool CSUtils::IsBit(int32_t target, int32_t position) {
    return (static_cast<uint32_t>(target) & Mask32(position)) != 0;
}

bool CSUtils::isBit(int64_t target, int32_t position) {
    return (static_cast<uint64_t>(target) & Mask64(position)) != 0;
}
