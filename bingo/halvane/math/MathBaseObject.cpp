#include "bingo/halvane/math/MathBaseObject.h"

#include "bingo/common/math/BestCandidate.h"
#include "bingo/common/math/SeededStream.h"

#include <algorithm>
#include <bit>
#include <typeinfo>

namespace MathDLL_QLV005 {

using Tormelis::MissionSystem;

// Halvane's return is set by its weighting alone: no app RTP factor.
MathBaseObject::MathBaseObject(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& weighting)
    : MathBaseObjectT(rng, weighting, 0.0, MathGameFeature_QLV005::Table()), stream_(rng.InlineDraws()) {
    m_iPossibleNum = -1;
}

void MathBaseObject::Mission(MissionSystem::MissionType type) const {
    MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Halvane);
}

bool MathBaseObject::HandNumbersToCards(const std::vector<uint32_t>& numbers) {
    round_.current = round_.flat = false;
    return MathBaseObjectT::HandNumbersToCards(numbers);
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    m_clsRandAlgorithm.ShuffleCardNumbers();
    HandNumbersToCards(m_clsRandAlgorithm.CardNumbers());
    return m_clsRandAlgorithm.CardNumbers();
}

void MathBaseObject::InitialSpinResultDatas() {
    ClearForDeal();
    ClearOwnResults(true);
}

void MathBaseObject::FillOwnCardResult(int32_t i) {
    const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(i)];
    udcCardResult& result = OwnResult(i);
    BingoMath::FillCardScores(i, card, result);
    result.dExtraBallCredit.ReadFrom(card);
}

void MathBaseObject::ClearOwnResults(bool deal) {
    for (uint32_t w = ownResults_; w != 0; w &= w - 1) {
        udcCardResult& result = m_clsGetSpinResult.ary_clsCardResult[static_cast<size_t>(std::countr_zero(w))];
        result.Clear();
        if (deal) result.ary_uiExtraWon[1] = 0;
    }
    if (deal) ownResults_ = 0;
}

// Out of line: the extra-ball step's fallback, kept out of its flattened body.
[[gnu::noinline]] void MathBaseObject::MarkAndScan() {
    // A ball marks only the cards that hold its number in its column, as its classified slot would.
    for (int32_t k = 0; k < kCards; ++k)
        if (InPlay(k)) m_vec_cCard[static_cast<size_t>(k)].ClearMark();
    ballsMarked_ = std::min(m_vec_iNormalBalls.size(), static_cast<size_t>(kDealt + kExtraBalls));
    MarkBallsInPlay(0, ballsMarked_);
    BingoMath::PatternBingoCard::ScoreCards(m_vec_cCard, m_clsGetSpinResult.ary_PickCards, kMarksToScore,
                                            m_iExtraBallCount);
    ScoredAll();
}

void MathBaseObject::MarkAndRescan() {
    // The balls in play only grow through a round, so the marks of those already marked stand:
    // the new balls are marked on top, and a card whose marks did not change keeps its scoring,
    // as scoring it afresh from all balls would give it again.
    const size_t balls = std::min(m_vec_iNormalBalls.size(), static_cast<size_t>(kDealt + kExtraBalls));
    if (ballsMarked_ > balls) return MarkAndScan();
    // A new ball marks its own cell on each card in play holding it, looked up by its number.
    const uint32_t inPlay = InPlayCards();
    BingoMath::PatternBingoCard* cards = m_vec_cCard.data();
    uint32_t changed = 0;
    for (size_t i = ballsMarked_; i < balls; ++i) {
        const int32_t ball = m_vec_iNormalBalls[i];
        if (ball < 1 || ball > 60) continue;
        for (uint32_t holders = holders_[static_cast<size_t>(ball)] & inPlay; holders != 0; holders &= holders - 1) {
            const int32_t k = std::countr_zero(holders);
            cards[k].MarkNumber(ball);
            changed |= 1u << k;
        }
    }
    ballsMarked_ = balls;
    // Under the scoring of the last step, only the cards the new balls marked are scored again;
    // the others are brought to this step as they stand.
    const Scoring now = ScoringNow();
    if (!ScoresMarkedOnly(now, inPlay)) {
        BingoMath::PatternBingoCard::RescoreCards(m_vec_cCard, m_clsGetSpinResult.ary_PickCards, kMarksToScore,
                                                  m_iExtraBallCount);
        return ScoredAll();
    }
    // The first such step takes the cards in play and those with enough marks to be scored.
    if (!round_.scoredTaken) {
        round_.scoredTaken = true;
        round_.inPlay = static_cast<uint8_t>(inPlay);
        uint32_t scored = 0;
        for (int32_t k = 0; k < kCards; ++k)
            if ((inPlay >> k & 1) != 0 && cards[k].iMatchCount() >= kMarksToScore) scored |= 1u << k;
        round_.scored = static_cast<uint8_t>(scored);
    }
    // From the first unpriced ball on, a card the ball does not mark only drops its possible pays:
    // its figures and result change all the same.
    if (round_.of.priced && !now.priced) return DropUnmarked(changed);
    // The cards scored at the last step that the balls did not mark keep their scoring, brought
    // to this step; those they marked are scored again once they hold enough marks.
    const int32_t n = m_iExtraBallCount;
    for (uint32_t keep = round_.scored & ~changed; keep != 0; keep &= keep - 1)
        cards[std::countr_zero(keep)].KeepScoringAfter(n);
    for (uint32_t marked = changed; marked != 0; marked &= marked - 1) {
        const int32_t k = std::countr_zero(marked);
        BingoMath::PatternBingoCard& card = cards[k];
        if (card.iMatchCount() < kMarksToScore) continue;
        card.ClearScore();
        card.CheckAllPattern(n);
        round_.scored = static_cast<uint8_t>(round_.scored | 1u << k);
    }
    round_.flat = true;
    round_.changed = changed;
}

