#include "bingo/mirazel/math/MathBaseObject.h"

#include "bingo/common/math/PickedCards.h"
#include "bingo/mirazel/math/CopyRun.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"
#include "bingo/mirazel/math/PatternID.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace MathDLL_QLV009 {

namespace {
constexpr const char* kSource = "Mirazel";
constexpr auto kFullCard = static_cast<int32_t>(PatternID::BingoBingo);
}  // namespace

MathBaseObject::MathBaseObject(BingoMath::IRngGenerator& rng,
                               const RandomAlgorithm::DynamicDistributionWeighting& weighting, double extraballRtp,
                               int32_t PlayerLevel, int32_t WildLower, int32_t WildHigh)
    : m_Rng(&rng),
      stream_(rng.InlineDraws()),
      m_dynamicRTP(&weighting),
      m_clsRandAlgorithm(rng, weighting),
      m_clsFreeBallAlgorithm(rng, weighting),
      m_clsPickExtraBallManager(std::make_unique<PickExtraBallManager>(rng, m_clsReadSetConfig)),
      m_dAPPRTP(extraballRtp),
      NewPlayerLevel(PlayerLevel),
      LowerWild_(WildLower),
      HigherWild_(WildHigh) {
    if (!WildRangeUsable(WildLower, WildHigh))
        throw std::invalid_argument("wild range " + std::to_string(WildLower) + ".." + std::to_string(WildHigh) +
                                    " is empty: its bounds must differ");
    m_clsGetSpinResult.CardAmount = kCards;
    m_clsGetSpinResult.Bet = 1;
    m_iHowManyBallGetWild = static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild_, HigherWild_));
    m_vec_cCard.reserve(kCards);
    for (int32_t i = 0; i < kCards; ++i) {
        m_vec_cCard.emplace_back(&m_clsGetSpinResult.Bet, weighting);
        m_vec_cCard.back().SetID(i);
        m_vec_cCard.back().Init();
    }
    for (size_t i = 0; i < m_vec_cCard.size(); ++i) cardCredits_[i] = BingoMath::CardCredit::Of(m_vec_cCard[i]);
    const auto rate = static_cast<int64_t>(weighting.iGameRTP());
    for (size_t n = 1; n < reciprocals_.size(); ++n) {
        const int64_t den = static_cast<int64_t>(n) * rate;
        reciprocals_[n] = den >= 2 && den < (int64_t{1} << 20) ? Data::PatternBingoCard::Reciprocal(den) : 0;
    }
    m_vec_iNormalBalls.reserve(kDealt + kExtraBalls + 1);
}

void MathBaseObject::SetWildRange(int32_t low, int32_t high) {
    if (!WildRangeUsable(low, high)) {
        engine::Log::Error(kSource, "wild range " + std::to_string(low) + ".." + std::to_string(high) +
                                        " refused: its bounds must differ");
        return;
    }
    LowerWild_ = low;
    HigherWild_ = high;
}

void MathBaseObject::Mission(Tormelis::MissionSystem::MissionType type) const {
    Tormelis::MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Mirazel);
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    m_clsRandAlgorithm.ShuffleCardNumbers();
    FillCardNumbersToEachCard(m_clsRandAlgorithm.CardNumbers());
    return m_clsRandAlgorithm.CardNumbers();
}

void MathBaseObject::FillCardNumbersToEachCard(const std::vector<uint32_t>& numbers) {
    if (numbers.size() < static_cast<size_t>(kCards) * 15) return;
    ++cardNumbers_;
    holders_ = {};
    for (int32_t i = 0; i < kCards; ++i) {
        auto& card = m_vec_cCard[static_cast<size_t>(i)];
        card.Init();
        card.SetCardNumber(numbers.data() + 15 * i, 15);
        for (int32_t n : card.ary_iCardNumber())
            if (card.Holds(n)) holders_[static_cast<size_t>(n)] |= 1u << i;
    }
}

