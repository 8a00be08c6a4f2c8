/*
 * Checks stakes and wins before changing a credit, and works out how far one stake moves a rewards
 * meter. The functions hold no state: the caller stores what they return.
 */
#include "bingo/host/BingoMoney.h"

#include "core/extensions/NumberExtension.h"

#include <cmath>
#include <limits>

BingoMoney::Debit BingoMoney::DebitStake(int64_t credit, int64_t stake) {
    if (stake < 0) return {StakeResult::Refused, credit};
    if (credit < stake) return {StakeResult::Insufficient, credit};
    return {StakeResult::Accepted, credit - stake};
}

std::optional<int64_t> BingoMoney::CreditWin(int64_t credit, int64_t win) {
    if (win < 0) return std::nullopt;
    // With win at least 0 here, the subtraction cannot overflow, while testing credit + win
    // directly could.
    if (credit > std::numeric_limits<int64_t>::max() - win) return std::nullopt;
    return credit + win;
}

int64_t BingoMoney::RewardsAfterBet(int64_t value, int64_t maxValue, int64_t stake, int32_t percent) {
    // Also brings a meter that has gone past its maximum back to it.
    if (value >= maxValue) return maxValue;
    if (stake <= 0 || percent <= 0) return value;
    int64_t share = 0;
    if (stake <= std::numeric_limits<int32_t>::max()) {
        try {
            share = NumberExtension::ExMultipliedByPercent(static_cast<int32_t>(stake), percent);
        } catch (const std::exception&) {
            // A share that cannot be computed fills the meter exactly.
            share = maxValue - value;
        }
    } else {
        double exact =
            std::ceil(static_cast<double>(static_cast<float>(stake) * (static_cast<float>(percent) / 100.0f)));
        // Compared as a double first, because casting one too large for int64_t is undefined.
        share = exact >= static_cast<double>(maxValue - value) ? maxValue - value : static_cast<int64_t>(exact);
    }
    if (share > std::numeric_limits<int64_t>::max() - value) return maxValue;
    return value + share;
}
