#pragma once

#include "bingo/common/math/MathBaseObject.h"
#include "bingo/quenmoor/math/DistributionWeightingAlgorithm.h"
#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/FreeBallAlgorithm.h"
#include "bingo/quenmoor/math/IMathBase.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/PBBall.h"
#include "bingo/quenmoor/math/PayTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace MathDLL_QLV003 {

// The plain Quenmoor math: four cards, 30 dealt balls, up to 12 extra balls priced from the cards'
// credits, the wild ball, the free ball and the best possible number. The maintain-rate object
// derives from it and replaces the extra-ball draw and price.
class MathBaseObject : public BingoMath::MathBaseObjectT<Data::SpinResultData, FreeBallAlgorithm> {
public:
    MathBaseObject(Rng::IRngGenerator& r_RngGenerator, const DynamicDistributionWeighting& r_dynamicRTP,
                   double r_dAPPRTP, const PayTable& payTable);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    void CalculateExtraBallResult() override;
    bool RecoverData(const Data::udcGameInfo& r_clsGameInfo) override;
    void GameEnd() override {}
    void SetPlayerLevel(int32_t) override {}
    void SetWildRange(int32_t, int32_t) override {}
    void SetExtraRTP(double) override {}

    int32_t iHowManyGameNotEnterBonus() const { return m_iHowManyGameNotEnterBonus; }
    // The cards' summed gains by number. The table itself holds them only at the entries of
    // allPossibleSet_ (a deal does not zero the others): this is a copy with the others 0.
    const std::array<int32_t, 60>& ary_iAllPossible() const;
    // What the player pays above the exact price of the next ball, hundredths of a credit.
    double dRemainMoney() const {
        return remainFromRecord_ ? static_cast<double>(remainUi_) - m_clsGetSpinResult.dExtraballCreditTrue()
                                 : m_dRemainMoney;
    }
    static bool IsHitBingoPattern(int32_t iPatternID) { return iPatternID == 15; }

    // The next extra ball's price: whole credits in hundredths, the exact price on the same scale
    // and what the rounding up adds (it feeds the free-ball pools).
    struct Price {
        uint32_t uiExtraballCredit = 0;
        double dExtraballCreditTrue = 0;
        double dRemainMoney = 0;
        // Set when the two doubles are left to be derived from it: the exact price of the whole
        // bet in credits, the exact price being its double times 100 and the surplus the
        // charged price less that.
        std::optional<Data::ExactPrice> whole;
    };
    // From the cards' summed per-bet credits: rounded up to whole credits before the bet.
    static Price PlainPrice(const engine::Decimal& total, uint32_t bet);

protected:
    virtual void GetFreeBall();
    virtual void SetCardResult();

    void InitialSpinResultDatas();
    // The dealt balls read against the cards: their classes, the patterns, the card results, the
    // most a card may still win and the free ball.
    void SettleDealtBalls();
    void ResetExtraBallRecord();
    // Marks the drawn balls not yet marked on the cards in play (all of them afresh when the
    // cards in play changed since).
    void FillBallToCheck();
    // FillBallToCheck right after a fresh deal (InitialSpinResultDatas, then the dealer's balls
    // put in play): each card in play marked with the cells the dealer dealt it, when each of the
    // dealer's numbers marks its own cell on its own card only.
    void MarkFreshDeal();
    void ClearMarksInPlay();
    void ScanPattern();
    void ApplyPrice(const Price& price);
    bool CanBePlayExtraBall(int32_t i) const;
    bool AnyCardPossibleAtLeast500Bets() const;
    bool ExtraBallsHold(int32_t ball) const;
    void HandCardNumbersToCards();
    void HandCardNumbersToCards(const std::vector<uint32_t>& numbers);
    void AwardMegaBingo(int32_t i);
    // The mega-bingo pay on card result i, for a card that won the whole card.
    void WriteMegaBingo(int32_t i);