void MathBaseObject::InitialSpinResultDatas(bool ballsReplaced) {
    m_iExtraBallCount = 0;
    KeepPicks();
    for (uint32_t p = Picked(); p != 0; p &= p - 1) {
        auto& card = m_vec_cCard[static_cast<size_t>(std::countr_zero(p))];
        card.ClearMark();
        card.SetiBingoType(BingoMath::BingoType::Normal);
    }
    if (!ballsReplaced) {
        m_vec_iNormalBalls.clear();
        m_clsGetSpinResult.vec_iDealingBall.clear();
        m_clsPickExtraBallManager->Init();
    }
    m_iTotalPossible = 0;
    // The summed gains are cleared by the search of the deal that follows.
    m_ary_iPossibleCandidate = {};
    m_ary_iPossibleCardID = {};
    m_ary_uiMultiplier = {};
    // The play record as a deal starts; the card results were last written for the cards picked
    // then, so only theirs are cleared again.
    auto& r = m_clsGetSpinResult;
    r.Clear();
    r.HasWild = false;
    r.WildBallNumber = 0;
    r.uiMultiPay = 0;
    r.ary_uiExtraWonCredit = {};
    for (uint32_t written = resultsWritten_; written != 0; written &= written - 1) {
        auto& result = r.ary_clsCardResult[static_cast<size_t>(std::countr_zero(written))];
        result.Clear();
        result.ary_uiExtraWon = {};
        result.m_ary_bBonusGame = {};
    }
    resultsWritten_ = 0;
    resultsCurrent_ = 0;
}

// Flattened: the vectors' appends are otherwise two calls through the library's linkage table at
// every extra ball.
[[gnu::flatten]] void MathBaseObject::AppendDealt(int32_t ball) {
    m_vec_iNormalBalls.push_back(ball);
    m_clsGetSpinResult.vec_iDealingBall.push_back(ball);
}

void MathBaseObject::GetSpinResult() {
    Mission(Tormelis::MissionSystem::MissionType::Spin);
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas(true);
    m_clsRandAlgorithm.ShuffleBalls();
    const auto& dealt = m_clsRandAlgorithm.NormalBallPool();
    CopyRun<kDealt>(m_vec_iNormalBalls, dealt.data(), dealt.size());
    CopyRun<kDealt>(m_clsGetSpinResult.vec_iDealingBall, dealt.data(), dealt.size());
    m_clsPickExtraBallManager->Deal(m_clsRandAlgorithm.ExtraBallPool(), m_clsRandAlgorithm.GameNotUsedBalls());
    // The picked cards were cleared with the record.
    ScoreDeal(true);
    GetFreeBall();
}

void MathBaseObject::ScoreDeal(bool cardsCleared) {
    MarkAndScan(cardsCleared);
    CalculateExtraBallCredit();
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    m_ary_uiMultiplier = MathGameFeature_QLV009::PickMultiPerGame();
    CheckMaxPossible();
}

// Flattened: each card's scoring is inlined where the marking hands it the card's marks (out of
// line, the four calls of a deal cost about a twentieth of the round).
[[gnu::flatten]] void MathBaseObject::MarkAndScan(bool cardsCleared) {
    m_iTotalPossible = 0;
    const BingoMath::CardMarkTable& table = MarkTable();
    if (!cardsCleared)
        for (int32_t i = 0; i < kCards; ++i)
            if (InPlay(i)) m_vec_cCard[static_cast<size_t>(i)].ClearMark();
    // A number's column is (n - 1) / 18, the column its cell stands in: marking by number is
    // marking the classified ball. The cards are marked and scored in card order.
    // A card not scored was cleared: it holds no full card.
    uint32_t full = 0;
    table.MarkAll(m_vec_iNormalBalls.data(), m_vec_iNormalBalls.size(), [&](size_t k, int32_t code, int64_t count) {
        const size_t i = marks_.CardOf(k);
        auto& card = m_vec_cCard[i];
        card.AddMarks(code, static_cast<int32_t>(count));
        if (card.iMatchCount() < kMarksToScore) return;
        card.CheckAllPattern(m_iExtraBallCount);
        m_iTotalPossible += card.iTotalPossible();
        full |= static_cast<uint32_t>(card.HasWon(kFullCard)) << i;
    });
    fullCards_ = full;
    markedBalls_ = m_vec_iNormalBalls.size();
    gainsKept_ = false;
    rescored_ = ~uint32_t{0};
    markedPicks_ = tablePicks_;
    markedNumbers_ = tableNumbers_;
}

