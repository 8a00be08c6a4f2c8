#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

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

// An unbought extra ball shows the scatter mark when its slot carries a multiplier of 25 or a
// multiple of it.
constexpr bool IsScatterMultiplier(uint32_t multiplier) { return multiplier != 0 && multiplier % 25 == 0; }

// "[BallSlowData] patternLen:{0}, extraSqueeze:{1}" and "[BallEnterData] id:{0}, number:{1}, slow:{2}, oneByOne:{3}".
std::string ToString(const BallSlowData& slow);
std::string ToString(const BallEnterData& data);

}  // namespace Korvane::Bingo::Client

// The same texts formatted in place, so a log line about a ball needs no heap.
template <>
struct fmt::formatter<Korvane::Bingo::Client::BallSlowData> {
    constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
    template <class Context>
    auto format(const Korvane::Bingo::Client::BallSlowData& slow, Context& ctx) const {
        return fmt::format_to(ctx.out(), "[BallSlowData] patternLen:{}, extraSqueeze:{}", slow.pattern.size(),
                              slow.extraSqueeze ? "True" : "False");
    }
};

template <>
struct fmt::formatter<Korvane::Bingo::Client::BallEnterData> {
    constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
    template <class Context>
    auto format(const Korvane::Bingo::Client::BallEnterData& data, Context& ctx) const {
        auto out = fmt::format_to(ctx.out(), "[BallEnterData] id:{}, number:{}, slow:", data.id, data.number);
        if (data.slow) out = fmt::format_to(out, "{}", *data.slow);
        return fmt::format_to(out, ", oneByOne:{}", data.playBallOneByOne ? "True" : "False");
    }
};
