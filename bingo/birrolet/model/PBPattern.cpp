/*
 * Holds the Birrolet pay table and looks patterns up in it by id. The table is built on the first
 * call and lives until the program ends, so references and pointers into it stay valid and callers
 * never own them. Building it inside the function also lets other files' static objects use it
 * during start-up, whatever order they are initialised in.
 */
#include "bingo/birrolet/model/PBPattern.h"

namespace RIZori::Birrolet {

// In "001001001001001" the marks fall on cells 2, 5, 8, 11 and 14, which is row 2 of every column:
// the bottom line.
const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    // Shapes in cell order (cell = column x 3 + row, row 0 at the top).
    static const std::vector<RIZori::PBPattern> table{
        {0, "BottomOneLine", 2, "001001001001001"},  {1, "CenterOneLine", 2, "010010010010010"},
        {2, "TopOneLine", 2, "100100100100100"},     {3, "Pillar1", 5, "000111000111000"},
        {4, "Pillar2", 5, "111000000000111"},        {5, "Cross", 15, "010010111010010"},
        {6, "TwoTank1", 25, "010111000111010"},      {7, "TwoTank2", 25, "111010000010111"},
        {8, "MiniO", 25, "000111101111000"},         {9, "Flight1", 50, "010111001111010"},
        {10, "Flight2", 50, "010111100111010"},      {11, "River", 50, "111000111000111"},
        {12, "Door", 50, "111100100100111"},         {13, "AntiDoor", 50, "111001001001111"},
        {14, "RailTwoLine", 100, "101101101101101"}, {15, "BottomTwoLine", 100, "011011011011011"},
        {16, "TopTwoLine", 100, "110110110110110"},  {17, "BigCross", 200, "010111111111010"},
        {18, "DoubleH", 200, "111010111010111"},     {19, "SuperSquare", 500, "111101101101111"},
        {20, "Blackout", 1500, "111111111111111"},
    };
    return table;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Birrolet