void MathBaseObject::MarkNewAndScan() {
    const bool same =
        m_vec_iNormalBalls.size() >= markedBalls_ && LivePicks() == markedPicks_ && cardNumbers_ == markedNumbers_;
    if (!same) {
        MarkAndScan();
        return;
    }
    // Marks only grow: each card adds the new balls' marks, and one they leave as it was keeps its
    // scores (its price is worked out again after). From the tenth extra ball on the cards are
    // scored otherwise, so every scored card is scored again from its marks, as afresh.
    const bool afresh = m_iExtraBallCount > 9;
    const int32_t* added = m_vec_iNormalBalls.data() + markedBalls_;
    const size_t count = m_vec_iNormalBalls.size() - markedBalls_;
    // Only the cards holding a new ball can change; the others are scored again as they stand.
    uint32_t reach = 0;
    for (size_t k = 0; k < count; ++k) {
        const auto n = static_cast<uint32_t>(added[k]);
        reach |= holders_[n < holders_.size() ? n : 0];
    }
    uint32_t rescored = 0;
    if (!afresh && Picked() == markedPicks_) {
        // The cards marked last are the cards in play: the round's possible total moves only by
        // what the cards holding a new ball change, and only those are visited. A card the balls
        // miss is scored again as it stands (all it does beyond its kept scores is a full card's
        // mission).
        const uint32_t picked = Picked();
        int32_t total = m_iTotalPossible;
        for (uint32_t p = picked & ~reach & fullCards_; p != 0; p &= p - 1)
            m_vec_cCard[static_cast<size_t>(std::countr_zero(p))].ScoredAgain();
        uint32_t full = fullCards_;
        for (uint32_t p = picked & reach; p != 0; p &= p - 1) {
            const auto i = static_cast<size_t>(std::countr_zero(p));
            auto& card = m_vec_cCard[i];
            const bool scored = card.iMatchCount() >= kMarksToScore;
            const int32_t code = card.CalculateCode();
            card.MarkNumbers(added, count);
            if (card.iMatchCount() < kMarksToScore) continue;
            if (scored && card.CalculateCode() == code) {
                card.ScoredAgain();
                continue;
            }
            // An unscored card's possible total is none (its marks were cleared when it was last
            // marked afresh).
            total -= card.iTotalPossible();
            const int32_t marks = card.CalculateCode(), balls = card.iMatchCount();
            card.ClearMark();
            card.AddMarks(marks, balls);
            card.CheckAllPattern(m_iExtraBallCount);
            total += card.iTotalPossible();
            rescored |= 1u << i;
            full = (full & ~(1u << i)) | static_cast<uint32_t>(card.HasWon(kFullCard)) << i;
        }
        fullCards_ = full;
        m_iTotalPossible = total;
        markedBalls_ = m_vec_iNormalBalls.size();
        gainsKept_ = rescored == 0;
        rescored_ = rescored;
        return;
    }
    m_iTotalPossible = 0;
    for (uint32_t p = Picked(); p != 0; p &= p - 1) {
        const auto i = static_cast<size_t>(std::countr_zero(p));
        auto& card = m_vec_cCard[i];
        const bool scored = card.iMatchCount() >= kMarksToScore;
        if ((reach >> i & 1u) == 0 && !afresh) {
            if (!scored) continue;
            card.ScoredAgain();
            m_iTotalPossible += card.iTotalPossible();
            continue;
        }
        const int32_t code = card.CalculateCode();
        card.MarkNumbers(added, count);
        if (card.iMatchCount() < kMarksToScore) continue;
        if (afresh || !scored || card.CalculateCode() != code) {
            const int32_t marks = card.CalculateCode(), balls = card.iMatchCount();
            card.ClearMark();
            card.AddMarks(marks, balls);
            card.CheckAllPattern(m_iExtraBallCount);
            rescored |= 1u << i;
        } else {
            card.ScoredAgain();
        }
        m_iTotalPossible += card.iTotalPossible();
    }
    uint32_t full = 0;
    for (uint32_t p = Picked(); p != 0; p &= p - 1) {
        const auto i = std::countr_zero(p);
        full |= static_cast<uint32_t>(m_vec_cCard[static_cast<size_t>(i)].HasWon(kFullCard)) << i;
    }
    fullCards_ = full;
    markedBalls_ = m_vec_iNormalBalls.size();
    gainsKept_ = rescored == 0;
    rescored_ = rescored;
}

