#include "bingo/halvane/math/FreeBallDraw.h"

namespace MathDLL_QLV005 {

namespace {
std::array<double, 128> TabledChances() {
    std::array<double, 128> chances{};
    for (size_t i = 0; i < chances.size(); ++i) {
        double e = -0.05 * static_cast<double>(static_cast<int64_t>(i) * static_cast<int64_t>(i));
        // Worked out by the library's exponential, as an untabled price is: never folded here.
        asm volatile("" : "+x"(e));
        chances[i] = 0.5 * std::exp(e);
    }
    return chances;
}
}  // namespace

const std::array<double, FreeBallDraw::kTabled> FreeBallDraw::kChances = TabledChances();

}  // namespace MathDLL_QLV005
