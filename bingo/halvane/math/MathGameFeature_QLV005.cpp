#include "bingo/halvane/math/MathGameFeature_QLV005.h"

#include <string>

namespace MathDLL_QLV005 {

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
        {"Pillar2", 5, "111000000000111"},       {"Cross", 8, "010010111010010"},
        {"TwoTank1", 25, "010111000111010"},     {"TwoTank2", 25, "111010000010111"},
        {"MiniO", 20, "000111101111000"},        {"Flight1", 50, "010111001111010"},
        {"Flight2", 50, "010111100111010"},      {"River", 50, "111000111000111"},
        {"Door", 45, "111100100100111"},         {"AntiDoor", 45, "111001001001111"},
        {"RailTwoLine", 100, "101101101101101"}, {"BottomTwoLine", 100, "011011011011011"},
        {"TopTwoLine", 100, "110110110110110"},  {"BigCross", 150, "010111111111010"},
        {"DoubleH", 200, "111010111010111"},     {"SuperSquare", 400, "111101101101111"},
        {"BingoBingo", 1500, "111111111111111"},
    };
    int32_t id = 0;
    for (const auto& row : rows)
        table.patterns.push_back(BingoMath::PBPattern{id++, row.name, row.prize, 0, true, row.mask, 0});
    BingoMath::PBPattern::CalculatePatternCode(table.patterns);
    for (PatternID trigger : MathGameFeature_QLV005::ary_TriggerBonusPatterns)
        table.triggerBonusPatterns.push_back(static_cast<int32_t>(trigger));
    table.unitBonusAvgPay = MathGameFeature_QLV005::iUnitBonusAvgPay();
    table.bingoPattern = static_cast<int32_t>(PatternID::BingoBingo);
    table.gameType = BingoProtocol::GameType::Halvane;
    table.lastPricedExtraBall = MathGameFeature_QLV005::kExtraBalls - 1;
    return table;
}
}  // namespace

const BingoMath::PayTable& MathGameFeature_QLV005::Table() {
    static const BingoMath::PayTable table = BuildTable();
    return table;
}

const std::vector<char>& MathGameFeature_QLV005::m_vec_cMathTableNo() {
    static const std::vector<char> chars(version, version + std::char_traits<char>::length(version));
    return chars;
}

// Each collaborator keeps the generator it is given; nothing here draws.
void MathGameFeature_QLV005::Init(BingoMath::IRngGenerator*) {}

// The codes are computed once, when the table is first built (a thread-safe static).
void MathGameFeature_QLV005::InitPattern() { Table(); }

void MathGameFeature_QLV005::SettingVersion() { m_vec_cMathTableNo(); }

}  // namespace MathDLL_QLV005
