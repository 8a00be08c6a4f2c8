#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/IMathBase.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"
#include "bingo/mirazel/math/PatternID.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Tormelis::Mirazel {

// What sets Mirazel's game server apart: its math, twenty cards of the numbers 1..90, ten extra
// balls, bets of 1 to 100 per card, no bonus game (the shared NoBonusGame), and an extra ball
// offered while it has a price.
struct MirazelRules {
    using Spin = MathDLL_QLV009::Data::SpinResultData;
    using Math = MathDLL_QLV009::Core::IMathBase;
    using BonusGame = NoBonusGame;
    using Setting = MathDLL_QLV009::RandomAlgorithm::DynamicDistributionWeighting;
    static constexpr std::string_view kSource = "Mirazel";
    static constexpr int32_t kBingoPattern = static_cast<int32_t>(MathDLL_QLV009::PatternID::BingoBingo);
    // At 100 a card's largest win (a full card, 1500 bets) and its possible pays stay inside the
    // math's signed 32-bit hundredths of a credit.
    static constexpr int32_t kMaxBet = 100;
    static constexpr int32_t kExtraBalls = MathDLL_QLV009::MathGameFeature_QLV009::kExtraBalls;
    static constexpr int32_t kCardCount = 20;
    static constexpr int32_t kBallCount = 90;
    static constexpr int32_t kBonusBallsPerRound = 0;
    static constexpr int32_t kBonusBallPositions = 0;
    static constexpr int32_t kPickedBallPositions = 0;
    // The player names the wild ball's number: any ball not yet dealt.
    static constexpr bool kWildAnyUndealt = true;
    // A price of 0 is no offer: the math prices the next ball at 0 when it could pay nothing.
    static bool Offers(const Spin& r) { return r.uiExtraballCredit != 0; }
};

}  // namespace Tormelis::Mirazel

namespace Tormelis {
extern template class PatternBingoServer<Mirazel::MirazelRules>;
}  // namespace Tormelis

namespace Tormelis::Mirazel {

// The in-app game server of Mirazel (see PatternBingoServer).
class Mirazel : public PatternBingoServer<MirazelRules> {
public:
    // Throws std::invalid_argument for a setting whose weight table does not add up to its stated
    // total, and for a wild range with equal bounds.
    Mirazel(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_iRTP, double extraballRTP, int32_t PlayerLevel,
            int32_t WildLow, int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng = nullptr);
    Mirazel(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts);
    // The title's math on `rng` (the live source when none). The game plays the weights of 90
    // whatever the setting, which is only checked.
    static Parts MakeParts(int64_t r_lEGMID, double r_iRTP, double extraballRTP, int32_t PlayerLevel, int32_t WildLow,
                           int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng);

    // Games the host builds from now on deal from a seeded source (each from the same seed); none
    // restores the live source.
    static void UseSeededSource(std::optional<uint64_t> seed);
    // Gives the host this title's game server; each program that links the title calls it from
    // main.
    static void Register();
    // The most a round pays for each credit staked, from the title's math: a card's best pays
    // raised by the most its extra balls' multipliers add.
    static int64_t MostWinPerBet();
};

}  // namespace Tormelis::Mirazel
