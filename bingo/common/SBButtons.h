#pragma once

#include "bingo/common/SymbolButton.h"

namespace Korvane::Bingo::Common {

// Stored in scene files; do not renumber.
enum class ChangeAmountType : int32_t { Increase = 0, Decrease = 1 };

// Bet up (10003) or down (10004).
class SBChangeBetCount : public SymbolButton {
public:
    ChangeAmountType iChangeType = ChangeAmountType::Increase;
    SBChangeBetCount() = default;
    SBChangeBetCount(const SBChangeBetCount& other) = default;
    void OnMouseUpAsButton() override;

protected:
    void Update() override {}
};

// One card more (10005) or less (10006).
class SBChangeCardCount : public SymbolButton {
public:
    ChangeAmountType iChangeType = ChangeAmountType::Increase;
    SBChangeCardCount() = default;
    SBChangeCardCount(const SBChangeCardCount& other) = default;
    void OnMouseUpAsButton() override;

protected:
    void SetUp() override {}
    void Update() override {}
};

// New card numbers (10000).
class SBChangeNumber : public SymbolButton {
public:
    SBChangeNumber() = default;
    SBChangeNumber(const SBChangeNumber& other) = default;
    void OnMouseUpAsButton() override;

protected:
    void SetUp() override {}
    void Update() override {}
};

// All cards (10007).
class SBShowAllCards : public SymbolButton {
public:
    SBShowAllCards() = default;
    SBShowAllCards(const SBShowAllCards& other) = default;
    void OnMouseUpAsButton() override;

protected:
    void SetUp() override {}
    void Update() override {}
};

}  // namespace Korvane::Bingo::Common
