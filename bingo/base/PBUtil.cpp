/*
 * Provides stateless helpers for pattern scoring, ball columns and denominations. Both public
 * reduction forms end in Separate, which edits the caller's lists in place and compares patterns
 * by code. Lookups give 0 for an unknown id, so such an id adds no prize.
 */
#include "bingo/base/PBUtil.h"

#include <algorithm>

namespace RIZori {

int32_t PBUtil::CodeOf(const std::vector<PBPattern>& patterns, int32_t id) {
    const PBPattern* p = FindPattern(patterns, id);
    return p ? p->iCode : 0;
}

int32_t PBUtil::PrizeOf(const std::vector<PBPattern>& patterns, int32_t id) {
    const PBPattern* p = FindPattern(patterns, id);
    return p ? p->iPrize : 0;
}

void PBUtil::SeparateIndependentPattern(std::vector<int32_t>& vec_iPatternID, const std::vector<PBPattern>& patterns) {
    if (vec_iPatternID.size() < 2) return;
    Separate(vec_iPatternID, nullptr, patterns);
}

void PBUtil::SeparateIndependentPattern(std::vector<int32_t>& vec_iPatternID, std::vector<int32_t>& vec_iPossiblePos,
                                        const std::vector<PBPattern>& patterns) {
    // The positions run beside the ids; a shorter list is padded so the two stay in step.
    if (vec_iPossiblePos.size() < vec_iPatternID.size()) vec_iPossiblePos.resize(vec_iPatternID.size(), -1);
    // Extra positions are cut, since reversing lists of unequal length would pair ids with the
    // wrong cells.
    vec_iPossiblePos.resize(vec_iPatternID.size());
    Separate(vec_iPatternID, &vec_iPossiblePos, patterns);
}

// Tests each entry against those after it by their bits: 6 & 7 is 6, so code 6 lies within code 7
// and is removed. Because of the reversal, a pattern is dropped only if one containing it was
// added later. Entries with equal codes are both kept.
void PBUtil::Separate(std::vector<int32_t>& ids, std::vector<int32_t>* positions,
                      const std::vector<PBPattern>& patterns) {
    std::reverse(ids.begin(), ids.end());
    if (positions) std::reverse(positions->begin(), positions->end());
    if (ids.empty()) return;
    size_t outer = 0, inner = 0;
    do {
        const int32_t ref = CodeOf(patterns, ids[outer]);
        const int32_t cand = CodeOf(patterns, ids[inner]);
        // Also true when inner equals outer, which is how each pass steps over its own entry.
        if (ref == cand) {
            ++inner;
        } else if ((cand & ref) == cand) {
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(inner));
            if (positions) positions->erase(positions->begin() + static_cast<std::ptrdiff_t>(inner));
            if (inner >= ids.size()) inner = ++outer;
        } else if (inner + 1 < ids.size()) {
            ++inner;
        } else {
            inner = ++outer;
        }
        // An equal code at the last entry moves inner past the end; the next outer takes over.
        if (inner >= ids.size()) inner = ++outer;
    } while (outer + 1 < ids.size());
}

void PBUtil::ClassifyBallNumber(int32_t iBallNumber, int32_t iType, int32_t iSeq, PBBall& cBall, int32_t columnSize) {
    int32_t column = 0;
    // Keeps number 0 in column 0, where the steps below would give -1, and prevents a division by
    // zero. With 12 per column, 12 is an exact multiple and steps back to column 0, 13 gives 1 and
    // 60 gives 4.
    if (columnSize > 0 && (iBallNumber < -(columnSize - 1) || iBallNumber > columnSize - 1)) {
        column = iBallNumber / columnSize;
        if (iBallNumber % columnSize == 0) --column;
    }
    cBall.SetBallNumber(iBallNumber);
    cBall.SetColumnID(column);
    cBall.SetType(iType);
    cBall.SetSeq(iSeq);
}

int32_t PBUtil::ConvertDenomToDenomIdx(float fDenom) {
    if (fDenom <= 0) return -1;
    // Truncated toward zero; values beyond int range are no denomination.
    if (fDenom >= 2147483648.0f) return -1;
    // The fraction is dropped, so 25.9 gives index 1 but 24.9 gives -1.
    switch (static_cast<int32_t>(fDenom)) {
        case 10: return 0;
        case 25: return 1;
        case 50: return 2;
        case 100: return 3;
        case 200: return 4;
        case 500: return 5;
        case 1000: return 6;
        default: return -1;
    }
}

}  // namespace RIZori