const BingoMath::CardMarkTable& MathBaseObject::MarkTable() {
    // The table holds while the same cards play with the same numbers.
    const uint32_t picks = LivePicks();
    if (markTable_ == nullptr || picks != tablePicks_ || cardNumbers_ != tableNumbers_) {
        markTable_ = &marks_.Of(
            m_vec_cCard, [this](int32_t i) { return InPlay(i); }, Data::PatternBingoCard::kBalls);
        tablePicks_ = picks;
        tableNumbers_ = cardNumbers_;
    }
    return *markTable_;
}

void MathBaseObject::CalculateExtraBallCredit() {
    creditSummed_ = false;
    if (m_iExtraBallCount > 9) return;
    m_clsPickExtraBallManager->SetDeadBallToExtraBallList(static_cast<float>(m_iTotalPossible / 100),
                                                          m_iExtraBallCount);
    const int32_t n = m_clsPickExtraBallManager->iRemainExtraBallPoolCount();
    const uint64_t reciprocal =
        n >= 0 && static_cast<size_t>(n) < reciprocals_.size() ? reciprocals_[static_cast<size_t>(n)] : 0;
    const auto bet = static_cast<int32_t>(m_clsGetSpinResult.Bet);
    const auto rate = static_cast<int64_t>(m_dynamicRTP->iGameRTP());
    int64_t sum = 0;
    for (uint32_t p = Picked(); p != 0; p &= p - 1) {
        auto& card = m_vec_cCard[static_cast<size_t>(std::countr_zero(p))];
        card.CalculateExtraBallCredit(n, reciprocal, bet, rate);
        sum += card.CreditThousandths();
    }
    creditSum_ = sum;
    creditSummed_ = true;
}

void MathBaseObject::SetCardResult() {
    auto& r = m_clsGetSpinResult;
    // A card that kept its scores keeps the result written for them.
    const uint32_t kept = resultsCurrent_ & ~rescored_;
    // No multiplier (every round but a restored one): no extra pay, without the arithmetic.
    const uint64_t multiPay = r.uiMultiPay;
    // The pricing just before summed the cards' credits: a kept result at the multiplier it was
    // written at holds all it would be written, and only the others are visited.
    const bool summed = creditSummed_;
    creditSummed_ = false;
    int64_t sum = summed ? creditSum_ : 0;  // thousandths of a credit per bet unit
    const uint32_t visit = summed && multiPay == writtenMultiPay_ ? Picked() & ~kept : Picked();
    for (uint32_t p = visit; p != 0; p &= p - 1) {
        const auto i = static_cast<int32_t>(std::countr_zero(p));
        const auto& card = m_vec_cCard[static_cast<size_t>(i)];
        auto& result = r.ary_clsCardResult[static_cast<size_t>(i)];
        if ((kept >> i & 1u) == 0) {
            resultsWritten_ |= 1u << i;
            BingoMath::FillCardScores(i, card, result);
            result.dExtraBallCredit = cardCredits_[static_cast<size_t>(i)];
        }
        result.ary_uiExtraWon[0] = multiPay == 0 ? 0u : static_cast<uint32_t>(uint64_t{result.uiWon} * multiPay / 100);
        if (!summed) sum += card.CreditThousandths();
        // A full card on the dealt balls pays no extra award in this title.
        if (m_iExtraBallCount == 0 && card.HasWon(static_cast<int32_t>(PatternID::BingoBingo)))
            result.ary_uiExtraWon[1] = 0;
    }
    // The offer follows the last card in play.
    if (Picked() != 0)
        r.HasExtraBall =
            uint64_t{r.ary_clsCardResult[static_cast<size_t>(31 - std::countl_zero(Picked()))].m_uiPossible} >=
            uint64_t{r.Bet} * MathGameFeature_QLV009::iCardPossible() * 100;
    resultsCurrent_ = Picked();
    writtenMultiPay_ = multiPay;
    const int64_t whole = sum * static_cast<int64_t>(r.Bet);  // thousandths of a credit
    const double exact = static_cast<double>(whole) / 1000.0 * 100.0;
    r.SetdExtraballCreditTrue(exact);
    const int64_t credits = (whole + 999) / 1000;
    r.uiExtraballCredit = static_cast<uint32_t>(credits * 100);
    m_dRemainMoney = static_cast<double>(r.uiExtraballCredit) - exact;
}