// Out of line: once a round, at the first unpriced extra ball.
[[gnu::noinline]] void MathBaseObject::DropUnmarked(uint32_t changed) {
    uint32_t dropped = 0;
    for (int32_t k = 0; k < kCards; ++k) {
        BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(k)];
        if (!InPlay(k) || card.iMatchCount() < kMarksToScore) continue;
        if ((changed >> k & 1) != 0) {
            card.ClearScore();
            card.CheckAllPattern(m_iExtraBallCount);
            round_.scored = static_cast<uint8_t>(round_.scored | 1u << k);
        } else {
            card.DropPossible();
            dropped |= 1u << k;
        }
    }
    round_.flat = true;
    round_.changed = changed | dropped;
    round_.of.priced = false;
}

bool MathBaseObject::ScoresMarkedOnly(const Scoring& now, uint32_t inPlay) const {
    // After the last full scoring, at its bet, RTP and cards in play, the cards' numbers as they
    // were (HandNumbersToCards ends the round's scoring); the pricing may have ended since.
    return round_.current && now.bet == round_.of.bet && now.rtp == round_.of.rtp &&
           (!now.priced || round_.of.priced) && (!round_.scoredTaken || inPlay == round_.inPlay);
}

void MathBaseObject::ScoredAll() {
    round_.current = true;
    round_.scoredTaken = false;
    round_.flat = false;
    round_.of = ScoringNow();
    round_.changed = kAllCards;
    round_.figures = false;
}

MathBaseObject::Scoring MathBaseObject::ScoringNow() const {
    return Scoring{m_clsGetSpinResult.Bet, m_dynamicRTP->iGameRTP(),
                   m_iExtraBallCount <= payTable_->lastPricedExtraBall};
}

void MathBaseObject::MarkAndScanDeal() {
    // The deal cleared the cards in play, and its balls are the dealer's own: when each number
    // marks its own cell on its own card, the cells it dealt are the marks.
    if (!m_clsRandAlgorithm.DealtCellsCurrent() || !DealMarksOwnCells()) return MarkAndScan();
    for (int32_t k = 0; k < kCards; ++k) {
        if (!InPlay(k)) continue;
        const int32_t cells = m_clsRandAlgorithm.DealtCells()[static_cast<size_t>(k)];
        m_vec_cCard[static_cast<size_t>(k)].AddMarks(
            cells, BingoMath::PatternBingoCard::BitCount(static_cast<uint32_t>(cells)));
    }
    ballsMarked_ = m_vec_iNormalBalls.size();
    BingoMath::PatternBingoCard::ScoreCards(m_vec_cCard, m_clsGetSpinResult.ary_PickCards, kMarksToScore,
                                            m_iExtraBallCount);
    ScoredAll();
}

void MathBaseObject::GetSpinResult() {
    Mission(MissionSystem::MissionType::Spin);
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    DealShuffledBalls();
    poolHere_ = true;
    MarkAndScanDeal();
    FindBestNumber(true);
    m_clsRandAlgorithm.RandomGroupRatio();
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    if (m_clsGetSpinResult.HasExtraBall) GetFreeBall();
}

