#pragma once

#include "bingo/quenmoor/math/IRngGenerator.h"
#include "bingo/quenmoor/math/PayTable.h"

#include <map>
#include <string>
#include <vector>

namespace MathDLL_QLV003 {

// Quenmoor's pay table of sixteen patterns and the constants that steer its math. Set once per
// process; Init, InitPattern and SettingVersion may run again and give the same values.
class MathGameFeature_QLV003 {
public:
    enum class BonusSettingID : int32_t { Ball_59 = 0, Ball_58 = 1, Ball_57 = 2, Ball_56 = 3, Ball_55 = 4 };
    struct BonusGameSetting {
        int32_t BonusAvgPay = 0;
        int32_t BonusReduceDrawBallCount = 0;
    };

    static constexpr const char* version = "Math-QLV003-NA-NA-1.0.3.2";
    static constexpr int32_t m_iGameRTP = 90;
    static constexpr BonusSettingID CURRENT_BONUS_SETTING_ID = BonusSettingID::Ball_55;
    static constexpr int32_t m_iBetLevel = 3;

    static void Init(Rng::IRngGenerator* rngGenerator);
    static void InitPattern();
    static void SettingVersion();

    static const std::map<BonusSettingID, BonusGameSetting>& BONUS_SETTING_TABLE();
    // The Quenmoor pay table with its trigger patterns and bonus value.
    static const PayTable& Table();
    static const std::vector<PBPattern>& ary_PBPayCombo() { return Table().patterns; }
    static int32_t iUnitBonusAvgPay() { return Table().unitBonusAvgPay; }
    static int32_t BONUS_REDUCE_DRAW_BALL_COUNT();
    static constexpr int32_t iCardPossible() { return 8; }
    static constexpr int32_t iPossibleCount() { return 1; }
    static constexpr int32_t iShowWildBallProb() { return 50; }
    static const std::vector<char>& m_vec_cMathTableNo();

private:
    static PayTable& MutableTable();
};

}  // namespace MathDLL_QLV003
