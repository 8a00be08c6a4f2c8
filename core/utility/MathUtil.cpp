#include "core/utility/MathUtil.h"

#include "engine/runtime/Decimal.h"
#include "engine/runtime/Wrapping.h"

#include <cmath>
#include <limits>

namespace Core::Utility {

int32_t MathUtil::LinearInt(int32_t a, int32_t b, float evaluate) {
    int32_t d = engine::wrapping::Sub(b, a);
    double c = static_cast<double>(a) + static_cast<double>(d) * static_cast<double>(evaluate);
    if (std::isnan(c)) return 0;
    if (c > 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (c < -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(c));
}

int64_t MathUtil::LinearLong(int64_t a, int64_t b, float evaluate) {
    int64_t d = engine::wrapping::Sub(b, a);
    engine::Decimal c = engine::Decimal(a) + engine::Decimal(d) * engine::Decimal::FromFloat(evaluate);
    static const engine::Decimal max(std::numeric_limits<int64_t>::max());
    static const engine::Decimal min(std::numeric_limits<int64_t>::min());
    if (c > max) return std::numeric_limits<int64_t>::max();
    if (c < min) return std::numeric_limits<int64_t>::min();
    return engine::Decimal::Round(c).ToInt64();
}

}  // namespace Core::Utility