bool MathBaseObject::CanBePlayExtraBall(int32_t cardId) const {
    const auto& result = m_clsGetSpinResult.ary_clsCardResult[static_cast<size_t>(cardId)];
    return static_cast<int64_t>(result.m_uiPossible) >=
           static_cast<int64_t>(m_clsGetSpinResult.Bet) * MathGameFeature_QLV005::iCardPossible() * 100;
}

void MathBaseObject::FindBestNumber(bool all) {
    // Each number on one card at most: a number's sum is that card's gain, so each card's part
    // (its numbers' sums and its greatest key) stands until the card is scored again. Otherwise
    // the sums are added over the cards afresh. Whether each number is on one card is worked
    // out again when the cards' numbers change.
    // An extra ball that scored only the cards it marked leaves the other cards' parts standing,
    // each number on one card at most: the card of the best number is the one holding it.
    if (!all && round_.flat && ownNumbers_ && round_.gains[0].taken) return FindBestNumberOfChanged();
    bool sameNumbers = true;
    for (size_t k = 0; k < static_cast<size_t>(kCards); ++k) {
        sameNumbers = sameNumbers && m_vec_cCard[k].NumbersStamp() == numbersStamps_[k];
        numbersStamps_[k] = m_vec_cCard[k].NumbersStamp();
    }
    if (!sameNumbers) {
        ownNumbers_ = true;
        for (size_t n = 1; n <= 60; ++n) ownNumbers_ = ownNumbers_ && (holders_[n] & (holders_[n] - 1)) == 0;
        all = true;
    }
    if (!ownNumbers_) {
        round_.gains[0].taken = false;
        return CheckMaxPossible();
    }
    const bool priced = m_iExtraBallCount <= payTable_->lastPricedExtraBall;
    int64_t top = 0;
    if (all || !round_.gains[0].taken) {
        top = TakeAllGains(priced);
    } else {
        for (int32_t k = 0; k < kCards; ++k) {
            const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(k)];
            const CardGains& part = round_.gains[static_cast<size_t>(k)];
            // A card's gains follow from its marks and whether it was scored and priced.
            const bool scored = InPlay(k) && card.iMatchCount() >= kMarksToScore;
            if (part.scored != scored || part.code != card.iCode() || part.priced != priced)
                TakeGains(k, scored, priced);
            top = std::max(top, part.top);
        }
    }
    // The lowest number of the greatest sum, when that reaches 1: its sum is the gain of the one
    // card in play holding it.
    if ((top >> 8) < 1) return;
    const auto best = static_cast<size_t>(255 - (top & 0xFF));
    Data::SpinResultData& r = m_clsGetSpinResult;
    m_ary_iPossibleCandidate[0] = r.PossibleCandidate = static_cast<int32_t>(best) + 1;
    m_ary_iPossibleCardID[0] = r.PossibleCardID = std::countr_zero(static_cast<uint32_t>(holders_[best + 1]));
}

[[gnu::always_inline]] inline void MathBaseObject::TakeGains(int32_t k, bool scored, bool priced) {
    const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(k)];
    CardGains& part = round_.gains[static_cast<size_t>(k)];
    const uint64_t before = part.numbers;
    for (uint64_t bits = before; bits != 0; bits &= bits - 1)
        m_ary_iAllPossible[static_cast<size_t>(std::countr_zero(bits))] = 0;
    // The numbers and the greatest key gathered in locals and the part written once.
    uint64_t numbers = 0;
    int64_t top = 0;
    // A card with no possible pattern has no ball gains.
    if (InPlay(k) && card.HasPossible()) {
        numbers = card.GainNumbers();
        for (uint64_t bits = numbers; bits != 0; bits &= bits - 1) {
            const auto b = static_cast<size_t>(std::countr_zero(bits));
            const int32_t gain = std::max(card.BallGainAt(b), 0);
            m_ary_iAllPossible[b] = gain;
            top = std::max(top, int64_t{gain} << 8 | static_cast<int64_t>(255 - b));
        }
    }
    allPossibleSet_ = (allPossibleSet_ & ~before) | numbers;
    part = CardGains{true, scored, priced, card.iCode(), numbers, top};
}

