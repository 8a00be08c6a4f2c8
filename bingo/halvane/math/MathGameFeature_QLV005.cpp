/*
 * Assembles Halvane's pay table from its 21 pattern pays and the feature's constants, and hands
 * out one shared copy.
 */
#include "bingo/halvane/math/MathGameFeature_QLV005.h"

#include "bingo/common/math/PatternID21.h"

namespace MathDLL_QLV005 {

namespace {
BingoMath::PayTable BuildTable() {
    BingoMath::PayTable table;
    // Pay per bet unit of each pattern, in id order.
    table.patterns = BingoMath::TwentyOnePatterns(
        {2, 2, 2, 5, 5, 8, 25, 25, 20, 50, 50, 50, 45, 45, 100, 100, 100, 150, 200, 400, 1500});
    for (PatternID trigger : MathGameFeature_QLV005::ary_TriggerBonusPatterns)
        table.triggerBonusPatterns.push_back(static_cast<int32_t>(trigger));
    table.unitBonusAvgPay = MathGameFeature_QLV005::iUnitBonusAvgPay();
    table.bingoPattern = static_cast<int32_t>(PatternID::BingoBingo);
    table.gameType = BingoProtocol::GameType::Halvane;
    // Counted in extra balls already taken: 10 - 1 = 9, so the step after the ninth still prices
    // the tenth.
    table.lastPricedExtraBall = MathGameFeature_QLV005::kExtraBalls - 1;
    return table;
}
}  // namespace

const BingoMath::PayTable& MathGameFeature_QLV005::Table() {
    // Built on the first call, once even if threads race; later calls return the same object.
    static const BingoMath::PayTable table = BuildTable();
    return table;
}

}  // namespace MathDLL_QLV005
