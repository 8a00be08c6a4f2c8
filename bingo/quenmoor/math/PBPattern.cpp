/*
 * Turns each pattern's mask text into its integer code, first character highest, so 011 becomes 3.
 */
#include "bingo/quenmoor/math/PBPattern.h"

namespace MathDLL_QLV003 {

void PBPattern::CalculatePatternCode(std::vector<PBPattern>& table) {
    for (PBPattern& row : table) {
        int32_t code = 0;
        for (char c : row.sPosition) code = code * 2 + (c == '1' ? 1 : 0);
        row.iPatternCode = code;
    }
}

}  // namespace MathDLL_QLV003
