#pragma once

#include "bingo/birrolet/model/BonusManager.h"
#include "bingo/birrolet/model/EnumPatternID.h"
#include "bingo/birrolet/model/PBCard.h"
#include "bingo/birrolet/model/PatternBingoDefine.h"
#include "bingo/common/model/PatternBingoModelSingleton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Birrolet {

// The client model of the Birrolet table: the shared pattern-bingo model on Birrolet's cards and
// twenty-one patterns, with its eight-round bonus game on expanding cards.
class PatternBingoManager : public RIZori::PatternBingoModelSingleton<PatternBingoManager> {
public:
    // The title the game scene makes this model for (Register).
    static constexpr BingoProtocol::GameType kGameType = BingoProtocol::GameType::Birrolet;
    // Logs, then frees as every title's model does.
    void Free() override;

    // The four cards, ids 0 to 3.
    const std::vector<std::unique_ptr<PBCard>>& vec_cCards() const { return m_vec_cBirroletCards; }
    const PBCard* cBestPossibleCard() const {
        return static_cast<const PBCard*>(PatternBingoModel::cBestPossibleCard());
    }
    const BonusManager* Bonus() const { return m_clsBonusManager.get(); }
    // The replay of a bonus card; null before the login is confirmed or for an id out of range.
    const IBonusResultSet* GetBonusResultSetByCardID(int32_t r_iCardID) const {
        return m_clsBonusManager ? m_clsBonusManager->GetBonusResultSetByCardID(r_iCardID) : nullptr;
    }
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID) { return PBPattern::GetPatternByID(iPatternID); }

protected:
    void RenewBonusBook() override;
    IBonusBook* BonusBook() const override { return m_clsBonusManager.get(); }
    void BonusGameRecordDataSendServer(bool r_bIsFinalBall) override;

private:
    friend class RIZori::PatternBingoModelSingleton<PatternBingoManager>;
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);

    std::vector<std::unique_ptr<PBCard>> m_vec_cBirroletCards;
    std::unique_ptr<BonusManager> m_clsBonusManager;
};

}  // namespace RIZori::Birrolet

namespace RIZori {
extern template class PatternBingoModelSingleton<Birrolet::PatternBingoManager>;
}  // namespace RIZori
