#include "bingo/mirazel/model/PBPattern.h"

#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

#include <utility>

namespace RIZori::Mirazel {

// The pays and masks of the math's table, with the model's names; its patterns 0 and 2 trade
// masks (the model's 0 is the bottom line).
const std::vector<RIZori::PBPattern>& PBPattern::patterns() {
    static const std::vector<RIZori::PBPattern> table = [] {
        static constexpr const char* kNames[] = {
            "BottomOneLine", "CenterOneLine", "TopOneLine", "Triangle",    "AntiTriangle",  "EqualSign",
            "Pillar",        "Hole",          "River",      "TopTwoLine",  "BottomTwoLine", "RailTwoLine",
            "LuckyHat",      "AntiLuckyHat",  "DoubleH",    "SuperSquare", "BingoBingo"};
        const auto& math = MathDLL_QLV009::MathGameFeature_QLV009::ary_PBPayCombo();
        std::vector<RIZori::PBPattern> rows;
        for (size_t i = 0; i < math.size(); ++i) {
            const size_t mask = i == 0 ? 2 : (i == 2 ? 0 : i);
            rows.emplace_back(math[i].iID, kNames[i], math[i].iPrize, math[mask].sPosition);
        }
        return rows;
    }();
    return table;
}

const RIZori::PBPattern* PBPattern::GetPatternByID(int32_t iPatternID) { return FindPattern(patterns(), iPatternID); }

}  // namespace RIZori::Mirazel
