/*
 * Answers every question about bonus games with zero, false or an empty list, so callers can use
 * it like any other book.
 */
#pragma once

#include "bingo/common/IBonusBook.h"

#include <cstdint>
#include <vector>

namespace RIZori {

// The bonus book of a title without a bonus game: it stays empty.
class NoBonusBook : public IBonusBook {
public:
    void InitAllResults() override {}
    void GameEndSetBonusGameData() override {}
    bool bHasBonusGame() const override { return false; }
    int32_t iTotalBonusGameWon() const override { return 0; }
    int32_t CalculateBonusGameWonCardID(int32_t) const override { return 0; }
    const std::vector<int32_t>& GetBonusCardIDsSequence() const override { return none_; }
    int32_t BonusGameDataRound() const override { return 0; }
    void SetBonusGameDataRound(int32_t) override {}
    int32_t BonusCurrentIdx() const override { return 0; }
    void SetBonusCurrentIdx(int32_t) override {}

private:
    // A member, because GetBonusCardIDsSequence returns a reference that has to stay valid after
    // the call.
    std::vector<int32_t> none_;
};

}  // namespace RIZori
