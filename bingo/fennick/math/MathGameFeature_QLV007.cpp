#include "bingo/fennick/math/MathGameFeature_QLV007.h"

namespace MathDLL_QLV007 {

namespace {

std::vector<BingoMath::PBPattern>& PayCombo() {
    // Each pattern that contains another has the higher id: the card's independence walk relies on it.
    static std::vector<BingoMath::PBPattern> table = [] {
        struct Row {
            const char* name;
            int32_t prize;
            const char* mask;
        };
        static constexpr Row rows[] = {
            {"BottomOneLine", 3, "001001001001001"},   {"CenterOneLine", 3, "010010010010010"},
            {"TopOneLine", 3, "100100100100100"},      {"Triangle", 8, "001010101010001"},
            {"AntiTriangle", 8, "100010101010100"},    {"AntiNail", 10, "001001110001001"},
            {"Nail", 10, "100100011100100"},           {"Flihgt1", 20, "100101010101100"},
            {"Flihgt2", 20, "001101010101001"},        {"Checker", 50, "101010101010101"},
            {"Tower", 80, "001111010111001"},          {"AntiTower", 80, "100111010111100"},
            {"BottomTwoLine", 100, "011011011011011"}, {"TopTwoLine", 100, "110110110110110"},
            {"RailTwoLine", 100, "101101101101101"},   {"LuckyHat", 200, "001111101111001"},
            {"DoubleH", 200, "111010111010111"},       {"BigI", 400, "101101111101101"},
            {"SuperSquare", 750, "111101101101111"},   {"BingoBingo", 1500, "111111111111111"},
        };
        std::vector<BingoMath::PBPattern> out;
        int32_t id = 0;
        for (const Row& r : rows) out.push_back({id++, r.name, r.prize, 0, true, r.mask});
        BingoMath::PBPattern::CalculatePatternCode(out);
        return out;
    }();
    return table;
}

}  // namespace

// The table is built once, its codes worked out from the masks, and read by every game server's
// math at once: these steps find nothing left to do.
void MathGameFeature_QLV007::Init(BingoMath::IRngGenerator&) {}
void MathGameFeature_QLV007::InitPattern() { PayCombo(); }
void MathGameFeature_QLV007::SettingVersion() {}

const std::vector<BingoMath::PBPattern>& MathGameFeature_QLV007::ary_PBPayCombo() { return PayCombo(); }

const std::string& MathGameFeature_QLV007::version() {
    static const std::string v = "Math-QLV006-NA-NA-1.0.1.1";
    return v;
}

}  // namespace MathDLL_QLV007
