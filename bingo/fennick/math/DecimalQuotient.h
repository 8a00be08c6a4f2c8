#pragma once

#include "engine/runtime/Decimal.h"

#include <tuple>

namespace MathDLL_QLV007 {

// A quotient of the price arithmetic: a / b rounded to 28 significant digits (half to even),
// where the 96-bit coefficient could hold a 29th.
inline engine::Decimal Quotient(const engine::Decimal& a, const engine::Decimal& b) {
    engine::Decimal q = a / b;
    // 10^28 = 0x204FCE5E'3E250261'10000000, the least coefficient of 29 digits (96 bits hold no
    // more than 29).
    const auto words = std::make_tuple(q.High(), q.Mid(), q.Low());
    if (words >= std::make_tuple(0x204FCE5Eu, 0x3E250261u, 0x10000000u) && q.Scale() >= 1)
        q = engine::Decimal::Round(q, q.Scale() - 1);
    return q;
}

}  // namespace MathDLL_QLV007
