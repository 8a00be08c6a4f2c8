/*
 * Derives a rounding scale from how an interval prints and rounds reported values with it.
 */
#include "core/timer/Counter.h"

#include "engine/runtime/NetFormat.h"

#include <cmath>
#include <string>

namespace Molvek::Timer::Core {

float Counter::digits() {
    // Zero marks a scale not yet computed; a power of ten is not zero here.
    if (_digits != 0) return _digits;
    const std::string text = engine::NetFormat::ToString(interval);
    const auto n = static_cast<int>(text.size());
    const size_t dot = text.find('.');
    const int p = dot == std::string::npos ? 0 : static_cast<int>(dot);
    // "0.25" has n = 4 and p = 1, giving 100; "10" has no dot, so p = 0 gives 10.
    _digits = std::pow(10.0f, static_cast<float>(n - 1 - p));
    return _digits;
}

float Counter::Round(float x) {
    const float scale = digits();
    const float scaled = x * scale;
    if (!std::isfinite(scaled)) return x;  // a timer without end: nothing to round
    return static_cast<float>(std::nearbyint(static_cast<double>(scaled))) / scale;
}

}  // namespace Molvek::Timer::Core
