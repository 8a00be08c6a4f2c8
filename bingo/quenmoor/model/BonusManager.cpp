#include "bingo/quenmoor/model/BonusManager.h"

#include <algorithm>
#include <numeric>

namespace RIZori::Quenmoor {

void BonusManager::InitAllResults() {
    results_.clear();
    sequence_.clear();
    BonusGameDataRound = 0;
    BonusCurrentIdx = 0;
    BonusCurrentWon = 0;
    std::fill(BonusGameDataBallData.begin(), BonusGameDataBallData.end(), 0);
}

void BonusManager::SetBonusData(const std::vector<int32_t>& wins, const std::vector<int32_t>& balls, int32_t cardId,
                                const std::vector<uint32_t>& cardNumbers) {
    if (cardId < 0 || cardId > 3 || GetBonusResultSetByCardID(cardId)) return;
    results_.push_back(IBonusResultSet{cardId, wins, balls, cardNumbers});
    sequence_.push_back(cardId);
}

const BonusManager::IBonusResultSet* BonusManager::GetBonusResultSetByCardID(int32_t cardId) const {
    for (const auto& result : results_)
        if (result.CardID == cardId) return &result;
    return nullptr;
}

int32_t BonusManager::CalculateBonusGameWonCardID(int32_t cardId) const {
    const IBonusResultSet* result = GetBonusResultSetByCardID(cardId);
    if (!result) return 0;
    const int64_t sum = std::accumulate(result->RoundWins.begin(), result->RoundWins.end(), int64_t{0});
    return static_cast<int32_t>(sum / 100);
}

int32_t BonusManager::TotalBonusGameWon() const {
    int64_t sum = 0;
    for (const auto& result : results_) sum += std::accumulate(result.RoundWins.begin(), result.RoundWins.end(), int64_t{0});
    return static_cast<int32_t>(sum / 100);
}

}  // namespace RIZori::Quenmoor
