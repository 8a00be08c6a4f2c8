#include "bingo/birrolet/math/MathGameFeature_QLV004.h"

#include "bingo/common/math/PatternID21.h"

namespace MathDLL_QLV004 {

namespace {
BingoMath::PayTable BuildTable() {
    BingoMath::PayTable table;
    // Pay per bet unit of each pattern, in id order.
    table.patterns = BingoMath::TwentyOnePatterns(
        {2, 2, 2, 5, 5, 15, 25, 25, 25, 50, 50, 50, 50, 50, 100, 100, 100, 200, 200, 500, 1500});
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

}  // namespace MathDLL_QLV004
