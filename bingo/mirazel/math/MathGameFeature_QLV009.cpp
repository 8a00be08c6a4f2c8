/*
 * Holds one process-wide pay table, version text and random source pointer, built on first use and
 * reached through static accessors. The set-up methods take a shared mutex and can be run again
 * for each math object, while the table and version accessors hand out references into the shared
 * state without copying it.
 */
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

#include <mutex>
#include <string>

namespace MathDLL_QLV009 {

namespace {
struct Feature {
    std::vector<BingoMath::PBPattern> table;
    std::vector<char> tableNo;
    BingoMath::IRngGenerator* rng = nullptr;
};

Feature& State() {
    // The language runs this initializer once even when threads race to it, so no caller sees a
    // half-filled table.
    static Feature feature = [] {
        Feature f;
        const struct {
            const char* name;
            int32_t prize;
            const char* mask;
        } rows[] = {
            {"TopOneLine", 3, "100100100100100"},      {"CenterOneLine", 3, "010010010010010"},
            {"BottomOneLine", 3, "001001001001001"},   {"Triangle", 3, "001010100010001"},
            {"AntiTriangle", 3, "100010001010100"},    {"TwoShortLine", 8, "000101101101000"},
            {"AntiBrackets", 8, "101010000010101"},    {"River", 40, "111000111000111"},
            {"Mountain", 75, "001011111011001"},       {"TopTwoLine", 100, "110110110110110"},
            {"BottomTwoLine", 100, "011011011011011"}, {"RailTwoLine", 100, "101101101101101"},
            {"LuckyHat", 100, "100111100111100"},      {"AntiLuckyHat", 200, "100111101111100"},
            {"DoubleH", 300, "111010111010111"},       {"SuperSquare", 750, "111101101101111"},
            {"BingoBingo", 1500, "111111111111111"},
        };
        // Ids follow row order, 0 to 16. Card scoring uses the row index as the pattern id and
        // expects the full card at 16, so reordering rows changes what a won bit means.
        int32_t id = 0;
        for (const auto& row : rows) f.table.push_back({id++, row.name, row.prize, 0, true, row.mask, 0});
        BingoMath::PBPattern::CalculatePatternCode(f.table);
        return f;
    }();
    return feature;
}

// The math runs on one connection thread at a time, but tests build maths on several.
std::mutex& FeatureMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void MathGameFeature_QLV009::Init(BingoMath::IRngGenerator* rng) {
    std::lock_guard lock(FeatureMutex());
    State().rng = rng;
}

void MathGameFeature_QLV009::InitPattern() {
    // The codes come out the same every time; they are written only if something changed them, so
    // building a math never writes what a running one reads.
    std::lock_guard lock(FeatureMutex());
    // Works on a copy, so the shared rows are only compared unless a code differs.
    std::vector<BingoMath::PBPattern> again = State().table;
    BingoMath::PBPattern::CalculatePatternCode(again);
    for (size_t i = 0; i < again.size(); ++i)
        if (again[i].iPatternCode != State().table[i].iPatternCode)
            State().table[i].iPatternCode = again[i].iPatternCode;
}

void MathGameFeature_QLV009::SettingVersion() {
    std::lock_guard lock(FeatureMutex());
    const std::string text = version;
    // Only the length is compared: the first call finds an empty vector and fills it, and later
    // calls leave it alone, so references already handed out stay valid.
    if (State().tableNo.size() != text.size()) State().tableNo.assign(text.begin(), text.end());
}

const std::vector<BingoMath::PBPattern>& MathGameFeature_QLV009::ary_PBPayCombo() { return State().table; }
const std::vector<char>& MathGameFeature_QLV009::m_vec_cMathTableNo() { return State().tableNo; }
BingoMath::IRngGenerator* MathGameFeature_QLV009::m_Rng() {
    // Locked because Init replaces this pointer on every call.
    std::lock_guard lock(FeatureMutex());
    return State().rng;
}

}  // namespace MathDLL_QLV009
