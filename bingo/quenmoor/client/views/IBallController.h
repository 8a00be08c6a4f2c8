#pragma once

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Quenmoor {

// The ball set as the game flow drives it directly; everything else reaches it by named message.
class IBallController {
public:
    virtual ~IBallController() = default;
    virtual void RecoverData(const std::vector<int32_t>& ary_iBallNumber) = 0;
    virtual void RecoverData(const std::vector<int32_t>& ary_iBallNumber, int32_t iWidlBallPos) = 0;
    virtual void RecoverData(const std::vector<int32_t>& ary_iBallNumber, const std::vector<int32_t>& ary_iRemainBallNumber,
                             const std::vector<int32_t>& ary_iRemainBallPos, const std::vector<bool>& ary_iRemainBallWild) = 0;
    // Replaces the 42 numbers shown.
    virtual void SetNumbers(const std::vector<int32_t>& numbers) = 0;
};

}  // namespace Korvane::Bingo::Quenmoor
