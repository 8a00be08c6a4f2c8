#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PBPattern.h"
#include "bingo/fennick/math/PatternID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MathDLL_QLV007 {

// Fennick's fixed definition: twenty patterns over cards of 15 cells (cell = column * 3 + row),
// numbers 1 to 90 in five columns of eighteen, and the settings the live math reads.
class MathGameFeature_QLV007 {
public:
    static constexpr int32_t kPatterns = 20;
    static constexpr int32_t kCards = 12;
    static constexpr int32_t kCells = 15;
    static constexpr int32_t kNumbers = 90;
    static constexpr int32_t kGameBalls = 60;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t kExtraBalls = 10;
    static constexpr int32_t kMaxPlayedCards = 4;

    static void Init(BingoMath::IRngGenerator& rngGenerator);
    // Every pattern's code from its mask.
    static void InitPattern();
    static void SettingVersion();

    static const std::vector<BingoMath::PBPattern>& ary_PBPayCombo();
    static const BingoMath::PBPattern& Pattern(int32_t id) { return ary_PBPayCombo()[static_cast<size_t>(id)]; }
    // A card whose total possible reaches this many bets allows an extra ball.
    static int32_t iCardPossible() { return 8; }
    static int32_t iPossibleCount() { return 1; }
    // The return percentage the free balls are paid at.
    static int32_t iGameRTP() { return 90; }
    // The per-game multipliers are not played: ten zeros, a fresh array each call.
    static std::vector<uint32_t> PickMultiPerGame() { return std::vector<uint32_t>(kExtraBalls, 0); }
    static const std::string& version();
};

}  // namespace MathDLL_QLV007
