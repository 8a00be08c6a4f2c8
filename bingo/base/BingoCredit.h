#pragma once

#include <cstdint>

// Money and credits of the bingo titles, 64-bit on both sides of the wire. The conversions are
// single precision, as the titles' denominations are, while the amount is exact in single
// precision (up to 2^24); a larger amount goes through double precision up to 2^53 and extended
// precision beyond, in each of which it is exact, so a large credit never loses whole credits to
// rounding.
namespace BingoCredit {

// The whole credits of an amount of money at a denomination, truncated; 0 without a denomination.
uint64_t CreditOf(uint64_t money, float denom);
// The money of a count of credits at a denomination, truncated; 0 for none or fewer.
uint64_t MoneyOf(int64_t credits, float denom);

}  // namespace BingoCredit
