/*
 * Checks the conversion between money and credit at a given denomination, with amounts chosen so
 * that a detour through floating point, a wrapped overflow or a wrapped negative would show.
 */
#include "bingo/base/BingoCredit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// A rich player's credit reaches the game whole: the lobby server takes a round's record only from
// the credit it holds, to the unit.
TEST(BingoCreditTest, EveryAmountAtADenominationOfOneIsKeptToTheUnit) {
    // A float can't hold 2^24 + 1 and a double can't hold 2^53 + 1, so arithmetic that passes
    // through either type comes back off by one here.
    const uint64_t amounts[] = {0,
                                1,
                                (uint64_t{1} << 24) + 1,
                                3000000000,
                                (uint64_t{1} << 53) + 1,
                                9223372036854775000,
                                uint64_t{std::numeric_limits<int64_t>::max()}};
    for (const uint64_t amount : amounts) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(BingoCredit::CreditOf(amount, 1.0f), amount);
        EXPECT_EQ(BingoCredit::MoneyOf(static_cast<int64_t>(amount), 1.0f), amount);
    }
}

TEST(BingoCreditTest, ADenominationDividesAndMultipliesWithoutLosingWholeCredits) {
    struct Case {
        uint64_t money;
        float denom;
        uint64_t credit;
    };
    // The fourth case doubles an odd amount and still fits in 64 bits; the fifth would need twice
    // the largest value, so it is held at the limit instead of wrapping.
    const Case cases[] = {
        {1000, 0.5f, 2000},
        {7, 2.0f, 3},  // truncated
        {9223372036854775000, 2.0f, 4611686018427387500},
        {9223372036854775001, 0.5f, 18446744073709550002u},
        {std::numeric_limits<uint64_t>::max(), 0.5f, std::numeric_limits<uint64_t>::max()},  // held at the largest
        {100, 0.0f, 0},                                                                      // no denomination
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        EXPECT_EQ(BingoCredit::CreditOf(c.money, c.denom), c.credit);
    }
    EXPECT_EQ(BingoCredit::MoneyOf(4611686018427387500, 2.0f), 9223372036854775000u);
    // A negative credit gives zero money, not the huge number an unsigned cast would make of -5.
    EXPECT_EQ(BingoCredit::MoneyOf(-5, 1.0f), 0u);
}

}  // namespace
