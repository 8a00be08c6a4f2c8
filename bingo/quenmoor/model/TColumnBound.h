#pragma once

#include <cstdint>

namespace RIZori::Quenmoor {

// The inclusive number range of one card column.
struct TColumnBound {
    int32_t iLower = 0;
    int32_t iUpper = 0;
};

}  // namespace RIZori::Quenmoor
