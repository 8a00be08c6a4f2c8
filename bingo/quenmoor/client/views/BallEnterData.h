#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Quenmoor {

// Patterns won at a ball (pattern ids) and whether the extra ball is squeezed in.
struct BallSlowData {
    std::vector<int32_t> pattern;
    bool extraSqueeze = false;
};

// One ball for the ball view to animate.
struct BallEnterData {
    int32_t id = 0;
    int32_t number = 0;
    std::shared_ptr<BallSlowData> slow;
    std::array<float, 4> color{};
    bool playBallOneByOne = false;
    bool turbo = false;
    bool scatter = false;
    uint32_t uiMultiplier = 0;
};

// "[BallSlowData] patternLen:{0}, extraSqueeze:{1}" and "[BallEnterData] id:{0}, number:{1}, slow:{2}, oneByOne:{3}".
std::string ToString(const BallSlowData& slow);
std::string ToString(const BallEnterData& data);

}  // namespace Korvane::Bingo::Quenmoor
