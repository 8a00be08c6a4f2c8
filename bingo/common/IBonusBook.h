#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace RIZori {

// What the round model of a pattern-bingo title asks of the title's bonus-game bookkeeping: the
// data each triggering card brings, the replay once the base round is over, the totals and the
// bonus scene's progress. Each title's bonus manager keeps its own rounds and cards; a title's
// bonus comes either in rounds of balls (SetBonusData) or in levels (SetBonusLevels), and its book
// takes that one kind.
class IBonusBook {
public:
    virtual ~IBonusBook() = default;

    // Forgets the round's bonus games.
    virtual void InitAllResults() = 0;
    // One triggering card: its round wins (hundredths of a credit), its bonus balls and numbers.
    virtual void SetBonusData(const std::vector<int32_t>& r_ary_iBonusGameWon,
                              const std::vector<int32_t>& r_ary_iBonusGameBall, int32_t r_iCardID,
                              const std::vector<int32_t>& r_ary_iCardNumber) {
        (void)r_ary_iBonusGameWon, (void)r_ary_iBonusGameBall, (void)r_iCardID, (void)r_ary_iCardNumber;
    }
    // One triggering card of a bonus decided in levels: its level-result text and a win per level.
    virtual void SetBonusLevels(const std::string& r_sLevels, const std::vector<int32_t>& r_ary_iLevelWon,
                                int32_t r_iCardID) {
        (void)r_sLevels, (void)r_ary_iLevelWon, (void)r_iCardID;
    }
    // Throws std::invalid_argument for a level text SetBonusLevels could not store, so a packet
    // is checked whole before any of it is applied.
    virtual void CheckBonusLevels(const std::string& r_sLevels, const std::vector<int32_t>& r_ary_iLevelWon) const {
        (void)r_sLevels, (void)r_ary_iLevelWon;
    }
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