void MathBaseObject::CheckMaxPossible() {
    auto& r = m_clsGetSpinResult;
    // No card's gains changed since the last search: the same best number and card.
    if (gainsKept_) {
        gainsKept_ = false;
        if (lastTop_ >= 1) {
            r.PossibleCandidate = m_ary_iPossibleCandidate[0];
            r.PossibleCardID = m_ary_iPossibleCardID[0];
        }
        return;
    }
    ClearAllPossible();
    // A card's gains stand only at the numbers of the cells its possible patterns lack, added
    // once per cell. The best is the number of the highest sum, the lowest of equal ones, in
    // whatever order the sums are gathered; kept without branches, as the comparisons are as
    // good as random.
    // The picked cards' gains are first gathered into one run, a card's first kGathered (all the
    // pay table ever leaves) at a fixed length: one loop then ends once, where a loop per card
    // ends at random after each card.
    using Gain = Data::PatternBingoCard::Gain;
    constexpr size_t kGathered = 4;
    std::array<Gain, kCards * 15 + kGathered> all;
    size_t total = 0;
    const uint32_t picked = Picked();
    for (uint32_t p = picked; p != 0; p &= p - 1) {
        const auto& card = m_vec_cCard[static_cast<size_t>(std::countr_zero(p))];
        const Gain* from = card.Gains();
        // By a mask: the compiler turns a select of two values back into a branch.
        const size_t count = card.GainCount() & (size_t{0} - static_cast<size_t>(card.iTotalPossible() > 0));
        std::memcpy(all.data() + total, from, kGathered * sizeof(Gain));
        if (count > kGathered) [[unlikely]]
            std::memcpy(all.data() + total + kGathered, from + kGathered, (count - kGathered) * sizeof(Gain));
        total += count;
    }
    // The highest sum and the lowest number of equal ones are the greatest of sum * 128 + 127 - n
    // (a number is 1..90): one comparison and select a gain.
    int64_t best = 0;
    {
        const Gain* gains = all.data();
        for (size_t g = 0; g < total; ++g) {
            const int32_t n = gains[g].number;
            const auto b = static_cast<size_t>(n - 1);
            const int32_t gain = gains[g].gain;
            if (gain <= 0) continue;
            const int32_t sum = m_ary_iAllPossible[b] += gain;
            const int64_t key = int64_t{sum} * 128 + (127 - n);
            best = std::max(best, key);
        }
    }
    const auto top = static_cast<int32_t>(best >> 7);
    const int32_t candidate = 127 - static_cast<int32_t>(best & 127);
    lastTop_ = top;
    if (top < 1) return;
    r.PossibleCandidate = candidate;
    m_ary_iPossibleCandidate[0] = candidate;
    m_ary_iAllPossible[static_cast<size_t>(candidate - 1)] = 0;
    // A card's gains stand only at its own numbers: one not holding the candidate has none there.
    int32_t most = 0, card = m_ary_iPossibleCardID[0];
    for (uint32_t p = picked; p != 0; p &= p - 1) {
        const auto i = static_cast<int32_t>(std::countr_zero(p));
        const int32_t gain =
            m_vec_cCard[static_cast<size_t>(i)].ary_iBallPossibles()[static_cast<size_t>(candidate - 1)];
        const bool more = gain > most;
        most = more ? gain : most;
        card = more ? i : card;
    }
    if (most > 0) {
        m_ary_iPossibleCardID[0] = card;
        r.PossibleCardID = card;
    }
}

void MathBaseObject::ClearCardResults(uint32_t cards) {
    for (; cards != 0; cards &= cards - 1) {
        m_clsGetSpinResult.ary_clsCardResult[static_cast<size_t>(std::countr_zero(cards))].Clear();
        resultsCurrent_ &= ~(cards & -cards);
    }
}

void MathBaseObject::ClearAllPossible() {
    // All 90 at once in wide stores: cheaper than a list of the entries written, kept per gain.
    m_ary_iAllPossible = {};
}

void MathBaseObject::GetFreeBall() {
    if (m_iExtraBallCount <= 9) m_clsFreeBallAlgorithm.GetFreeBall(m_iExtraBallCount + 1, m_clsGetSpinResult);
}

bool MathBaseObject::IsHitBestPossibleNumber() {
    if (m_dAPPRTP <= 0) return false;
    const uint32_t need = m_clsGetSpinResult.Bet * 50000u;
    const bool any = std::any_of(m_vec_cCard.begin(), m_vec_cCard.end(), [&](const Data::PatternBingoCard& c) {
        return c.iTotalPossible() >= 0 && static_cast<uint32_t>(c.iTotalPossible()) >= need;
    });
    if (!any) return false;
    const auto r = static_cast<double>(m_Rng->GenRanNumRange(100));
    return r < m_dAPPRTP * 3 * ((m_dAPPRTP - 90) / 70);
}

