#pragma once

#include <cstdint>
#include <vector>

namespace BingoMath {

// The coming round's cards of a replaying math: the id of their set, or -1 once the replay has
// ended and the cards are dealt at random.
struct ChangeCardNumbersArgs {
    int32_t CardNumberSetID = -1;
    std::vector<uint32_t> CardNumbers;
};

}  // namespace BingoMath
