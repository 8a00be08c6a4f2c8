#pragma once

#include "bingo/base/PBBall.h"
#include "bingo/base/PBPattern.h"

#include <cstdint>
#include <vector>

namespace RIZori {

// The client model's static helpers, shared by every pattern-bingo title; each reads the pattern
// list it is given.
class PBUtil {
public:
    // Reduces the ids to their independent patterns: the list is reversed, then each entry
    // removes every later entry whose code lies strictly within its own. Lists of fewer than two
    // entries are left as they are.
    static void SeparateIndependentPattern(std::vector<int32_t>& vec_iPatternID,
                                           const std::vector<PBPattern>& patterns);
    // The same with a parallel list of positions; this form always reverses.
    static void SeparateIndependentPattern(std::vector<int32_t>& vec_iPatternID, std::vector<int32_t>& vec_iPossiblePos,
                                           const std::vector<PBPattern>& patterns);

    // Column (number - 1) / 12 for 1 to 60 (0 for -11 to 11); a value out of range leaves its
    // field as it was.
    // Column (n - 1) / columnSize for a number n above 0.
    static void ClassifyBallNumber(int32_t iBallNumber, int32_t iType, int32_t iSeq, PBBall& cBall,
                                   int32_t columnSize = 12);
    static int32_t ConvertDenomToDenomIdx(float fDenom);
    // Whether the id names a card of a title's set of `cardSet` cards (its model's CardSet).
    static bool CheckCardRange(int32_t iCardID, int32_t cardSet) { return iCardID >= 0 && iCardID < cardSet; }

    // The code of a pattern id in the list; 0 for an id the list does not have.
    static int32_t CodeOf(const std::vector<PBPattern>& patterns, int32_t id);
    static int32_t PrizeOf(const std::vector<PBPattern>& patterns, int32_t id);

private:
    static void Separate(std::vector<int32_t>& ids, std::vector<int32_t>* positions,
                         const std::vector<PBPattern>& patterns);
};

}  // namespace RIZori
