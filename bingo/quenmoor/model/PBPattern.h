#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace BingoMath {
struct PayTable;
}
namespace MathDLL_QLV003 {
using PayTable = BingoMath::PayTable;
}

namespace RIZori::Quenmoor {

// One cell of a pattern as (column, row).
struct TPatternPosition {
    int32_t iCol = 0;
    int32_t iRow = 0;
    TPatternPosition() = default;
    TPatternPosition(int32_t col, int32_t row) : iCol(col), iRow(row) {}
};

// One pattern of the model's table: the cells it needs (cell = column x 3 + row), their 15-bit
// code (cell 0 in bit 14) and its prize in bets.
class PBPattern {
public:
    PBPattern() { Init(); }

    // The Quenmoor table, built once from the math's pay table so that both score alike.
    static const std::vector<PBPattern>& patterns();
    // A table for any title whose pay table has the same form (pattern 15 named "Blackout").
    static std::vector<PBPattern> BuildTable(const MathDLL_QLV003::PayTable& table);
    static const PBPattern* GetPatternByID(int32_t iPatternID);

    void Init();
    int32_t CalculateCode();
    std::string ToString() const;

    int32_t ID = -1;
    std::string sName = "None";
    int32_t iPrize = 0;
    int32_t iCount = 0;
    int32_t iCode = 0;
    std::array<bool, 15> ary_bPosition{};
    std::array<int32_t, 16> iCoverPattern{};
    std::vector<int32_t> vec_iCoverPattern;
    std::vector<int32_t> vec_iGroup;
    std::vector<TPatternPosition> vec_tPosition;
};

}  // namespace RIZori::Quenmoor
