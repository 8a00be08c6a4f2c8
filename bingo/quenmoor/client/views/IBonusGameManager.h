#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvane::Bingo::Quenmoor {

// The bonus playfield as the bonus entry state drives it: one card's eight rounds at a time.
class IBonusGameManager {
public:
    virtual ~IBonusGameManager() = default;
    // Prepares the playfield for a card, with the win accumulated so far.
    virtual void BeginPlayGround(int32_t iCardID, int32_t iAccumulationWon) = 0;
    // Rebuilds an interrupted card at its round, extra-ball record and win.
    virtual void RecoverToSomeRound(int32_t iRound, const std::vector<int32_t>& ballData, int32_t iCurrentWon) = 0;
    virtual void SwitchBGM(bool on) = 0;
    // Rounds played on the current card, 0 before the first.
    virtual int32_t CurrentRound() const = 0;

    // Called when a card's bonus game has been played and its result closed.
    std::function<void()> m_FinishBonusGameCB;
};

}  // namespace Korvane::Bingo::Quenmoor
