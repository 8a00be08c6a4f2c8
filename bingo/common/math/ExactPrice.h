#pragma once

#include "bingo/common/math/NearestOfRatio.h"
#include "engine/runtime/Decimal.h"

#include <cstdint>
#include <optional>

namespace BingoMath {

// The exact price of the whole bet in credits: a decimal, or the decimal quotient
// numerator / denominator times the bet, kept as its operands until it is read.
class ExactPrice {
public:
    explicit ExactPrice(const engine::Decimal& value) : value_(value) {}
    static ExactPrice Quotient(int64_t numerator, int32_t denominator, uint32_t bet) {
        ExactPrice price{engine::Decimal()};
        price.quotient_ = {numerator, denominator, bet};
        return price;
    }
    engine::Decimal Value() const {
        if (!quotient_) return value_;
        return engine::Decimal(quotient_->numerator) / engine::Decimal(quotient_->denominator) *
               engine::Decimal(quotient_->bet);
    }
    // Value().ToDouble(), from the operands when the ratio decides it.
    double ToDouble() const {
        if (quotient_ && quotient_->denominator > 0) {
            const Int128 p = static_cast<Int128>(quotient_->numerator) * quotient_->bet;
            const Int128 q = quotient_->denominator;
            // From 10^-6 up the decimal quotient keeps 22 digits or more, well within 2^-64.
            const Int128 magnitude = p < 0 ? -p : p;
            if (magnitude * 1000000 >= q)
                if (const auto nearest = NearestDoubleOfRatio(p, q)) return *nearest;
        }
        return Value().ToDouble();
    }

private:
    struct Operands {
        int64_t numerator;
        int32_t denominator;
        uint32_t bet;
    };
    engine::Decimal value_;
    std::optional<Operands> quotient_;
};

}  // namespace BingoMath
