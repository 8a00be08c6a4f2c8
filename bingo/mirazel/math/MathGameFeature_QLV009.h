#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PBPattern.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV009 {

// Mirazel's pay table of 17 patterns and the constants its math reads. Built once per process;
// Init, InitPattern and SettingVersion run again for every math object and change nothing else.
class MathGameFeature_QLV009 {
public:
    static constexpr const char* version = "Math-QLV009-NA-NA-1.0.1.1";
    static constexpr int32_t kPatterns = 17;
    // Extra balls a round may take; after the last one nothing is priced.
    static constexpr int32_t kExtraBalls = 10;

    static void Init(BingoMath::IRngGenerator* rng);
    static void InitPattern();
    static void SettingVersion();

    static const std::vector<BingoMath::PBPattern>& ary_PBPayCombo();
    // A card makes an extra ball worth offering from this many possible prize units.
    static constexpr int32_t iCardPossible() { return 8; }
    static constexpr int32_t iPossibleCount() { return 1; }
    // Percent of the draws of the best candidate that stay ordinary balls.
    static constexpr int32_t iShowWildBallProb() { return 50; }
    static const std::vector<char>& m_vec_cMathTableNo();
    static BingoMath::IRngGenerator* m_Rng();
    // The title has no per-game multipliers: ten zeros, a fresh array each call.
    static std::array<uint32_t, 10> PickMultiPerGame() { return {}; }
};

}  // namespace MathDLL_QLV009
