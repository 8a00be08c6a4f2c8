#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace BingoMath {

// One pay-table row. The mask has cell i in bit 14 - i.
struct PBPattern {
    int32_t iID = 0;
    std::string sName;
    int32_t iPrize = 0;
    int32_t iPayType = 0;
    bool bFlag = true;
    std::string sPosition;
    int32_t iPatternCode = 0;

    // Every row's mask from its position text, first character the highest bit.
    static void CalculatePatternCode(std::vector<PBPattern>& table);
};

}  // namespace BingoMath
