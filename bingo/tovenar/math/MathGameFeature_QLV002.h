#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PBPattern.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace MathDLL_QLV002 {

enum class PatternID : int32_t {
    None = -1,
    BottomOneLine = 0,
    CenterOneLine,
    TopOneLine,
    AntiVictory,
    Pillar,
    Pyramid,
    Horn,
    Checker,
    RailTwoLine,
    BottomTwoLine,
    TopTwoLine,
    DoubleT,
    LuckyHat,
    DoubleH,
    SuperSquare,
    BingoBingo,
};

// Tovenar's fixed rules: twenty cards of fifteen numbers from 1 to 90 (five columns of 18),
// thirty dealt balls, twelve extra balls, sixteen patterns and the per-game multipliers.
class MathGameFeature_QLV002 {
public:
    static constexpr std::string_view version = "Math-QLV002-NA-NA-1.0.3.2";
    static constexpr int32_t kCards = 20;
    static constexpr int32_t kCells = 15;
    static constexpr int32_t kCardNumbers = kCards * kCells;
    static constexpr int32_t kBalls = 90;
    static constexpr int32_t kColumnSize = 18;
    static constexpr int32_t kDealt = 30;
    static constexpr int32_t kExtraBalls = 12;
    static constexpr int32_t kBallRecords = kDealt + kExtraBalls;
    static constexpr int32_t kPatterns = 16;
    static constexpr int32_t m_iGameRTP = 90;
    static constexpr int32_t m_iCardPossible = 8;
    static constexpr int32_t m_iPossibleCount = 1;
    static constexpr int32_t m_iShowWildBallProb = 50;
    static constexpr uint32_t PROBMulti = 26;
    static constexpr std::array<uint32_t, 8> TTLMultiPerGame{25, 50, 75, 100, 125, 150, 175, 200};
    static constexpr std::array<uint32_t, 8> MultiWeight{130, 137, 88, 39, 3, 1, 1, 1};
    // Part sizes by position in TTLMultiPerGame: ten 0s, seven 1s, four 2s, three 3s, two 4s, one 5, 6 and 7.
    static constexpr std::array<uint8_t, 29> MultiWeightIndex{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                              1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7};
    // The blackout bonus within the thirty dealt balls, in bet units.
    static constexpr int32_t NORMAL_BALL_BINGO_10000x = 10000;

    // The pay table in id order, codes worked out from the masks.
    static const std::vector<BingoMath::PBPattern>& ary_PBPayCombo();
    // The twelve extra-ball slots' multipliers (percent) of one game: all 0 about 74 times in 100,
    // else parts of one total of 25 to 200 spread over random slots.
    static std::array<uint32_t, kExtraBalls> PickMultiPerGame(BingoMath::IRngGenerator& rng);
};

}  // namespace MathDLL_QLV002