int64_t MathBaseObject::TakeAllGains(bool priced) {
    // As TakeGains for each card after every sum was cleared, the sums' set and the greatest
    // key gathered in locals and written once.
    m_ary_iAllPossible = {};
    uint64_t set = 0;
    int64_t best = 0;
    for (int32_t k = 0; k < kCards; ++k) {
        const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(k)];
        const bool inPlay = InPlay(k);
        uint64_t numbers = 0;
        int64_t top = 0;
        // A card with no possible pattern has no ball gains.
        if (inPlay && card.HasPossible()) {
            numbers = card.GainNumbers();
            for (uint64_t bits = numbers; bits != 0; bits &= bits - 1) {
                const auto b = static_cast<size_t>(std::countr_zero(bits));
                const int32_t gain = std::max(card.BallGainAt(b), 0);
                m_ary_iAllPossible[b] = gain;
                top = std::max(top, int64_t{gain} << 8 | static_cast<int64_t>(255 - b));
            }
        }
        round_.gains[static_cast<size_t>(k)] =
            CardGains{true, inPlay && card.iMatchCount() >= kMarksToScore, priced, card.iCode(), numbers, top};
        set |= numbers;
        best = std::max(best, top);
    }
    allPossibleSet_ = set;
    return best;
}

void MathBaseObject::FindBestNumberOfChanged() {
    const bool priced = round_.of.priced;
    // The numbers whose sums these cards wrote, before and after: the only sums that moved.
    uint64_t moved = 0;
    for (uint32_t cards = round_.changed; cards != 0; cards &= cards - 1) {
        const int32_t k = std::countr_zero(cards);
        moved |= round_.gains[static_cast<size_t>(k)].numbers;
        TakeGains(k, m_vec_cCard[static_cast<size_t>(k)].iMatchCount() >= kMarksToScore, priced);
        moved |= round_.gains[static_cast<size_t>(k)].numbers;
    }
    round_.moved = moved;
    const int64_t top = std::max(std::max(round_.gains[0].top, round_.gains[1].top),
                                 std::max(round_.gains[2].top, round_.gains[3].top));
    // The lowest number of the greatest sum, when that reaches 1: its sum is its card's gain there.
    if ((top >> 8) < 1) return;
    const auto best = static_cast<size_t>(255 - (top & 0xFF));
    Data::SpinResultData& r = m_clsGetSpinResult;
    m_ary_iPossibleCandidate[0] = r.PossibleCandidate = static_cast<int32_t>(best) + 1;
    m_ary_iPossibleCardID[0] = r.PossibleCardID = std::countr_zero(static_cast<uint32_t>(holders_[best + 1]));
}

int32_t MathBaseObject::WriteChangedCardResults() {
    // The other cards kept their scoring, so their results as written stand: each is what
    // clearing it and writing it again from its card gives. Their bonus cards are on the list
    // already, and an extra ball wins no mega bingo.
    Data::SpinResultData& r = m_clsGetSpinResult;
    // The first such step takes every card's figures; the later ones move the summed possible
    // by what the changed cards' figures moved.
    const bool all = !round_.figures;
    const uint32_t figures = all ? round_.inPlay : round_.changed;
    round_.figures = true;
    if (all) {
        round_.includeCover = {};
        round_.coverTotal = 0;
    }
    int32_t totalPossible = round_.coverTotal;
    const int64_t offerFrom = static_cast<int64_t>(r.Bet) * MathGameFeature_QLV005::iCardPossible() * 100;
    for (uint32_t cards = figures; cards != 0; cards &= cards - 1) {
        const int32_t i = std::countr_zero(cards);
        const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(i)];
        if ((round_.changed >> i & 1) != 0) {
            OwnResult(i).Clear();
            FillOwnCardResult(i);
            if (card.HasBeenTriggerBonus()) r.AddBonusCardID(i);
        }
        // CanBePlayExtraBall from the card's possible pay, as its result holds it.
        const bool offers = static_cast<int64_t>(static_cast<uint32_t>(card.iTotalPossible())) >= offerFrom;
        round_.offers = (round_.offers & ~(1u << i)) | static_cast<uint32_t>(offers) << i;
        const int32_t cover = card.iTotalPossibleIncludeCover();
        int32_t& kept = round_.includeCover[static_cast<size_t>(i)];
        totalPossible += cover - kept;
        kept = cover;
    }
    round_.coverTotal = totalPossible;
    if (!r.HasExtraBall) r.HasExtraBall = (round_.offers & round_.inPlay) != 0;
    return totalPossible;
}

