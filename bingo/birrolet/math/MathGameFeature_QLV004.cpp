#include "bingo/birrolet/math/MathGameFeature_QLV004.h"

#include <string>

namespace MathDLL_QLV004 {

namespace {
BingoMath::PayTable BuildTable() {
    BingoMath::PayTable table;
    // Name, pay per bet unit and cell mask (cell 0 first); the codes are read from the masks.
    const struct {
        const char* name;
        int32_t prize;
        const char* mask;
    } rows[] = {
        {"BottomOneLine", 2, "001001001001001"}, {"CenterOneLine", 2, "010010010010010"},
        {"TopOneLine", 2, "100100100100100"},    {"Pillar1", 5, "000111000111000"},
        {"Pillar2", 5, "111000000000111"},       {"Cross", 15, "010010111010010"},
        {"TwoTank1", 25, "010111000111010"},     {"TwoTank2", 25, "111010000010111"},
        {"MiniO", 25, "000111101111000"},        {"Flight1", 50, "010111001111010"},
        {"Flight2", 50, "010111100111010"},      {"River", 50, "111000111000111"},
        {"Door", 50, "111100100100111"},         {"AntiDoor", 50, "111001001001111"},
        {"RailTwoLine", 100, "101101101101101"}, {"BottomTwoLine", 100, "011011011011011"},
        {"TopTwoLine", 100, "110110110110110"},  {"BigCross", 200, "010111111111010"},
        {"DoubleH", 200, "111010111010111"},     {"SuperSquare", 500, "111101101101111"},
        {"BingoBingo", 1500, "111111111111111"},
    };
    int32_t id = 0;
    for (const auto& row : rows)
        table.patterns.push_back(BingoMath::PBPattern{id++, row.name, row.prize, 0, true, row.mask, 0});
    BingoMath::PBPattern::CalculatePatternCode(table.patterns);
    table.triggerBonusPatterns = {static_cast<int32_t>(PatternID::SuperSquare),
                                  static_cast<int32_t>(PatternID::BingoBingo)};
    table.unitBonusAvgPay = MathGameFeature_QLV004::iUnitBonusAvgPay();
    table.bingoPattern = static_cast<int32_t>(PatternID::BingoBingo);
    table.gameType = BingoProtocol::GameType::Birrolet;
    // A ball's gain is the plain pay of what it completes.
    table.ballGainNetOfCover = false;
    return table;
}
}  // namespace

const BingoMath::PayTable& MathGameFeature_QLV004::Table() {
    static const BingoMath::PayTable table = BuildTable();
    return table;
}

const std::vector<char>& MathGameFeature_QLV004::m_vec_cMathTableNo() {
    static const std::vector<char> chars(version, version + std::char_traits<char>::length(version));
    return chars;
}

// Each collaborator keeps the generator it is given; nothing here draws.
void MathGameFeature_QLV004::Init(BingoMath::IRngGenerator*) {}

// The codes are computed once, when the table is first built (a thread-safe static).
void MathGameFeature_QLV004::InitPattern() { Table(); }

void MathGameFeature_QLV004::SettingVersion() { m_vec_cMathTableNo(); }

}  // namespace MathDLL_QLV004
