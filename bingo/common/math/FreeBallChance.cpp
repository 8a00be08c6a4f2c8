#include "bingo/common/math/FreeBallChance.h"

namespace BingoMath {

namespace {
std::array<double, kTabledFreeBallChances> TabledChances() {
    std::array<double, kTabledFreeBallChances> chances{};
    for (size_t i = 0; i < chances.size(); ++i) {
        // Read back, so the library's exponential works it out at load, as for an untabled price,
        // and the compiler's folding (rounded its own way) never does.
        volatile double e = -0.05 * static_cast<double>(static_cast<int64_t>(i) * static_cast<int64_t>(i));
        chances[i] = 0.5 * std::exp(e);
    }
    return chances;
}
}  // namespace

const std::array<double, kTabledFreeBallChances> kFreeBallChances = TabledChances();

}  // namespace BingoMath
