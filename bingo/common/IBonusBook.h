#pragma once

#include <cstdint>
#include <vector>

namespace RIZori {

// What the round model of a pattern-bingo title asks of the title's bonus-game bookkeeping: the
// data each triggering card brings, the replay once the base round is over, the totals and the
// bonus scene's progress. Each title's bonus manager keeps its own rounds and cards.
class IBonusBook {
public:
    virtual ~IBonusBook() = default;

    // Forgets the round's bonus games.
    virtual void InitAllResults() = 0;
    // One triggering card: its round wins (hundredths of a credit), its bonus balls and numbers.
    virtual void SetBonusData(const std::vector<int32_t>& r_ary_iBonusGameWon,
                              const std::vector<int32_t>& r_ary_iBonusGameBall, int32_t r_iCardID,
                              const std::vector<int32_t>& r_ary_iCardNumber) = 0;
    // The base round is over: the totals, and the replays of the cards not yet replayed.
    virtual void GameEndSetBonusGameData() = 0;
    virtual bool bHasBonusGame() const = 0;
    // Whole credits over every triggering card.
    virtual int32_t iTotalBonusGameWon() const = 0;
    virtual int32_t CalculateBonusGameWonCardID(int32_t r_iCardID) const = 0;
    // The cards in the order their rounds were replayed.
    virtual const std::vector<int32_t>& GetBonusCardIDsSequence() const = 0;
    virtual int32_t BonusGameDataRound() const = 0;
    virtual void SetBonusGameDataRound(int32_t v) = 0;
    virtual int32_t BonusCurrentIdx() const = 0;
    virtual void SetBonusCurrentIdx(int32_t v) = 0;
};

}  // namespace RIZori