    std::array<bool, 4> m_ary_bIsBlackOut{};
    bool remainFromRecord_ = false;
    uint32_t remainUi_ = 0;
    // The leading drawn balls marked on the cards, and the cards in play they were marked on
    // (kMarksStale when the cards' marks are not those).
    static constexpr uint32_t kMarksStale = ~0u;
    size_t marked_ = 0;
    uint32_t markedInPlay_ = kMarksStale;
    // The cards whose marks may have changed since the last scan, and those the last scan took
    // as possibly changed (every card unless one ball was marked on scored cards).
    uint32_t cardsMarked_ = ~0u;
    uint32_t scannedMarked_ = ~0u;
    uint32_t CardsInPlay() const;
    // The sum of the cards' per-ball gains at the last scan, pay units.
    int32_t m_iTotalPossibleIncludeCover = 0;

    static constexpr uint32_t kAllCards = (1u << kCards) - 1;
    // The cards whose scoring may differ from the last UpdateBestCandidate: those whose marks
    // changed since, or all of them when the bet, the RTP, the side of the last priced ball or
    // the cards in play changed, or nothing is kept.
    uint32_t ChangedCards() const;
    // The best number and the summed gains from the cards' scoring, the entries and figures of
    // the cards `changed` redone and the others kept; the whole search when cards share a gain
    // number.
    void UpdateBestCandidate(uint32_t changed);
    // A card's figures the card-result step reads, as of the last UpdateBestCandidate: its summed
    // ball gains, whether it brings the extra-ball offer, is one ball short of an untriggered
    // bonus, has triggered the bonus, and has won the whole card.
    struct CardFigures {
        int32_t includeCover = 0;
        bool offers = false, bonusShort = false, triggered = false, wonBingo = false;
    };
    const CardFigures& FiguresOf(int32_t k) const { return cardGains_[static_cast<size_t>(k)].figures; }
    // What a deal's card-result step sums over the cards in play: their ball gains, the cards one
    // ball short of an untriggered bonus, whether any brings the extra-ball offer, and those that
    // triggered the bonus and won the whole card (bit k for card k).
    struct DealSums {
        int64_t sum = 0;
        int32_t bonusCards = 0;
        bool offers = false;
        uint32_t triggered = 0, wonBingo = 0;
    };
    // UpdateBestCandidate(kAllCards) after a deal, each card in play's result written and its
    // figures summed in the same pass over the cards.
    DealSums UpdateDealtCards();
    // The card results of `changed` cleared for the card-result step to write again (all
    // results when all cards changed); the others keep what they show.
    void ClearResultsOf(uint32_t changed);
    // The cards whose results the next card-result step writes.
    uint32_t resultsToWrite_ = kAllCards;

private:
    // Per card, what it put into the summed gains at the last update: its gain numbers and its
    // greatest key of gain and inverted number (the best number's), with the marks it held then.
    // A number stands on one card only, so an extra ball, which marks one card, leaves the
    // others' entries as they are.
    struct CardGains {
        uint64_t numbers = 0;
        int64_t key = 0;
        int32_t code = -1, matches = -1;
        CardFigures figures;
    };
    // What every card's scoring was under at the last update: the bet, the cards in play, the
    // RTP and whether the ball count was on the priced side; kept field by field, as a struct
    // built and copied in whole is stored in parts and read back whole, which stalls the store.
    bool SameGainsContext() const;
    // The greatest of the cards' keys and its card (either 0 when every key is 0).
    std::pair<int64_t, int32_t> BestKeyCard() const;
    static CardFigures ReadFigures(const Data::PatternBingoCard& card, int64_t offerFrom);
    // The card's positive gains at `numbers` into the summed gains; its greatest key.
    int64_t TakeGains(const Data::PatternBingoCard& card, uint64_t numbers);
    // The context kept and the best number and card into the record from the cards' keys.
    void KeepBestOfKeys();
    void KeepGainsContext();
    std::array<CardGains, kCards> cardGains_{};
    uint32_t gainsBet_ = 0, gainsInPlay_ = 0;
    int32_t gainsRtp_ = 0;
    bool gainsPriced_ = false;
    bool gainsKnown_ = false;
    mutable std::array<int32_t, 60> allPossibleRead_{};
};

}  // namespace MathDLL_QLV003
