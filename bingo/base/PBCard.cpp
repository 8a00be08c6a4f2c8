/*
 * Marks the balls of a round on one card of fifteen cells and works out which patterns they win or
 * bring within one cell. There are two paths over the same marks. FillBallToCheck marks a cell and
 * runs ScanPatternByBall, which files its results under the ball's index, while CheckAllPattern
 * judges the marks as a whole and derives the totals, the wild-ball candidate and the extra-ball
 * price. Both compare patterns as 15-bit masks with m_iCode. Init or ClearMark must come before
 * the first ball, because they refill the lists of open patterns that the scan consumes.
 */
#include "bingo/base/PBCard.h"

#include "bingo/base/PBDebug.h"
#include "bingo/base/PBUtil.h"

#include <algorithm>
#include <bit>

namespace RIZori {

namespace {
// The list of a card whose title has not given its own yet.
const std::vector<PBPattern>& NoPatterns() {
    // One shared empty list keeps m_vec_cPattern from starting out null, so loops over it simply
    // do nothing. Being static, it outlives the call that returns its address.
    static const std::vector<PBPattern> none;
    return none;
}

// A value that is not in the list changes nothing. The scan relies on this: a pattern that was one
// away has already left m_vec_iClonePPID when it is won.
void EraseFirst(std::vector<int32_t>& list, int32_t value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}
bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// True when every bit of inner is also in outer and the two differ: 0x4924 lies within 0x7FFF, but
// not within itself. The pay loop needs the second condition, because a new win also stands in the
// list it is compared with.
bool StrictlyWithin(int32_t inner, int32_t outer) { return inner != outer && (inner & outer) == inner; }
}  // namespace

PBCard::PBCard() : m_vec_cPattern(&NoPatterns()) {
    for (auto& scenario : m_ary_cScenario) scenario.Setary_bMatchNumber(&m_ary_bMatchNumber);
    ReservePatternLists();
}

// Only the address is kept. The lists of open patterns are not rebuilt here, so a reset has to
// follow before the new patterns are scanned.
void PBCard::vec_cPattern(const std::vector<PBPattern>& patterns) {
    if (patterns.empty()) return;
    m_vec_cPattern = &patterns;
    ReservePatternLists();
}

// A pattern is won, or one away, at most once per card and round, so no list of the card ever
// holds more than the pattern count: reserved once, the round's scans allocate nothing.
void PBCard::ReservePatternLists() {
    const size_t n = m_vec_cPattern->size();
    for (auto* list :
         {&m_vec_iCloneWPID, &m_vec_iClonePPID, &m_vec_iCheckCoverWPID, &m_vec_iWonPatternID, &m_vec_iPossiblePatternID,
          &m_vec_iPossiblePatternPos, &m_vec_iAllWPID, &m_vec_iAllPPID, &m_vec_iAllPPPos, &newWins_, &newPays_})
        list->reserve(n);
    for (size_t s = 0; s < kBalls; ++s) {
        m_ary2_iCandidateWPID[s].reserve(n);
        m_ary2_iCandidatePay[s].reserve(n);
        m_ary_cScenario[s].Reserve(n);
    }
}

// The id is the index into the list, so a pattern's ID must equal its position there.
const PBPattern& PBCard::PatternOf(int32_t id) const { return (*m_vec_cPattern)[At(id)]; }

int32_t PBCard::ConvertValueToIdx(int32_t iKeyValue) {
    // Zero, values above 0x4000 and values with several bits set give -1. Otherwise the bit
    // position is counted down from 14: 0x4000 is cell 0, 0x0004 is cell 12 and 1 is cell 14.
    if (iKeyValue <= 0 || iKeyValue > 0x4000 || !std::has_single_bit(static_cast<uint32_t>(iKeyValue))) return -1;
    return 14 - std::countr_zero(static_cast<uint32_t>(iKeyValue));
}

// Cell 0 is shifted in first and ends up in the highest bit, so marks on cells 0 and 14 alone give
// 0x4001. Pattern masks and ConvertValueToIdx depend on this same bit order.
int32_t PBCard::CalculateCode() {
    m_iCode = 0;
    for (bool marked : m_ary_bMatchNumber) m_iCode = m_iCode * 2 + (marked ? 1 : 0);
    return m_iCode;
}

void PBCard::ResetRound() {
    m_iCode = m_iTotalWon = m_iTotalPossible = m_iMatchCount = m_iFillBallCheckCount = 0;
    m_bIsBingo = false;
    m_iNextExtraBallCredit = m_iCandidateNumber = m_iCandidatePossible = 0;
    m_enumBingoType = BingoType::None;
    for (auto* list :
         {&m_vec_iCloneWPID, &m_vec_iClonePPID, &m_vec_iCheckCoverWPID, &m_vec_iWonPatternID, &m_vec_iPossiblePatternID,
          &m_vec_iPossiblePatternPos, &m_vec_iAllWPID, &m_vec_iAllPPID, &m_vec_iAllPPPos})
        list->clear();
    m_ary_bMatchNumber.fill(false);
    m_ary_enumCellState.fill(CellState::None);
    m_ary_iEachCellPossible.fill(0);
    for (size_t s = 0; s < kBalls; ++s) {
        m_ary2_iCandidateWPID[s].clear();
        m_ary2_iCandidatePay[s].clear();
        m_ary_cScenario[s].Init();
        m_ary_bScenarioWon[s] = m_ary_bIsSqueeze[s] = false;
        m_ary_iEachBallIncreaseWon[s] = m_ary_iEachBallCardWon[s] = 0;
        m_ary2_enumCellState[s].fill(CellState::None);
        m_ary2_iEachBallCellPossible[s].fill(0);
    }
    // Every pattern starts the round both unwon and not yet one away. The scan removes ids from
    // these two lists as it reports them, which is what keeps a pattern from being reported twice.
    for (const auto& p : *m_vec_cPattern) {
        m_vec_iCloneWPID.push_back(p.ID);
        m_vec_iClonePPID.push_back(p.ID);
    }
}

void PBCard::Init() {
    ResetRound();
    m_iCurrentExtraBallIdx = 0;
    for (auto& column : m_ary_tBingoCols) column.Init();
}

void PBCard::ClearMark() { ResetRound(); }

// CheckAllPattern appends to the won and possible lists and adds to the cell values, so they are
// emptied between two checks or patterns would count twice. m_iMatchCount and the per-ball results
// stay, and the argument is not used.
void PBCard::ClearMark(int32_t) {
    m_iCode = m_iTotalWon = m_iTotalPossible = 0;
    m_iFillBallCheckCount = m_iNextExtraBallCredit = m_iCandidateNumber = m_iCandidatePossible = 0;
    m_vec_iWonPatternID.clear();
    m_vec_iPossiblePatternID.clear();
    m_vec_iPossiblePatternPos.clear();
    m_ary_enumCellState.fill(CellState::None);
    m_ary_iEachCellPossible.fill(0);
}

bool PBCard::IsHitNormalBallJackpot(int32_t iBallSeq, int32_t iPatternID) const {
    return iBallSeq < kDealtBalls && iPatternID == BlackoutID();
}

// Flattens the columns so that column 2, row 1 becomes cell 7. Call it once the columns are
// filled: marking reads the columns, but FindCandidate takes its number from this flat copy, which
// Init does not clear.
void PBCard::SetCardNumber() {
    for (size_t c = 0; c < m_ary_tBingoCols.size(); ++c)
        for (size_t r = 0; r < 3; ++r) m_ary_iCardNumber[c * 3 + r] = m_ary_tBingoCols[c].ary_iBalls[r];
}

const std::array<CellState, 15>* PBCard::GetCellStateBySeq(int32_t iSeq) const {
    return InRange(iSeq) ? &m_ary2_enumCellState[At(iSeq)] : nullptr;
}

void PBCard::FillBallToCheck(const PBBall& cBall) {
    const int32_t s = cBall.m_iSeq, c = cBall.m_iColumnID;
    if (!InRange(s) || c < 0 || c > 4) return;
    // Each ball starts from the picture the previous one left, so balls have to come in index
    // order. An empty slot also takes the picture over, which keeps the chain unbroken.
    if (s > 0) m_ary2_enumCellState[At(s)] = m_ary2_enumCellState[At(s - 1)];
    // Number 0 is an empty slot (and the bonus rounds' marker ball): it never marks a cell.
    if (cBall.m_iBallNumber > 0) {
        for (int32_t r = 0; r < 3; ++r) {
            if (m_ary_tBingoCols[At(c)].ary_iBalls[At(r)] != cBall.m_iBallNumber) continue;
            const size_t cell = At(c * 3 + r);
            // A number drawn twice in bad data counts once.
            if (!m_ary_bMatchNumber[cell]) {
                m_ary_bMatchNumber[cell] = true;
                ++m_iMatchCount;
                ++m_iFillBallCheckCount;
            }
            m_ary2_enumCellState[At(s)][cell] = CellState::HitNumber;
            break;
        }
    }
    // Every pattern has at least five cells: with fewer than four marks nothing is won or one away.
    if (m_iMatchCount >= 4) ScanPatternByBall(&cBall);
}

// Reports wins and one-away patterns first, then drops the new wins from the open lists, and only
// then sums the possible values and the pays. That order matters: a pattern this ball completed
// must no longer count as possible.
void PBCard::ScanPatternByBall(const PBBall* cBall) {
    if (!cBall || !InRange(cBall->m_iSeq)) return;
    const int32_t s = cBall->m_iSeq;
    CalculateCode();
    PBScenario& scenario = m_ary_cScenario[At(s)];
    scenario.Setary_bMatchNumber(&m_ary_bMatchNumber);
    auto& state = m_ary2_enumCellState[At(s)];
    const auto& prev = m_ary2_enumCellState[At(s > 0 ? s - 1 : 0)];
    std::vector<int32_t>& newWins = newWins_;
    newWins.clear();

    for (int32_t id : m_vec_iCloneWPID) {
        const PBPattern& p = PatternOf(id);
        // Skips patterns that still lack two or more cells: with 7 marks an iCount of 9 is passed
        // over, with 8 marks it is examined.
        if (m_iMatchCount + 1 < p.iCount) continue;
        if ((p.iCode & m_iCode) == p.iCode) {
            scenario.SetiSeq(s);
            scenario.SetiBallNumber(cBall->m_iBallNumber);
            scenario.AddWon(id);
            m_vec_iAllWPID.push_back(id);
            m_ary_bScenarioWon[At(s)] = true;
            for (size_t cell = 0; cell < kCells; ++cell)
                if (p.ary_bPosition[cell]) state[cell] = CellState::HitPattern;
            EraseFirst(m_vec_iClonePPID, id);
            newWins.push_back(id);
            if (IsHitNormalBallJackpot(s, id)) PBDebug::Log("Normal Ball Jackjot! Prize:" + std::to_string(p.iPrize));
            // The first blackout fixes the type for the round: won on ball 29 it is Jackpot, on
            // ball 30 Normal.
            if (id == BlackoutID() && !m_bIsBingo) {
                m_bIsBingo = true;
                m_enumBingoType = s < kDealtBalls ? BingoType::Jackpot : BingoType::Normal;
            }
            // Earlier balls keep their flag so they can still be shown as they were. If a squeeze
            // began at ball 20 and its pattern is won at ball 25, flags 20 to 24 stay true and
            // those from 25 on are cleared.
            if (IsSqueezePattern(id)) std::fill(m_ary_bIsSqueeze.begin() + s, m_ary_bIsSqueeze.end(), false);
            continue;
        }
        // The pattern's cells that are not marked yet. For pattern 0x4924 and marks 0x4920 this
        // leaves 0x0004, a single bit, so the pattern is one away at cell 12.
        const int32_t missing = p.iCode & ~m_iCode;
        if (!Contains(m_vec_iClonePPID, id) || std::popcount(static_cast<uint32_t>(missing)) != 1) continue;
        const int32_t k = ConvertValueToIdx(missing);
        scenario.SetiSeq(s);
        scenario.SetiBallNumber(cBall->m_iBallNumber);
        scenario.AddPossible(id, k);
        // Another pattern may become one away at a cell that is already squeezing. Without this
        // test the plain state would overwrite the squeeze carried over from the previous ball.
        const bool stillSqueezed = m_ary_bIsSqueeze[At(s)] && s > 0 && prev[At(k)] == CellState::HitSqueezePossible;
        state[At(k)] = stillSqueezed ? CellState::HitSqueezePossible : CellState::HitPossible;
        m_vec_iAllPPID.push_back(id);
        m_vec_iAllPPPos.push_back(k);
        EraseFirst(m_vec_iClonePPID, id);
        if (IsSqueezePattern(id)) {
            PBDebug::Log("Card ID:" + std::to_string(m_iID) + " \t Ball idx:" + std::to_string(s) +
                         " \t PatternID:" + std::to_string(id) + " squeeze");
            std::fill(m_ary_bIsSqueeze.begin() + s, m_ary_bIsSqueeze.end(), true);
            state[At(k)] = CellState::HitSqueezePossible;
        }
    }

    scenario.Settlement(*m_vec_cPattern);

    // Done after the loop above because that loop walks m_vec_iCloneWPID, and erasing from it
    // there would invalidate the iteration. The two possible lists are parallel, so the same
    // position is removed from both.
    for (int32_t id : newWins) {
        EraseFirst(m_vec_iCloneWPID, id);
        const auto it = std::find(m_vec_iAllPPID.begin(), m_vec_iAllPPID.end(), id);
        if (it == m_vec_iAllPPID.end()) continue;
        const auto at = it - m_vec_iAllPPID.begin();
        m_vec_iAllPPID.erase(it);
        m_vec_iAllPPPos.erase(m_vec_iAllPPPos.begin() + at);
    }

    // Covers all patterns still one away, not just those found by this ball. Prizes add up per
    // cell: two patterns of 3 and 10 waiting for the same cell give 13. A second scan of the same
    // index without a reset would add them again.
    if (!m_vec_iAllPPID.empty()) {
        PBUtil::SeparateIndependentPattern(m_vec_iAllPPID, m_vec_iAllPPPos, *m_vec_cPattern);
        for (size_t i = 0; i < m_vec_iAllPPID.size(); ++i)
            m_ary2_iEachBallCellPossible[At(s)][At(m_vec_iAllPPPos[i])] += PatternOf(m_vec_iAllPPID[i]).iPrize;
    }

    if (!newWins.empty()) {
        PBUtil::SeparateIndependentPattern(newWins, *m_vec_cPattern);
        std::reverse(newWins.begin(), newWins.end());
        m_vec_iCheckCoverWPID.insert(m_vec_iCheckCoverWPID.end(), newWins.begin(), newWins.end());
    }

    // A new win pays what it adds on top of the smaller won patterns it covers; each covered
    // pattern is taken off once. The weight orders the cards' wins of this ball for the views.
    int32_t weight = 0;
    std::vector<int32_t>& pays = newPays_;
    pays.assign(newWins.size(), 0);
    for (size_t i = 0; i < newWins.size(); ++i) {
        const PBPattern& p = PatternOf(newWins[i]);
        pays[i] = p.iPrize + (IsHitNormalBallJackpot(s, newWins[i]) ? DealtBlackoutPayBonus() : 0);
        // Runs backwards so an erase does not shift entries still to be visited. Say a won pattern
        // of 3 lies within a new one of 10, with no bonus: the new one meets itself first and
        // weight becomes 10, then its pay drops to 7 and weight ends at 17. The weight is
        // therefore not the sum of the pays.
        for (size_t j = m_vec_iCheckCoverWPID.size(); j-- > 0;) {
            const PBPattern& w = PatternOf(m_vec_iCheckCoverWPID[j]);
            if (StrictlyWithin(w.iCode, p.iCode)) {
                pays[i] -= w.iPrize;
                weight += pays[i];
                m_vec_iCheckCoverWPID.erase(m_vec_iCheckCoverWPID.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                weight += w.iPrize;
            }
        }
    }
    m_ary_iEachBallIncreaseWon[At(s)] = weight;

    // This list grows over the whole round, so the total below is what the card has won up to this
    // ball, while the pays above belong to this ball alone.
    PBUtil::SeparateIndependentPattern(m_vec_iAllWPID, *m_vec_cPattern);
    std::reverse(m_vec_iAllWPID.begin(), m_vec_iAllWPID.end());
    int32_t cardWon = 0;
    for (int32_t id : m_vec_iAllWPID)
        cardWon += PatternOf(id).iPrize + (IsHitNormalBallJackpot(s, id) ? DealtBlackoutCardWonBonus() : 0);
    m_ary_iEachBallCardWon[At(s)] = cardWon;

    if (newWins.empty()) m_ary_bScenarioWon[At(s)] = false;
    // Ids and pays stay parallel: entry i of one belongs to entry i of the other. They are copied
    // because the working lists are reused by the next scan.
    m_ary2_iCandidateWPID[At(s)] = newWins;
    m_ary2_iCandidatePay[At(s)] = pays;
}

void PBCard::CheckAllPattern() {
    CalculateCode();
    // CalculateTotalPossible only adds to its total and relies on this zero.
    m_iTotalWon = m_iTotalPossible = 0;
    for (const auto& p : *m_vec_cPattern) {
        if (m_iMatchCount + 1 < p.iCount) continue;
        if ((p.iCode & m_iCode) == p.iCode) {
            m_vec_iWonPatternID.push_back(p.ID);
            continue;
        }
        const int32_t missing = p.iCode & ~m_iCode;
        if (std::popcount(static_cast<uint32_t>(missing)) != 1) continue;
        const int32_t k = ConvertValueToIdx(missing);
        m_vec_iPossiblePatternID.push_back(p.ID);
        m_vec_iPossiblePatternPos.push_back(k);
        OnPossiblePattern(p.ID, k);
    }
    // The price comes last, since it reads the won list and the possible total that the two calls
    // before it settle.
    CalculateTotalWon();
    CalculateTotalPossible();
    CalculateExtraBallCredit();
}

void PBCard::CalculateTotalWon() {
    PBUtil::SeparateIndependentPattern(m_vec_iWonPatternID, *m_vec_cPattern);
    m_iTotalWon = 0;
    for (int32_t id : m_vec_iWonPatternID) m_iTotalWon += PatternOf(id).iPrize;
}

void PBCard::CalculateTotalPossible() {
    if (!m_vec_iPossiblePatternID.empty()) {
        PBUtil::SeparateIndependentPattern(m_vec_iPossiblePatternID, m_vec_iPossiblePatternPos, *m_vec_cPattern);
        for (size_t i = 0; i < m_vec_iPossiblePatternID.size(); ++i) {
            const int32_t prize = PatternOf(m_vec_iPossiblePatternID[i]).iPrize;
            m_iTotalPossible += prize;
            m_ary_iEachCellPossible[At(m_vec_iPossiblePatternPos[i])] += prize;
        }
    }
    FindCandidate();
}

void PBCard::FindCandidate() {
    m_iCandidateNumber = m_iCandidatePossible = 0;
    // The weights go on a copy, so m_ary_iEachCellPossible keeps the plain prize sums.
    std::array<int32_t, 15> weighted = m_ary_iEachCellPossible;
    WeighCandidateCells(weighted);
    // The last of equal cells wins, so with nothing possible the candidate is cell 14.
    int32_t best = 0;
    for (size_t cell = 0; cell < kCells; ++cell) {
        // Since best starts at 0, a cell weighted below zero is not chosen. If all were negative,
        // number and value would both stay 0.
        if (weighted[cell] < best) continue;
        best = weighted[cell];
        m_iCandidatePossible = weighted[cell];
        m_iCandidateNumber = m_ary_iCardNumber[cell];
    }
}

void PBCard::CalculateExtraBallCredit() {
    // The index limit also keeps the divisor below at 1 or more. On this early return the price
    // stays as the last reset left it.
    if (m_iTotalPossible < 1 || m_iCurrentExtraBallIdx >= kDealtBalls) return;
    int32_t covered = 0;
    // Only the first won pattern contained in a possible one is deducted, because completing the
    // larger pattern would replace that prize.
    for (int32_t won : m_vec_iWonPatternID) {
        const int32_t code = PatternOf(won).iCode;
        const bool within = std::any_of(m_vec_iPossiblePatternID.begin(), m_vec_iPossiblePatternID.end(),
                                        [&](int32_t id) { return (code & PatternOf(id).iCode) == code; });
        if (within) {
            covered = PatternOf(won).iPrize;
            break;
        }
    }
    // Integer division rounds down before 1 is added: a possible total of 100 with 10 covered at
    // index 0 gives 90 / 30 + 1 = 4.
    m_iNextExtraBallCredit = (m_iTotalPossible - covered) / (kDealtBalls - m_iCurrentExtraBallIdx) + 1;
}

// The patterns listed come from the last CheckAllPattern, not from the per-ball scans.
std::string PBCard::ToString() const {
    std::string text = "------------------- Card Log Info -------------------\n";
    text += "ID:" + std::to_string(m_iID) + "\nTotal Won:" + std::to_string(m_iTotalWon) +
            "\nTotal Possible:" + std::to_string(m_iTotalPossible) + "\nMatch Count:" + std::to_string(m_iMatchCount) +
            "\nFill Ball Count:" + std::to_string(m_iFillBallCheckCount) + "\n";
    text += "Decimal: " + std::to_string(m_iCode) + "\nMatch Pattern";
    for (int32_t id : m_vec_iWonPatternID)
        text += "\n\t " + PatternOf(id).sName + " \t Won:" + std::to_string(PatternOf(id).iPrize);
    text += "\nPossible Pattern";
    for (int32_t id : m_vec_iPossiblePatternID)
        text += "\n\t " + PatternOf(id).sName + " \t Possible:" + std::to_string(PatternOf(id).iPrize);
    text += "\n";
    for (size_t cell = 0; cell < kCells; ++cell)
        text +=
            "Cell[" + std::to_string(cell) + "] Possible value:" + std::to_string(m_ary_iEachCellPossible[cell]) + "\n";
    return text + "-----------------------------------------------------\n";
}

}  // namespace RIZori
