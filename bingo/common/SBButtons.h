#pragma once

#include "bingo/common/SymbolButton.h"

namespace Korvane::Bingo::Common {

// Stored in scene files; do not renumber.
enum class ChangeAmountType : int32_t { Increase = 0, Decrease = 1 };

// The request buttons: a tap posts the button's request to the model itself and reports no
// message, so the state that takes the panel's messages never asks for it a second time; while
// the game takes no set-up request (a round runs) a tap asks nothing. Press, hold and release are
// the symbol button's, and the tap sounds as a click does.

// Bet up (10003) or down (10004).
class SBChangeBetCount : public SymbolButton {
public:
    ChangeAmountType iChangeType = ChangeAmountType::Increase;
    SBChangeBetCount() = default;
    SBChangeBetCount(const SBChangeBetCount& other) = default;

protected:
    void Update() override {}
    void ReleasedOver() override;
};

// One card more (10005) or less (10006).
class SBChangeCardCount : public SymbolButton {
public:
    ChangeAmountType iChangeType = ChangeAmountType::Increase;
    SBChangeCardCount() = default;
    SBChangeCardCount(const SBChangeCardCount& other) = default;

protected:
    void SetUp() override {}
    void Update() override {}
    void ReleasedOver() override;
};

// New card numbers (10000).
class SBChangeNumber : public SymbolButton {
public:
    SBChangeNumber() = default;
    SBChangeNumber(const SBChangeNumber& other) = default;

protected:
    void SetUp() override {}
    void Update() override {}
    void ReleasedOver() override;
};

// All cards (10007).
class SBShowAllCards : public SymbolButton {
public:
    SBShowAllCards() = default;
    SBShowAllCards(const SBShowAllCards& other) = default;

protected:
    void SetUp() override {}
    void Update() override {}
    void ReleasedOver() override;
};

}  // namespace Korvane::Bingo::Common
