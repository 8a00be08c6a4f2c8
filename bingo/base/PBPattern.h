#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace RIZori {

// A cell of a pattern by its column and row.
struct TPatternPosition {
    TPatternPosition(int32_t col, int32_t row) : iCol(col), iRow(row) {}
    int32_t iCol;
    int32_t iRow;
};

// One pattern of a title's table as the client model scores it: the cells it needs (cell =
// column x 3 + row), their 15-bit code (cell 0 in bit 14) and its prize in bets.
class PBPattern {
public:
    PBPattern() { Init(); }
    // A pattern from its 15-character shape in cell order ('1' a cell of the pattern); a shape of
    // another length has no cells and the code -1.
    PBPattern(int32_t id, std::string name, int32_t prize, const std::string& shape);

    void Init();
    // Takes the cells from a 15-character shape ('1' a cell of the pattern) and returns the code;
    // a shape of another length leaves no cells and the code -1.
    int32_t ParsePatternCode(const std::string& r_sPosition);
    int32_t CalculateCode();
    // The cells the pattern needs.
    int32_t GetPatternCount() const;
    std::string ToString() const;

    int32_t ID = -1;
    std::string sName = "None";
    int32_t iPrize = 0;
    int32_t iCount = 0;
    int32_t iCode = 0;
    std::array<bool, 15> ary_bPosition{};
    // The table's cover records, which no scoring reads: one entry a pattern of the table (all
    // -1), the patterns the whole card covers (the blackout's only), and an empty group list.
    std::vector<int32_t> iCoverPattern;
    std::vector<int32_t> vec_iCoverPattern;
    std::vector<int32_t> vec_iGroup;
    // The cells again, as column and row.
    std::vector<TPatternPosition> vec_tPosition;
    // The debug text ToString last gave.
    mutable std::string m_sbLog;

    // The cells' positions from the mask.
    void SetPositions();
};

// A title's pattern list: the pattern with that id, or null outside the list.
const PBPattern* FindPattern(const std::vector<PBPattern>& patterns, int32_t id);

// A title's pattern list read from its math's pay rows (iID, sName, iPrize, sPosition), so the
// client scores the patterns the server pays; the whole card, blackoutId, is named "Blackout".
template <class Rows>
std::vector<PBPattern> PatternsOfPayRows(const Rows& rows, int32_t blackoutId) {
    std::vector<PBPattern> list;
    for (const auto& p : rows)
        list.emplace_back(p.iID, p.iID == blackoutId ? std::string("Blackout") : std::string(p.sName), p.iPrize,
                          p.sPosition);
    return list;
}

}  // namespace RIZori
