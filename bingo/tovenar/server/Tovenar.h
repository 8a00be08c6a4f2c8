#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/tovenar/math/IMathBase.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Tormelis::Tovenar {

// What sets Tovenar's game server apart: a set of twenty cards of 1 to 90 of which a play takes
// one to four, twelve extra balls carrying the round's multipliers, a blackout bonus counted as
// the round's jackpot part, bets of 1 to 100 per card and no bonus game.
struct TovenarRules {
    using Spin = MathDLL_QLV002::Data::SpinResultData;
    using Math = MathDLL_QLV002::Core::IMathBase;
    using BonusGame = NoBonusGame;
    static constexpr std::string_view kSource = "Tovenar";
    static constexpr int32_t kBingoPattern = static_cast<int32_t>(MathDLL_QLV002::PatternID::BingoBingo);
    // At 100 per card the largest round (four blackouts within the deal, their bonus and a 200 %
    // multiplier) stays inside a signed 32-bit count of hundredths of a credit.
    static constexpr int32_t kMaxBet = 100;
    static constexpr int32_t kExtraBalls = MathDLL_QLV002::MathGameFeature_QLV002::kExtraBalls;
    static constexpr int32_t kCardCount = MathDLL_QLV002::MathGameFeature_QLV002::kCards;
    static constexpr int32_t kCardNumbers = MathDLL_QLV002::MathGameFeature_QLV002::kCardNumbers;
    static constexpr int32_t kBallCount = MathDLL_QLV002::MathGameFeature_QLV002::kBalls;
    static constexpr int32_t kMaxCardsInPlay = 4;
    static constexpr bool kJackpotPart = true;
    static constexpr bool kKeepsRecordedPool = true;
    static constexpr int32_t kBonusBallsPerRound = 0;
    static constexpr int32_t kBonusBallPositions = 0;
    static constexpr int32_t kPickedBallPositions = 0;
    // The next extra ball can be played while its price in whole credits is not 0 (the math's
    // hundredths cut toward zero), or when it is free: a free ball comes at a price of 0.
    static bool Offers(const Spin& r) {
        return r.uiExtraballCredit / 100 != 0 || r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    }
};

}  // namespace Tormelis::Tovenar

namespace Tormelis {
extern template class PatternBingoServer<Tovenar::TovenarRules>;
}  // namespace Tormelis

namespace Tormelis::Tovenar {

// The in-app game server of Tovenar (see PatternBingoServer).
class Tovenar : public PatternBingoServer<TovenarRules> {
public:
    Tovenar(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_dRTP, int32_t playerLevel, int32_t wildLow,
            int32_t wildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng = nullptr);
    // The server on parts made by MakeParts, which a test may wrap.
    Tovenar(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts);
    // The title's math on `rng` (the live source when none).
    static Parts MakeParts(int64_t r_lEGMID, double r_dRTP, int32_t playerLevel, int32_t wildLow, int32_t wildHigh,
                           std::unique_ptr<BingoMath::IRngGenerator> rng);

    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the live source.
    static void UseSeededSource(std::optional<uint64_t> seed);
    // Gives the host this title's game server; each program that links the title calls it from main.
    static void Register();
    // The most a round pays for each credit staked, from the title's math: a card's best pays
    // raised by the most a game's multipliers add, and the blackout bonus within the dealt balls.
    static int64_t MostWinPerBet();
};

}  // namespace Tormelis::Tovenar
