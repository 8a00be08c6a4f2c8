#pragma once

#include "bingo/base/PBPattern.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace RIZori {

// The states a card cell shows after a ball.
enum class CellState : int32_t { None = 0, HitNumber = 1, HitPattern = 2, HitPossible = 3, HitSqueezePossible = 4 };

// What one ball did to one card: the patterns it completed and those it brought to one away.
class PBScenario {
public:
    PBScenario() { Init(); }

    void Init();
    // Room for `patterns` won and possible patterns, so a scan of the ball adds without allocating.
    void Reserve(size_t patterns);
    // Adds the prizes of the independent won and possible patterns to the totals.
    void Settlement(const std::vector<PBPattern>& patterns);
    std::string ToString() const;

    int32_t iSeq() const { return m_iSeq; }
    void SetiSeq(int32_t v) {
        if (v >= 0) m_iSeq = v;
    }
    int32_t iBallNumber() const { return m_iBallNumber; }
    void SetiBallNumber(int32_t v) {
        if (v > 0) m_iBallNumber = v;
    }
    int32_t iWon() const { return m_iWon; }
    int32_t iPossible() const { return m_iPossible; }
    const std::vector<int32_t>& vec_iWonPatternInfo() const { return m_vec_iWonPatternID; }
    const std::vector<int32_t>& vec_iPossiblePatternInfo() const { return m_vec_iPossiblePatternID; }
    const std::vector<int32_t>& vec_iPossiblePos() const { return m_vec_iPossiblePos; }
    const std::array<int32_t, 15>& ary_iEachCellPossible() const { return m_ary_iEachCellPossible; }
    // The card's own mark array, not a copy.
    const std::array<bool, 15>* ary_bMatchNumber() const { return m_ary_bMatchNumber; }
    void Setary_bMatchNumber(const std::array<bool, 15>* marks) { m_ary_bMatchNumber = marks; }

    void AddWon(int32_t id) { m_vec_iWonPatternID.push_back(id); }
    void AddPossible(int32_t id, int32_t pos) {
        m_vec_iPossiblePatternID.push_back(id);
        m_vec_iPossiblePos.push_back(pos);
    }

private:
    int32_t m_iSeq = -1;
    int32_t m_iBallNumber = 0;
    int32_t m_iWon = 0;
    int32_t m_iPossible = 0;
    std::vector<int32_t> m_vec_iWonPatternID;
    std::vector<int32_t> m_vec_iPossiblePatternID;
    std::vector<int32_t> m_vec_iPossiblePos;
    const std::array<bool, 15>* m_ary_bMatchNumber = nullptr;
    std::array<int32_t, 15> m_ary_iEachCellPossible{};
};

}  // namespace RIZori
