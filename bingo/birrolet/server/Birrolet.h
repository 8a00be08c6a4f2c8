#pragma once

#include "bingo/birrolet/math/BonusGameObject.h"
#include "bingo/birrolet/math/IMathBase.h"
#include "bingo/birrolet/math/PatternID.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/server/PatternBingoServer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tormelis::Birrolet {

// What sets Birrolet's game server apart: its math, bets of 1 to 5 per card, bonus rounds of 35
// balls whose client reports no picked positions.
struct BirroletRules {
    using Spin = MathDLL_QLV004::Data::SpinResultData;
    using Math = MathDLL_QLV004::Core::IMathBase;
    using BonusGame = MathDLL_QLV004::BonusGameObject;
    static constexpr std::string_view kSource = "Birrolet";
    static constexpr int32_t kBingoPattern = static_cast<int32_t>(MathDLL_QLV004::PatternID::BingoBingo);
    // The client's bets per card run from 10 to 100; a limit of 5 refused every play it can make.
    // At 100 the largest round (four blackouts and their eight bonus rounds) stays inside a signed
    // 32-bit count of hundredths of a credit.
    static constexpr int32_t kMaxBet = 100;
    static constexpr int32_t kBonusBallsPerRound = 35;
    static constexpr int32_t kBonusBallPositions = 35;
    static constexpr int32_t kPickedBallPositions = 0;
};

}  // namespace Tormelis::Birrolet

namespace Tormelis {
extern template class PatternBingoServer<Birrolet::BirroletRules>;
}  // namespace Tormelis

namespace Tormelis::Birrolet {

// The in-app game server of Birrolet (see PatternBingoServer).
class Birrolet : public PatternBingoServer<BirroletRules> {
public:
    // A wild range whose higher bound is not above the lower is refused: the math keeps 100 to 200.
    Birrolet(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP, double RTP, int32_t bonusRound,
             int32_t PlayerLevel, int32_t WildLower, int32_t WildHighter,
             std::unique_ptr<BingoMath::IRngGenerator> rng = nullptr);

    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the live source.
    static void UseSeededSource(std::optional<uint64_t> seed);
    // Gives the host this title's game server; each program that links the title calls it from
    // main.
    static void Register();
    // The most a round pays for each credit staked, from the title's math: a card's best pays and
    // a bonus game that wins them again in each of its rounds.
    static int64_t MostWinPerBet();

protected:
    const std::vector<int32_t>* RecordedBonusBalls(int32_t cardId) override REQUIRES(mutex_);
};

}  // namespace Tormelis::Birrolet
