/*
 * Pairs a fixed table of 21 shapes with the caller's prizes by position, then passes the filled
 * list through PBPattern::CalculatePatternCode before returning it.
 */
#include "bingo/common/math/PatternID21.h"

namespace BingoMath {

std::vector<PBPattern> TwentyOnePatterns(const std::array<int32_t, 21>& prizes) {
    // Name and cell mask (cell 0 first).
    static constexpr struct {
        const char* name;
        // Each group of three characters is one column, top row first: "100100100100100" sets
        // cells 0, 3, 6, 9 and 12, the top row across all five columns.
        const char* mask;
    } rows[] = {
        {"BottomOneLine", "001001001001001"}, {"CenterOneLine", "010010010010010"},
        {"TopOneLine", "100100100100100"},    {"Pillar1", "000111000111000"},
        {"Pillar2", "111000000000111"},       {"Cross", "010010111010010"},
        {"TwoTank1", "010111000111010"},      {"TwoTank2", "111010000010111"},
        {"MiniO", "000111101111000"},         {"Flight1", "010111001111010"},
        {"Flight2", "010111100111010"},       {"River", "111000111000111"},
        {"Door", "111100100100111"},          {"AntiDoor", "111001001001111"},
        {"RailTwoLine", "101101101101101"},   {"BottomTwoLine", "011011011011011"},
        {"TopTwoLine", "110110110110110"},    {"BigCross", "010111111111010"},
        {"DoubleH", "111010111010111"},       {"SuperSquare", "111101101101111"},
        {"BingoBingo", "111111111111111"},
    };
    std::vector<PBPattern> patterns;
    // The id is at once the table row, the pattern's ID and the prize index, so reordering the
    // rows would give shapes other IDs and prizes.
    for (int32_t id = 0; id < 21; ++id)
        patterns.push_back(PBPattern{id, rows[id].name, prizes[static_cast<size_t>(id)], 0, true, rows[id].mask, 0});
    PBPattern::CalculatePatternCode(patterns);
    return patterns;
}

}  // namespace BingoMath
