/*
 * Names the notices that BalanceProxy broadcasts about money and bets; listeners match on the
 * text, so a changed string has to change wherever it is written out.
 */
#pragma once

namespace Korvane::Slot {

struct BalanceProxyEvent {
    static constexpr const char* ON_TAKE_WIN = "BalanceProxyEvent.ON_TAKE_WIN";
    static constexpr const char* ON_LINE_WAY_CHANGE = "BalanceProxyEvent.ON_LINE_WAY_CHANGE";
    static constexpr const char* ON_BET_CHANGE = "BalanceProxyEvent.ON_BET_CHANGE";
    static constexpr const char* ON_DENOM_CHANGE = "BalanceProxyEvent.ON_DENOM_CHANGE";
    // BalanceProxy sends this ahead of ON_BET_CHANGE or ON_LINE_WAY_CHANGE when the selection
    // moves.
    static constexpr const char* ON_PLAYER_BET_COMBINATION_CHANGE =
        "BalanceProxyEvent.ON_PLAYER_BET_COMBINATION_CHANGE";
    static constexpr const char* ON_INSUFFICIENT_BALANCE = "BalanceProxyEvent.ON_INSUFFICIENT_BALANCE";
    static constexpr const char* ON_CREDIT_DEBIT = "BalanceProxyEvent.ON_CREDIT_DEBIT";
};

}  // namespace Korvane::Slot
