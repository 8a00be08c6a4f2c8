/*
 * Turns position texts into bit masks.
 */
#include "bingo/common/math/PBPattern.h"

namespace BingoMath {

void PBPattern::CalculatePatternCode(std::vector<PBPattern>& table) {
    for (PBPattern& row : table) {
        int32_t code = 0;
        // Any character but '1' counts as 0: "101" goes 1, 2, 5.
        for (char c : row.sPosition) code = code * 2 + (c == '1' ? 1 : 0);
        row.iPatternCode = code;
    }
}

}  // namespace BingoMath
