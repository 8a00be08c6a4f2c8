#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori {

// The end-of-game record. Copies share the four arrays, as the record's arrays are references.
struct TGameEndInfo {
    static constexpr size_t kSize = 15;

    std::shared_ptr<std::vector<int32_t>> ary_iNumbers;
    std::shared_ptr<std::vector<int32_t>> ary_iPosition;
    std::shared_ptr<std::vector<bool>> ary_bIsOpen;
    std::shared_ptr<std::vector<bool>> ary_bWild;

    // New arrays of 15 zeros and falses.
    void Init();
    // The 15 entries of each array to 0 and false (arrays made first when absent).
    void Reset();
};

}  // namespace RIZori
