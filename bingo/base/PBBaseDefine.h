#pragma once

#include <array>
#include <string>
#include <vector>

// The server lock texts, by server event number.
class PBBaseDefine {
public:
    // Two cards with the same best candidate value: the wild ball is suggested for the later one.
    static constexpr bool WILD_TIE_TO_LATER = true;

    // A fresh copy each time, so callers cannot change the table.
    static std::vector<std::string> ary_sErrorMsg() { return {m_ary_sErrorMsg.begin(), m_ary_sErrorMsg.end()}; }

protected:
    static constexpr std::array<const char*, 7> m_ary_sErrorMsg = {
        "Win Limit Reach Lock",     "Ticket Out Limit Reach Lock", "Ticket In Limit Reach Lock",
        "Ticket Server Disconnect", "Player Initial Error Lock",   "Jackpot out of range",
        "Credit Limit Reach Lock",
    };
};
