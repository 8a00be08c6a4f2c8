/*
 * Collects the bonus games of a play as they arrive and replays them when the play ends.
 * SetBonusData stores a card's wins, balls and numbers under its card id and notes that id in the
 * next order slot. GameEndSetBonusGameData later adds up the card totals and walks the slots in
 * order, handing numbers and balls to the card's BonusResultSet. InitAllResults has to run between
 * plays, because slots, totals and done flags carry over until it does.
 */
#include "bingo/birrolet/model/BonusManager.h"

#include "bingo/base/PBDebug.h"

#include <algorithm>
#include <numeric>

namespace RIZori::Birrolet {

namespace {
// Copies as many values as the shorter side holds. Surplus input is dropped, and with short input
// the rest of the array keeps its earlier values.
template <class Array>
void CopyUpTo(const std::vector<int32_t>& from, Array& to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}
}  // namespace

void BonusManager::TBonusGame::Clear() {
    bHasBonusGame = bIsSetBonusGameDataDone = false;
    iTotalBonusGameWon = 0;
    ary_iBonusGameWon.fill(0);
    ary_iBonusGameBall.fill(0);
}

// Adds the round wins to the total already held and drops the fraction on dividing by 100: wins of
// 500 and 250 on a total of 0 give 750 / 100 = 7. It relies on Clear having set the total to 0
// first. The sum is taken in 64 bits so that adding the rounds cannot overflow.
void BonusManager::TBonusGame::CalculateTotalBonusGameWon() {
    const int64_t sum = std::accumulate(ary_iBonusGameWon.begin(), ary_iBonusGameWon.end(), int64_t{iTotalBonusGameWon});
    iTotalBonusGameWon = static_cast<int32_t>(sum / 100);
}

BonusManager::BonusManager(const std::vector<RIZori::PBPattern>& r_vec_cPatterns)
    : m_clsBonusGameData(std::make_unique<BonusGameData>()) {
    for (int32_t id = 0; id < kCards; ++id) m_ary_clsBonusResultSet.push_back(std::make_unique<BonusResultSet>(id, r_vec_cPatterns));
    for (auto& game : m_sttBonusGame) game.Init();
}

void BonusManager::InitAllResults() {
    for (auto& set : m_ary_clsBonusResultSet) set->InitAllResults();
    for (auto& game : m_sttBonusGame) game.Clear();
    // -1 marks an unused slot, which GameEndSetBonusGameData skips.
    m_ary_iBonusGameSeq.fill(-1);
    m_iBonusGameSeqIndex = 0;
    m_vec_iBonusCardIDSequences.clear();
    m_iTotalBonusGameWon = 0;
}

void BonusManager::SetBonusData(const std::vector<int32_t>& r_ary_iBonusGameWon, const std::vector<int32_t>& r_ary_iBonusGameBall,
                                int32_t r_iCardID, const std::vector<int32_t>& r_ary_iCardNumber) {
    // A refused call changes nothing, so neither a bad card id nor one game too many can index
    // past the arrays.
    if (IsOverCardIDRange(r_iCardID) || m_iBonusGameSeqIndex >= kCards) {
        PBDebug::LogError("SetBonusData refused: card " + std::to_string(r_iCardID) + " at slot " + std::to_string(m_iBonusGameSeqIndex));
        return;
    }
    TBonusGame& game = m_sttBonusGame[static_cast<size_t>(r_iCardID)];
    game.bHasBonusGame = true;
    CopyUpTo(r_ary_iBonusGameBall, game.ary_iBonusGameBall);
    CopyUpTo(r_ary_iBonusGameWon, game.ary_iBonusGameWon);
    CopyUpTo(r_ary_iCardNumber, game.ary_iCardNumber);
    // The slot keeps the order in which the games came, while the data itself lies under the card
    // id. If card 2 comes first and card 0 second, the slots read 2, 0 and the replay follows that
    // order.
    m_ary_iBonusGameSeq[static_cast<size_t>(m_iBonusGameSeqIndex)] = r_iCardID;
    PBDebug::LogError("BonusGameSeqIndex " + std::to_string(m_iBonusGameSeqIndex) + " r_iCardID" + std::to_string(r_iCardID));
    game.CalculateTotalBonusGameWon();
    ++m_iBonusGameSeqIndex;
}

// Totals the cards' wins and replays each game not replayed yet. The done flag makes a second
// call, or a card id held in two slots, harmless to the result sets, which would otherwise add the
// same rounds to their totals again.
void BonusManager::GameEndSetBonusGameData() {
    int64_t sum = 0;
    for (const auto& game : m_sttBonusGame) sum += game.iTotalBonusGameWon;
    m_iTotalBonusGameWon = static_cast<int32_t>(sum);
    PBDebug::LogErrorF("TotalBaonusGameWOn {}", m_iTotalBonusGameWon);
    for (int32_t id : m_ary_iBonusGameSeq) {
        if (id < 0) continue;
        TBonusGame& game = m_sttBonusGame[static_cast<size_t>(id)];
        if (game.bIsSetBonusGameDataDone) continue;
        // The numbers must go in before the balls, since the replay checks every ball against the
        // numbers on the round cards.
        SetBonusCardNumbers(id, std::vector<int32_t>(game.ary_iCardNumber.begin(), game.ary_iCardNumber.end()));
        SetAllBonusRoundBallNumbers(id, std::vector<int32_t>(game.ary_iBonusGameBall.begin(), game.ary_iBonusGameBall.end()));
        game.bIsSetBonusGameDataDone = true;
    }
}

bool BonusManager::bHasBonusGame() const {
    return std::any_of(m_sttBonusGame.begin(), m_sttBonusGame.end(), [](const TBonusGame& g) { return g.bHasBonusGame; });
}

// The value is the one already divided by 100; an id out of range gives 0, the same as a card
// without a win.
int32_t BonusManager::CalculateBonusGameWonCardID(int32_t r_iCardID) const {
    return IsOverCardIDRange(r_iCardID) ? 0 : m_sttBonusGame[static_cast<size_t>(r_iCardID)].iTotalBonusGameWon;
}

// The manager keeps ownership. InitAllResults resets the sets in place, so the pointer holds as
// long as the manager does, but what it shows changes.
const IBonusResultSet* BonusManager::GetBonusResultSetByCardID(int32_t r_iCardID) const {
    if (IsOverCardIDRange(r_iCardID)) {
        PBDebug::LogError("Card ID illegal");
        return nullptr;
    }
    return m_ary_clsBonusResultSet[static_cast<size_t>(r_iCardID)].get();
}

// Besides filling the round cards, this appends the id to the bonus card sequence, so each
// accepted call adds an entry, even for a card already listed.
void BonusManager::SetBonusCardNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_CardNumbers) {
    if (IsOverCardIDRange(r_iCardID) || IsIllegalCardNumberCount(static_cast<int32_t>(r_ary_CardNumbers.size()))) return;
    m_ary_clsBonusResultSet[static_cast<size_t>(r_iCardID)]->SetBonusCardNumbers(r_ary_CardNumbers);
    m_vec_iBonusCardIDSequences.push_back(r_iCardID);
}

// Cuts the flat list into one run of 35 balls per round: round 2 takes offsets 70 to 104. The
// count check up front keeps every run inside the list.
void BonusManager::SetAllBonusRoundBallNumbers(int32_t r_iCardID, const std::vector<int32_t>& r_ary_iBallNumbers) {
    if (IsOverCardIDRange(r_iCardID) || NotEqualBonusBallCount(static_cast<int32_t>(r_ary_iBallNumbers.size()))) return;
    BonusResultSet& set = *m_ary_clsBonusResultSet[static_cast<size_t>(r_iCardID)];
    constexpr auto perRound = static_cast<std::ptrdiff_t>(IBonusResultSet::kBallsPerRound);
    for (int32_t round = 0; round < kRounds; ++round) {
        const auto first = r_ary_iBallNumbers.begin() + perRound * round;
        set.SetBonusRoundNumbers(round, std::vector<int32_t>(first, first + perRound));
    }
}

}  // namespace RIZori::Birrolet
