#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// The model's bonus-game data: for each card that triggered a bonus game in this round, its
// eight round wins (hundredths of a credit) and its 240 balls, in trigger order.
class BonusManager {
public:
    struct IBonusResultSet {
        int32_t CardID = -1;
        std::vector<int32_t> RoundWins;
        std::vector<int32_t> Balls;
        std::vector<uint32_t> CardNumbers;
    };

    void InitAllResults();
    void SetBonusData(const std::vector<int32_t>& wins, const std::vector<int32_t>& balls, int32_t cardId,
                      const std::vector<uint32_t>& cardNumbers);
    // The bonus cards of the round not yet played, in play order.
    const std::vector<int32_t>& GetBonusCardIDsSequence() const { return sequence_; }
    const IBonusResultSet* GetBonusResultSetByCardID(int32_t cardId) const;
    // One card's bonus win in whole credits.
    int32_t CalculateBonusGameWonCardID(int32_t cardId) const;
    // Every bonus card's win of the round, whole credits.
    int32_t TotalBonusGameWon() const;
    // The round ended with its bonus games still to play: they stay for the bonus scene.
    void GameEndSetBonusGameData() {}

    int32_t BonusGameDataRound = 0;
    int32_t BonusCurrentIdx = 0;
    int32_t BonusCurrentWon = 0;
    std::vector<int32_t> BonusGameDataBallData = std::vector<int32_t>(30, 0);

private:
    std::vector<IBonusResultSet> results_;
    std::vector<int32_t> sequence_;
};

}  // namespace RIZori::Quenmoor