uint32_t MathBaseObject::InPlayCards() const {
    // The four picks read as one word, a byte of 0 or 1 each, and gathered into the top byte by
    // one multiply (no partial sum carries past a byte).
    const auto picks = std::bit_cast<uint32_t>(m_clsGetSpinResult.ary_PickCards);
    if constexpr (std::endian::native == std::endian::little) return (picks * 0x01020408u) >> 24 & kAllCards;
    uint32_t cards = 0;
    for (int32_t k = 0; k < kCards; ++k) cards |= static_cast<uint32_t>(InPlay(k)) << k;
    return cards;
}

namespace {
// The ceiling of a price in thousandths, in whole credits per bet unit; 0 for a price below 0.
uint64_t WholeCredits(int64_t thousandths) {
    const int64_t whole = thousandths >= 0 ? (thousandths + 999) / 1000 : -((-thousandths) / 1000);
    return static_cast<uint64_t>(std::max<int64_t>(whole, 0));
}
}  // namespace

uint64_t MathBaseObject::ChargedCredit(int64_t thousandths, uint32_t bet) {
    return WholeCredits(thousandths) * bet * 100;
}

void MathBaseObject::SetCardResult() {
    Data::SpinResultData& r = m_clsGetSpinResult;
    int32_t totalPossible = 0;
    if (round_.flat) {
        totalPossible = WriteChangedCardResults();
    } else {
        // Whether any card offers extra balls, gathered here and written once.
        bool offered = r.HasExtraBall;
        for (int32_t i = 0; i < kCards; ++i) {
            if (!InPlay(i)) continue;
            const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(i)];
            FillOwnCardResult(i);
            udcCardResult& result = OwnResult(i);
            offered = offered || CanBePlayExtraBall(i);
            // BingoBingo is the table's whole-card pattern.
            if (m_iExtraBallCount == 0 && card.HasWonBingo())
                result.ary_uiExtraWon[1] = MathDefine::MEGA_BINGO_MULTIPLIER * r.Bet * 100;
            if (card.HasBeenTriggerBonus()) r.AddBonusCardID(i);
            totalPossible += card.iTotalPossibleIncludeCover();
        }
        r.HasExtraBall = offered;
    }
    // After an extra ball's best number of the changed cards, only their numbers' sums moved.
    const uint64_t moved = round_.flat ? round_.moved : ~uint64_t{0};
    round_.moved = ~uint64_t{0};
    const int64_t thousandths = m_clsRandAlgorithm.GetCreditThousandthsAndDetermineGroup(
        m_ary_iPossibleCandidate[0], m_ary_iAllPossible, m_iExtraBallCount, totalPossible, allPossibleSet_, moved);
    const double price = static_cast<double>(thousandths) / 1000.0;
    const uint64_t whole = WholeCredits(thousandths);
    r.SetdExtraballCreditTrue(price * 100 * r.Bet);
    r.uiExtraballCredit = static_cast<uint32_t>(whole * r.Bet * 100);
    // What the charge was rounded up by: the whole credits per bet unit less the price (none
    // charged at a bet of 0), without dividing the charge by the bet again.
    m_dRemainMoney = (static_cast<double>(r.Bet == 0 ? 0 : whole) - price) * 100 * r.Bet;
}

void MathBaseObject::GetFreeBall() { OfferFreeBall(); }

// Flattened: the price's draw and the pool search inline, as this runs once a ball; the dealer's
// pool (after a restore) out of line.
[[gnu::flatten]] bool MathBaseObject::PickExtraBall() {
    Mission(MissionSystem::MissionType::BuyExtra);
    if (m_vec_iExtraBalls.empty()) return false;
    int32_t index = poolHere_ ? m_clsRandAlgorithm.PickExtraBallIndex(m_vec_iExtraBalls) : DealersPoolIndex();
    if (index < 0 || index >= static_cast<int32_t>(m_vec_iExtraBalls.size())) index = 0;
    const int32_t ball = m_vec_iExtraBalls[static_cast<size_t>(index)];
    // The wild offer's coin, inline from the source's stream when it has one.
    if (ball == m_ary_iPossibleCandidate[0] &&
        static_cast<int32_t>(stream_ != nullptr ? stream_->Range(100) : m_Rng->GenRanNumRange(100)) >=
            MathGameFeature_QLV005::iShowWildBallProb()) {
        m_iPossibleNum = ball;
        Mission(MissionSystem::MissionType::GetZazudiz);
        return true;
    }
    if (!poolHere_) {
        DrawFromDealersPool(index);
        return false;
    }
    TakeFromPool(index);
    return false;
}

