#pragma once

#include "bingo/common/NoBonusBook.h"
#include "bingo/common/model/PatternBingoModelSingleton.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "bingo/fennick/model/PBCard.h"
#include "bingo/fennick/model/PBPattern.h"
#include "bingo/fennick/model/PatternBingoDefine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RIZori::Fennick {

// The client model of Fennick's bingo: the shared pattern-bingo model on twelve numbered cards of
// which the first one to four are played, twenty patterns, ten extra balls over the numbers 1 to
// 90 and no bonus game.
class PatternBingoManager : public RIZori::PatternBingoModelSingleton<PatternBingoManager> {
public:
    // The title the game scene makes this model for (Register).
    static constexpr BingoProtocol::GameType kGameType = BingoProtocol::GameType::Fennick;
    using EnumPatternID = RIZori::Fennick::EnumPatternID;
    static constexpr int32_t kCards = 12;

    // The first iCardCount cards in play, the others not.
    void SetSelectCardArray();

    // The twelve cards, ids 0 to 11; the first four are the ones a round is played on.
    const std::vector<std::unique_ptr<PBCard>>& vec_cCards() const { return m_vec_cFennickCards; }
    const PBCard* cBestPossibleCard() const {
        return static_cast<const PBCard*>(PatternBingoModel::cBestPossibleCard());
    }
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID) { return PBPattern::GetPatternByID(iPatternID); }

protected:
    void RenewBonusBook() override {}
    IBonusBook* BonusBook() const override { return &bonusBook_; }
    void BonusGameRecordDataSendServer(bool) override {}
    // The play's recorded cards must be the model's first four (entries 0 to 59).
    bool AcceptPlayedCards(const MessageDictionary& d) override;
    void OnCardNumbers(const std::vector<uint32_t>& numbers) override;
    // The init's answer puts four cards in play (and says so with 20002).
    void OnInitFinishApplied() override;
    // A recovery's count: one to four kept, below one gives four, above four gives one.
    void RecoverCardCount(int32_t cardCount, const std::vector<bool>& picks) override;
    // One card more (four go round to one), one fewer (one goes round to four), or one card: the
    // first that many cards are in play.
    void ChangeCardCount(int32_t code) override;

private:
    friend class RIZori::PatternBingoModelSingleton<PatternBingoManager>;
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);

    std::vector<std::unique_ptr<PBCard>> m_vec_cFennickCards;
    mutable NoBonusBook bonusBook_;
};

}  // namespace RIZori::Fennick

namespace RIZori {
extern template class PatternBingoModelSingleton<Fennick::PatternBingoManager>;
}  // namespace RIZori