bool MathBaseObject::PickExtraBall() {
    Mission(Tormelis::MissionSystem::MissionType::BuyExtra);
    int32_t idx = m_clsPickExtraBallManager->iExtraBallIdx();
    const int32_t ball = m_clsPickExtraBallManager->PickExtraBall(idx);
    bool flag = false;
    if (ball == m_ary_iPossibleCandidate[0])
        flag = static_cast<int32_t>(stream_ != nullptr ? stream_->Range(100) : m_Rng->GenRanNumRange(100)) >=
               MathGameFeature_QLV009::iShowWildBallProb();
    bool wild = false;
    if (m_dAPPRTP > m_NormalRTP) {
        if (flag || m_iHowManyBallsNotWild >= m_iHowManyBallGetWild) {
            wild = true;
        } else {
            ++m_iHowManyBallsNotWild;
            if (IsHitBestPossibleNumber() &&
                m_clsPickExtraBallManager->CheckBallNumberInExtraBalls(m_ary_iPossibleCandidate[0]))
                idx = m_clsPickExtraBallManager->GetIndexByBallNumber(m_ary_iPossibleCandidate[0]);
        }
    } else if (flag) {
        wild = true;
    } else {
        ++m_iHowManyBallsNotWild;
    }
    if (wild) {
        m_iHowManyBallsNotWild = 0;
        m_iHowManyBallGetWild = static_cast<int32_t>(m_Rng->GenRanNumRange2(LowerWild_, HigherWild_));
        Mission(Tormelis::MissionSystem::MissionType::GetZazudiz);
        return true;
    }
    const int32_t drawn = m_clsPickExtraBallManager->PickExtraBall(idx);
    AppendDealt(drawn);
    NextExtraBallNumber_ = drawn;
    m_clsPickExtraBallManager->RemoveBallAt(idx);
    return false;
}

void MathBaseObject::CalculateExtraBallResult() {
    auto& r = m_clsGetSpinResult;
    ++m_iExtraBallCount;
    m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(m_dRemainMoney, r);
    m_dRemainMoney = 0;
    r.Clear();
    if (m_iExtraBallCount > kExtraBalls) {
        ClearCardResults(resultsWritten_);
        for (int32_t i = 0; i < kCards; ++i)
            if (InPlay(i)) m_vec_cCard[static_cast<size_t>(i)].ClearMark();
        return;
    }
    if (r.HasWild) {
        AppendDealt(r.WildBallNumber);
        m_clsPickExtraBallManager->RemoveBallNumber(r.WildBallNumber);
    }
    MarkNewAndScan();
    // The results are written again for the cards scored again; a card keeping its scores keeps
    // its result as written (those not written since the deal are clear already).
    ClearCardResults(resultsWritten_ & ~(resultsCurrent_ & Picked() & ~rescored_));
    CalculateExtraBallCredit();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
    CheckMaxPossible();
}

}  // namespace MathDLL_QLV009

