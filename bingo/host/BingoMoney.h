#pragma once

#include <cstdint>
#include <optional>

// The host's money arithmetic: 64-bit and checked, so no stake or win can wrap a credit.
class BingoMoney {
public:
    enum class StakeResult { Accepted, Insufficient, Refused };
    struct Debit {
        StakeResult result;
        // The credit after the debit; the unchanged credit unless accepted.
        int64_t credit;
    };

    // A negative stake is refused; one above the credit is insufficient.
    static Debit DebitStake(int64_t credit, int64_t stake);
    // The credit with the win added; none for a negative win or one that would overflow.
    static std::optional<int64_t> CreditWin(int64_t credit, int64_t win);
    // The game-rewards meter after one stake: below the maximum it grows by the stake's share
    // (stake x percent / 100 in single precision, rounded up); at or above it, it is the maximum.
    static int64_t RewardsAfterBet(int64_t value, int64_t maxValue, int64_t stake, int32_t percent);
};
