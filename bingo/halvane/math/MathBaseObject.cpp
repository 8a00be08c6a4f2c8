#include "bingo/halvane/math/MathBaseObject.h"

#include "bingo/common/math/BestCandidate.h"

#include <algorithm>
#include <bit>

namespace MathDLL_QLV005 {

using Tormelis::MissionSystem;

// Halvane's return is set by its weighting alone: no app RTP factor.
MathBaseObject::MathBaseObject(BingoMath::IRngGenerator& rng, const BingoMath::DynamicDistributionWeighting& weighting)
    : MathBaseObjectT(rng, weighting, 0.0, MathGameFeature_QLV005::Table()) {
    m_iPossibleNum = -1;
}

void MathBaseObject::Mission(MissionSystem::MissionType type) const {
    MissionSystem::MissionEventManager(type, BingoProtocol::GameType::Halvane);
}

const std::vector<uint32_t>& MathBaseObject::GetChangeCardInfo() {
    m_clsRandAlgorithm.ShuffleCardNumbers();
    HandNumbersToCards(m_clsRandAlgorithm.CardNumbers());
    return m_clsRandAlgorithm.CardNumbers();
}

void MathBaseObject::InitialSpinResultDatas() { ClearForDeal(); }

void MathBaseObject::MarkAndScan() {
    // A ball marks only the cards that hold its number in its column, as its classified slot would.
    for (int32_t k = 0; k < kCards; ++k)
        if (InPlay(k)) m_vec_cCard[static_cast<size_t>(k)].ClearMark();
    ballsMarked_ = std::min(m_vec_iNormalBalls.size(), static_cast<size_t>(kDealt + kExtraBalls));
    MarkBallsInPlay(0, ballsMarked_);
    BingoMath::PatternBingoCard::ScoreCards(m_vec_cCard, m_clsGetSpinResult.ary_PickCards, kMarksToScore,
                                            m_iExtraBallCount);
}

void MathBaseObject::MarkAndRescan() {
    // The balls in play only grow through a round, so the marks of those already marked stand:
    // the new balls are marked on top, and a card whose marks did not change keeps its scoring,
    // as scoring it afresh from all balls would give it again.
    const size_t balls = std::min(m_vec_iNormalBalls.size(), static_cast<size_t>(kDealt + kExtraBalls));
    if (ballsMarked_ > balls) return MarkAndScan();
    MarkBallsInPlay(ballsMarked_, balls);
    ballsMarked_ = balls;
    BingoMath::PatternBingoCard::RescoreCards(m_vec_cCard, m_clsGetSpinResult.ary_PickCards, kMarksToScore,
                                              m_iExtraBallCount);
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
}

void MathBaseObject::GetSpinResult() {
    Mission(MissionSystem::MissionType::Spin);
    m_clsGetSpinResult.GetSpinResultInit();
    InitialSpinResultDatas();
    DealShuffledBalls();
    MarkAndScanDeal();
    CheckMaxPossible();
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
    for (int32_t i = 0; i < kCards; ++i) {
        if (!InPlay(i)) continue;
        const BingoMath::PatternBingoCard& card = m_vec_cCard[static_cast<size_t>(i)];
        FillCardResult(i);
        udcCardResult& result = r.ResultToWrite(static_cast<size_t>(i));
        if (!r.HasExtraBall) r.HasExtraBall = CanBePlayExtraBall(i);
        // BingoBingo is the table's whole-card pattern.
        if (m_iExtraBallCount == 0 && card.HasWonBingo())
            result.ary_uiExtraWon[1] = MathDefine::MEGA_BINGO_MULTIPLIER * r.Bet * 100;
        if (card.HasBeenTriggerBonus()) r.AddBonusCardID(i);
        totalPossible += card.iTotalPossibleIncludeCover();
    }
    const int64_t thousandths = m_clsRandAlgorithm.GetCreditThousandthsAndDetermineGroup(
        m_ary_iPossibleCandidate[0], m_ary_iAllPossible, m_iExtraBallCount, totalPossible, allPossibleSet_);
    const double price = static_cast<double>(thousandths) / 1000.0;
    const uint64_t whole = WholeCredits(thousandths);
    r.SetdExtraballCreditTrue(price * 100 * r.Bet);
    r.uiExtraballCredit = static_cast<uint32_t>(whole * r.Bet * 100);
    // What the charge was rounded up by: the whole credits per bet unit less the price (none
    // charged at a bet of 0), without dividing the charge by the bet again.
    m_dRemainMoney = (static_cast<double>(r.Bet == 0 ? 0 : whole) - price) * 100 * r.Bet;
}

void MathBaseObject::GetFreeBall() { OfferFreeBall(); }

bool MathBaseObject::PickExtraBall() {
    Mission(MissionSystem::MissionType::BuyExtra);
    if (m_vec_iExtraBalls.empty()) return false;
    int32_t index = m_clsRandAlgorithm.PickExtraBallIndex();
    if (index < 0 || index >= static_cast<int32_t>(m_vec_iExtraBalls.size())) index = 0;
    const int32_t ball = m_vec_iExtraBalls[static_cast<size_t>(index)];
    if (ball == m_ary_iPossibleCandidate[0] &&
        static_cast<int32_t>(m_Rng->GenRanNumRange(100)) >= MathGameFeature_QLV005::iShowWildBallProb()) {
        m_iPossibleNum = ball;
        Mission(MissionSystem::MissionType::GetZazudiz);
        return true;
    }
    DrawFromPool(index);
    return false;
}

void MathBaseObject::CalculateExtraBallResult() {
    Data::SpinResultData& r = m_clsGetSpinResult;
    ++m_iExtraBallCount;
    if (m_iExtraBallCount > kExtraBalls) {
        ClearForExtraBall();
        return;
    }
    // The step starts clear as ClearForExtraBall leaves it, the cards' marks kept.
    m_clsFreeBallAlgorithm.AddRemainingCreditIntoPool(m_dRemainMoney, r);
    m_dRemainMoney = 0;
    r.Clear();
    r.ClearCardResults();
    if (r.HasWild) DrawWildBall();
    MarkAndRescan();
    CheckMaxPossible();
    r.uiMultiPay += m_ary_uiMultiplier[static_cast<size_t>(m_iExtraBallCount - 1)];
    SetCardResult();
    r.WildBallNumber = 0;
    GetFreeBall();
}

bool MathBaseObject::RecoverData(const BingoMath::udcGameInfo& info) {
    const Restored restored = RestoreDealer(info);
    if (restored == Restored::Rejected) return false;
    if (restored == Restored::MidRound) RestoreBallsInPlay(info);
    HandNumbersToCards(m_clsRandAlgorithm.CardNumbers());
    if (restored == Restored::Ended) return true;
    // Every step scores from scratch, so the restored balls marked once give the cards of the
    // last step; the best ball is worked out from them, so the first pick after a restart can be
    // a wild offer again. The card results stay as the game server restored them.
    MarkAndScan();
    CheckMaxPossible();
    // The next extra ball is drawn from the groups its price sorts out.
    int32_t totalPossible = 0;
    for (int32_t k = 0; k < kCards; ++k)
        if (InPlay(k)) totalPossible += m_vec_cCard[static_cast<size_t>(k)].iTotalPossibleIncludeCover();
    m_clsRandAlgorithm.GetCreditThousandthsAndDetermineGroup(m_ary_iPossibleCandidate[0], m_ary_iAllPossible,
                                                             m_iExtraBallCount, totalPossible, allPossibleSet_);
    return true;
}

}  // namespace MathDLL_QLV005
