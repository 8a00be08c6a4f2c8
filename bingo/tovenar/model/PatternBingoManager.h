#pragma once

#include "bingo/common/NoBonusBook.h"
#include "bingo/common/model/PatternBingoModelSingleton.h"
#include "bingo/tovenar/model/EnumPatternID.h"
#include "bingo/tovenar/model/PBCard.h"
#include "bingo/tovenar/model/PBPattern.h"
#include "bingo/tovenar/model/PatternBingoDefine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Tovenar {

// The client model of the Tovenar table: the shared pattern-bingo model on a set of twenty cards
// of 1 to 90, of which the first one to four are played, sixteen patterns, twelve extra balls with
// the round's multipliers and no bonus game.
class PatternBingoManager : public RIZori::PatternBingoModelSingleton<PatternBingoManager> {
public:
    // The title the game scene makes this model for (Register).
    static constexpr BingoProtocol::GameType kGameType = BingoProtocol::GameType::Tovenar;
    static constexpr int32_t kCardSet = 20;

    // The twenty cards, ids 0 to 19.
    const std::vector<std::unique_ptr<PBCard>>& vec_cCards() const { return m_vec_cTovenarCards; }
    const PBCard* cBestPossibleCard() const {
        return static_cast<const PBCard*>(PatternBingoModel::cBestPossibleCard());
    }
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID) { return PBPattern::GetPatternByID(iPatternID); }

protected:
    void RenewBonusBook() override {}
    IBonusBook* BonusBook() const override { return &m_clsBonusBook; }
    void BonusGameRecordDataSendServer(bool) override {}
    // A play answer on other cards in play than the model holds is not played: the shared model
    // locks the machine and reports it.
    bool AcceptPlayedCards(const MessageDictionary& d) override;
    // The init answer puts the first four cards in play and says so.
    void OnInitFinishApplied() override;
    // One card more (four go round to one) and one fewer (one goes round to four): the first
    // iCardCount cards are in play. All cards as the shared model does.
    void ChangeCardCount(int32_t code) override;

private:
    friend class RIZori::PatternBingoModelSingleton<PatternBingoManager>;
    // Whether the block's first four cards, the only ones that can be in play, are the model's.
    bool IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const;
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);

    std::vector<std::unique_ptr<PBCard>> m_vec_cTovenarCards;
    mutable NoBonusBook m_clsBonusBook;
};

}  // namespace RIZori::Tovenar

namespace RIZori {
extern template class PatternBingoModelSingleton<Tovenar::PatternBingoManager>;
}  // namespace RIZori
