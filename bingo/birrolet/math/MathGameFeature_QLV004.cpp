#include "bingo/birrolet/math/MathGameFeature_QLV004.h"

#include "bingo/common/math/PatternID21.h"

#include <string>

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

const std::vector<char>& MathGameFeature_QLV004::m_vec_cMathTableNo() {
    static const std::vector<char> chars(version, version + std::char_traits<char>::length(version));
    return chars;
}

// Each collaborator keeps the generator it is given; nothing here draws.
void MathGameFeature_QLV004::Init(BingoMath::IRngGenerator*) {}

// The codes are computed once, when the table is first built (a thread-safe static).
void MathGameFeature_QLV004::InitPattern() { Table(); }

void MathGameFeature_QLV004::SettingVersion() { m_vec_cMathTableNo(); }

}  // namespace MathDLL_QLV004
