#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/fennick/math/IMathBase.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"
#include "bingo/fennick/math/PatternID.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Tormelis::Fennick {

// What sets Fennick's game server apart: its math, twelve cards over the numbers 1 to 90 of which
// a play picks one to four, ten extra balls, bets of 1 to 100 per card and no bonus game.
struct FennickRules {
    using Spin = MathDLL_QLV007::SpinResultData;
    using Math = MathDLL_QLV007::Core::IMathBase;
    using BonusGame = NoBonusGame;
    static constexpr std::string_view kSource = "Fennick";
    static constexpr int32_t kBingoPattern = static_cast<int32_t>(MathDLL_QLV007::PatternID::BingoBingo);
    // At 100 the largest round (four full cards) stays inside a 32-bit count of hundredths.
    static constexpr int32_t kMaxBet = 100;
    static constexpr int32_t kExtraBalls = MathDLL_QLV007::MathGameFeature_QLV007::kExtraBalls;
    static constexpr int32_t kCardCount = MathDLL_QLV007::MathGameFeature_QLV007::kCards;
    static constexpr int32_t kCardNumbers = kCardCount * 15;
    static constexpr int32_t kBallCount = MathDLL_QLV007::MathGameFeature_QLV007::kNumbers;
    static constexpr int32_t kMaxCardsInPlay = MathDLL_QLV007::MathGameFeature_QLV007::kMaxPlayedCards;
    static constexpr int32_t kBonusBallsPerRound = 0;
    static constexpr int32_t kBonusBallPositions = 0;
    static constexpr int32_t kPickedBallPositions = 0;
    // A finished round comes back at bet 1, whatever it was played at.
    static constexpr int32_t kPlainRecoveryBet = 1;
};

}  // namespace Tormelis::Fennick

namespace Tormelis {
extern template class PatternBingoServer<Fennick::FennickRules>;
}  // namespace Tormelis

namespace Tormelis::Fennick {

// The in-app game server of the bingo title Fennick (see PatternBingoServer).
class Fennick : public PatternBingoServer<FennickRules> {
public:
    Fennick(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_iRTP, int32_t PlayerLevel, int32_t WildLow,
            int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng = nullptr);
    // The server on parts made by MakeParts, which a test may wrap.
    Fennick(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts);
    // The title's math on `rng` (the live source when none).
    static Parts MakeParts(int64_t r_lEGMID, double r_iRTP, int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh,
                           std::unique_ptr<BingoMath::IRngGenerator> rng);

    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the live source.
    static void UseSeededSource(std::optional<uint64_t> seed);
    // Gives the host this title's game server; each program that links the title calls it from
    // main.
    static void Register();
    // The most a round pays for each credit staked, from the title's math: a card's best pays
    // raised by the most its extra balls' multipliers add.
    static int64_t MostWinPerBet();

    // The plain extra balls before a wild ball are drawn from low to high - 1. A range whose upper
    // bound is below 1 is one the lobby has not set (its settings start at 0): the math keeps the
    // one it has, 20 to 30 from the start, rather than making every extra ball wild.
    static constexpr int32_t kDefaultWildLow = 20, kDefaultWildHigh = 30;
    void SetWildRange(int32_t lower, int32_t Highter) override;
};

}  // namespace Tormelis::Fennick
