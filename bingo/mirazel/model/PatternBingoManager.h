#pragma once

#include "bingo/common/model/PatternBingoModelSingleton.h"
#include "bingo/mirazel/model/EnumPatternID.h"
#include "bingo/mirazel/model/PBCard.h"
#include "bingo/mirazel/model/PBPattern.h"
#include "bingo/mirazel/model/PatternBingoDefine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Mirazel {

// The client model of the Mirazel table: the shared pattern-bingo model on a set of twenty cards
// of 1 to 90, of which the first one to four are played, seventeen patterns, ten extra balls and
// no bonus game. A play whose cards are not the model's ends the round on the server, so its win is paid,
// and locks the model with the cards-out-of-step warning.
class PatternBingoManager : public RIZori::PatternBingoModelSingleton<PatternBingoManager> {
public:
    // The title the game scene makes this model for (Register).
    static constexpr BingoProtocol::GameType kGameType = BingoProtocol::GameType::Mirazel;
    static constexpr int32_t kCardSet = 20;

    // The first iCardCount cards in play, the others not.
    void SetSelectCardArray();
    // The twenty cards, ids 0 to 19.
    const std::vector<std::unique_ptr<PBCard>>& vec_cCards() const { return m_vec_cMirazelCards; }
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID) { return PBPattern::GetPatternByID(iPatternID); }
    // Whether the block's first 60 numbers (cards 0 to 3, the only ones in play) are the model's.
    bool IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const;

protected:
    void RenewBonusBook() override {}
    IBonusBook* BonusBook() const override { return nullptr; }
    void BonusGameRecordDataSendServer(bool) override {}
    bool AcceptPlayedCards(const MessageDictionary& d) override;
    // One card more (four go round to one), one fewer (one goes round to four), or all four.
    void ChangeCardCount(int32_t code) override;
    // The init's answer puts four cards in play and says so with 20002.
    void OnInitFinishApplied() override;
    // A recovery's count goes through the wrapping setter (the whole set of twenty comes back as
    // one card) and the first that many cards are in play, whatever the record picked.
    void RecoverCardCount(int32_t cardCount, const std::vector<bool>& picks) override;

private:
    friend class RIZori::PatternBingoModelSingleton<PatternBingoManager>;
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);

    std::vector<std::unique_ptr<PBCard>> m_vec_cMirazelCards;
};

}  // namespace RIZori::Mirazel

namespace RIZori {
extern template class PatternBingoModelSingleton<Mirazel::PatternBingoManager>;
}  // namespace RIZori
