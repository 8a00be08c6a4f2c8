#pragma once

#include <cstdint>

// The keys of the credit record that the game states fill and send as "HU_Number" to the meters.
// Scenes and every title's views read these keys: wire and scene values, never renumbered.
struct ProtocolFields {
    static constexpr uint8_t uiCredit = 20;
    static constexpr uint8_t uiBet = 100;  // bet per card times the card count
    static constexpr uint8_t uiWin = 101;
    static constexpr uint8_t uiPossible = 102;
    static constexpr uint8_t uiCardWin = 103;  // the win meter
    static constexpr uint8_t uiLoan = 104;
    static constexpr uint8_t uiMoney = 105;
};