namespace MathDLL_QLV009 {

bool MathBaseObject::RecoverData(const Data::udcGameInfo& info) {
    // The server writes every card's result around a restore: the next deal clears them all.
    resultsWritten_ = (1u << kCards) - 1;
    resultsCurrent_ = 0;
    KeepPicks();
    if (info.ary_uiSelectedBalls.size() < 60 || info.ary_uiNoneSelectedBalls.size() < 30 ||
        info.ary_iCardNumbers.size() < 300)
        return false;
    const bool ended = info.GameState == BingoMath::GameNowState::GameEnd;
    const bool playing =
        info.GameState == BingoMath::GameNowState::GamePlaying || info.GameState == BingoMath::GameNowState::GameWild;
    if (!ended && !playing) return false;
    // A round in play needs its 30 dealt balls and one entry per extra ball taken.
    if (playing && (info.iExtraBallCount < 0 || info.iExtraBallCount > kExtraBalls ||
                    m_clsGetSpinResult.vec_iDealingBall.size() < static_cast<size_t>(kDealt + info.iExtraBallCount)))
        return false;
    m_clsRandAlgorithm.RecoverData(info.ary_uiSelectedBalls, info.ary_uiNoneSelectedBalls, info.ary_iCardNumbers);
    m_ary_uiMultiplier = {};
    for (size_t k = 0; k < m_ary_uiMultiplier.size() && k < info.m_ary_uiMultiplier.size(); ++k)
        m_ary_uiMultiplier[k] = info.m_ary_uiMultiplier[k];
    if (ended) {
        FillCardNumbersToEachCard(m_clsRandAlgorithm.CardNumbers());
        return true;
    }
    m_vec_iNormalBalls = info.m_vec_iDealingBall;
    m_iExtraBallCount = info.iExtraBallCount;

    // The pool: the usable balls not dealt, and as many fresh dead balls as had joined it and were
    // not drawn.
    const std::vector<uint32_t>& used = m_clsRandAlgorithm.GameUsedBalls();
    std::vector<uint32_t> dead = m_clsRandAlgorithm.GameNotUsedBalls();
    auto dealt = [&](uint32_t b) {
        return std::find(m_vec_iNormalBalls.begin(), m_vec_iNormalBalls.end(), static_cast<int32_t>(b)) !=
               m_vec_iNormalBalls.end();
    };
    int32_t deadDealt = 0;
    for (int32_t b : m_vec_iNormalBalls) {
        if (std::find(used.begin(), used.end(), static_cast<uint32_t>(b)) != used.end()) continue;
        ++deadDealt;
        const auto it = std::find(dead.begin(), dead.end(), static_cast<uint32_t>(b));
        if (it != dead.end()) dead.erase(it);
    }
    std::vector<int32_t> pool;
    for (uint32_t b : used)
        if (!dealt(b)) pool.push_back(static_cast<int32_t>(b));
    const int32_t added = std::clamp(info.iCurrentAddDeadBallToListCount, 0, m_clsReadSetConfig.iTotalDeadBallCount());
    for (int32_t k = deadDealt; k < added && !dead.empty(); ++k) {
        const auto at = static_cast<size_t>(m_Rng->GenRanNumRange(static_cast<int32_t>(dead.size())));
        pool.push_back(static_cast<int32_t>(dead[at]));
        dead.erase(dead.begin() + static_cast<ptrdiff_t>(at));
    }
    m_clsPickExtraBallManager->RecoverExtraBall(pool, dead, added);
    FillCardNumbersToEachCard(m_clsRandAlgorithm.CardNumbers());
    m_clsRandAlgorithm.RecoverExtraBall(pool);
    CalculatePreProbability();
    return true;
}

void MathBaseObject::CalculatePreProbability() {
    auto& balls = m_clsGetSpinResult.vec_iDealingBall;
    const int32_t k = m_iExtraBallCount;
    const std::vector<int32_t> extras(balls.begin() + kDealt, balls.begin() + kDealt + k);
    balls.resize(kDealt);
    for (int32_t j = 0; j <= k; ++j) {
        m_iExtraBallCount = j;
        ReplayStep(balls.size(), j == 0);
        if (j < k) balls.push_back(extras[static_cast<size_t>(j)]);
    }
    m_iExtraBallCount = k;
}

bool MathBaseObject::ReplayStep(size_t dealt, bool deal) {
    auto& r = m_clsGetSpinResult;
    m_vec_iNormalBalls.assign(r.vec_iDealingBall.begin(), r.vec_iDealingBall.begin() + static_cast<ptrdiff_t>(dealt));
    MarkAndScan();
    CalculateExtraBallCredit();
    for (int32_t i = 0; i < kCards; ++i) {
        if (!InPlay(i)) continue;
        const auto& card = m_vec_cCard[static_cast<size_t>(i)];
        auto& result = r.ary_clsCardResult[static_cast<size_t>(i)];
        if (result.m_iID != i || result.uiWon != static_cast<uint32_t>(card.iTotalWon()) ||
            result.m_uiPossible != static_cast<uint32_t>(card.iTotalPossible()) ||
            result.m_uiExtraBallCredit != static_cast<uint32_t>(card.iExtraBallCredit()))
            return false;
        if (deal)
            for (int32_t id : result.WonPatterns())
                if (id == static_cast<int32_t>(PatternID::BingoBingo)) result.ary_uiExtraWon[1] = 0;
    }
    r.WildBallNumber = 0;
    r.uiMultiPay = 0;
    CheckMaxPossible();
    return true;
}

}  // namespace MathDLL_QLV009
