#pragma once

#include "bingo/common/model/PatternBingoModelSingleton.h"
#include "bingo/quenmoor/model/BonusManager.h"
#include "bingo/quenmoor/model/EnumPatternID.h"
#include "bingo/quenmoor/model/PBCard.h"
#include "bingo/quenmoor/model/PatternBingoDefine.h"
#include "bingo/quenmoor/model/TCard.h"
#include "bingo/quenmoor/model/TColumnBound.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Quenmoor {

// The client model of the Quenmoor table: the shared pattern-bingo model on Quenmoor's cards,
// pattern table and bonus game (eight rounds of thirty balls with locked cells), with the check
// that a play answer was dealt on the cards the model shows.
class PatternBingoManager : public RIZori::PatternBingoModelSingleton<PatternBingoManager> {
public:
    // The title the game scene makes this model for (Register).
    static constexpr BingoProtocol::GameType kGameType = BingoProtocol::GameType::Quenmoor;
    // The four cards, ids 0 to 3.
    const std::vector<std::unique_ptr<PBCard>>& vec_cCards() const { return m_vec_cQuenmoorCards; }
    // The card with the best possible pay; null before the first play.
    const PBCard* cBestPossibleCard() const {
        return static_cast<const PBCard*>(PatternBingoModel::cBestPossibleCard());
    }
    const BonusManager* Bonus() const { return m_clsBonusManager.get(); }
    // The replay of a bonus card; null before the login is confirmed or for an id out of range.
    const IBonusResultSet* GetBonusResultSetByCardID(int32_t r_iCardID) const {
        return m_clsBonusManager ? m_clsBonusManager->GetBonusResultSetByCardID(r_iCardID) : nullptr;
    }
    std::vector<int32_t> BonusGameBallData() const {
        return m_clsBonusManager ? m_clsBonusManager->BonusGameDataBallData() : std::vector<int32_t>{};
    }
    void SetBonusGameBallData(std::vector<int32_t> v) {
        if (m_clsBonusManager) m_clsBonusManager->SetBonusGameDataBallData(std::move(v));
    }
    int32_t BonusGameCurrentWon() const { return m_clsBonusManager ? m_clsBonusManager->BonusCurrentWon() : 0; }
    void SetBonusGameCurrentWon(int32_t v) {
        if (m_clsBonusManager) m_clsBonusManager->SetBonusCurrentWon(v);
    }
    bool IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const;
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID) { return PBPattern::GetPatternByID(iPatternID); }

    // Column number ranges and the numbers by column; built once, read by no step of a round.
    const std::array<TColumnBound, 5>& ary_tColBound() const { return m_ary_tColBound; }
    const std::array<std::array<int32_t, 12>, 5>& ary2_iAllPool() const { return m_ary2_iAllPool; }
    const std::array<TCard, kCardCount>& ary_tCard() const { return m_ary_tCard; }

protected:
    void RenewBonusBook() override;
    IBonusBook* BonusBook() const override { return m_clsBonusManager.get(); }
    void BonusGameRecordDataSendServer(bool r_bIsFinalBall) override;
    void ReadBonusRecoverProgress(const MessageDictionary& d) override;
    bool AcceptPlayedCards(const MessageDictionary& d) override;

private:
    friend class RIZori::PatternBingoModelSingleton<PatternBingoManager>;
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);

    void InitColumnBound();
    void InitAllPool();

    std::vector<std::unique_ptr<PBCard>> m_vec_cQuenmoorCards;
    std::unique_ptr<BonusManager> m_clsBonusManager;
    std::array<TColumnBound, 5> m_ary_tColBound{};
    std::array<std::array<int32_t, 12>, 5> m_ary2_iAllPool{};
    std::array<TCard, kCardCount> m_ary_tCard{};
};

}  // namespace RIZori::Quenmoor

namespace RIZori {
extern template class PatternBingoModelSingleton<Quenmoor::PatternBingoManager>;
}  // namespace RIZori
