#pragma once

#include "engine/runtime/Decimal.h"

namespace MathDLL_QLV007 {

// A quotient of the price arithmetic: a / b rounded to 28 significant digits (half to even),
// where the 96-bit coefficient could hold a 29th.
inline engine::Decimal Quotient(const engine::Decimal& a, const engine::Decimal& b) {
    engine::Decimal q = a / b;
    const auto digits = static_cast<int>(q.CoefficientDigits().size());
    if (digits > 28 && q.Scale() >= digits - 28) q = engine::Decimal::Round(q, q.Scale() - (digits - 28));
    return q;
}

}  // namespace MathDLL_QLV007