[[gnu::noinline]] int32_t MathBaseObject::DealersPoolIndex() { return m_clsRandAlgorithm.PickExtraBallIndex(); }

[[gnu::noinline]] void MathBaseObject::DrawFromDealersPool(int32_t index) { DrawFromPool(index); }

// Flattened: the appends and the erase inline, as this runs once a ball.
[[gnu::flatten]] void MathBaseObject::TakeFromPool(int32_t index) {
    const int32_t ball = m_vec_iExtraBalls[static_cast<size_t>(index)];
    m_iPossibleNum = -1;
    AppendDrawn(ball);
    NextExtraBallNumber_ = ball;
    m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + index);
    m_clsRandAlgorithm.ExtraBallTaken(ball, m_vec_iExtraBalls);
}

[[gnu::noinline]] void MathBaseObject::TakeWildBall() {
    const int32_t ball = m_clsGetSpinResult.WildBallNumber;
    AppendDrawn(ball);
    auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), ball);
    if (it == m_vec_iExtraBalls.end()) return;
    m_vec_iExtraBalls.erase(it);
    m_clsRandAlgorithm.ExtraBallTaken(ball, m_vec_iExtraBalls);
}

// Flattened: the marking, the best number and the pricing inline, as this runs once a ball.
[[gnu::flatten]] void MathBaseObject::CalculateExtraBallResult() {
    Data::SpinResultData& r = m_clsGetSpinResult;
    ++m_iExtraBallCount;
    if (m_iExtraBallCount > kExtraBalls) return EndOfExtraBalls();
    // The step starts clear as ClearForExtraBall leaves it, the cards' marks kept.
    m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(m_dRemainMoney, r);
    m_dRemainMoney = 0;
    r.Clear();
    if (r.HasWild) poolHere_ ? TakeWildBall() : DrawWildBall();
    MarkAndRescan();
    // A step that scored only the cards its ball marked writes only their results again.
    if (!round_.flat) {
        r.ClearCardResults();
        ClearOwnResults(false);
    }
    // The step's usual case inline, the others out of line.
    round_.moved = ~uint64_t{0};
    if (round_.flat && ownNumbers_ && round_.gains[0].taken)
        FindBestNumberOfChanged();
    else
        FindBestNumberAfterAll();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    // The plain math's own steps are called directly, so they inline here.
    if (PlainSteps()) {
        MathBaseObject::SetCardResult();
        r.WildBallNumber = 0;
        MathBaseObject::GetFreeBall();
        return;
    }
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
}

[[gnu::noinline]] void MathBaseObject::EndOfExtraBalls() {
    round_.current = round_.flat = false;
    ClearForExtraBall();
    ClearOwnResults(false);
}

[[gnu::noinline]] void MathBaseObject::FindBestNumberAfterAll() { FindBestNumber(false); }

bool MathBaseObject::RecoverData(const BingoMath::udcGameInfo& info) {
    const Restored restored = RestoreDealer(info);
    if (restored == Restored::Rejected) return false;
    if (restored == Restored::MidRound) {
        RestoreBallsInPlay(info);
        // A restored pool is the dealer's again.
        poolHere_ = false;
    }
    HandNumbersToCards(m_clsRandAlgorithm.CardNumbers());
    if (restored == Restored::Ended) return true;
    // Every step scores from scratch, so the restored balls marked once give the cards of the
    // last step; the best ball is worked out from them, so the first pick after a restart can be
    // a wild offer again. The card results stay as the game server restored them.
    MarkAndScan();
    FindBestNumber(true);
    // The next extra ball is drawn from the groups its price sorts out.
    int32_t totalPossible = 0;
    for (int32_t k = 0; k < kCards; ++k)
        if (InPlay(k)) totalPossible += m_vec_cCard[static_cast<size_t>(k)].iTotalPossibleIncludeCover();
    m_clsRandAlgorithm.GetCreditThousandthsAndDetermineGroup(m_ary_iPossibleCandidate[0], m_ary_iAllPossible,
                                                             m_iExtraBallCount, totalPossible, allPossibleSet_);
    // The card results are the record's, not yet written from the cards.
    round_.current = false;
    return true;
}

}  // namespace MathDLL_QLV005
