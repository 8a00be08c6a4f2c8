#pragma once

#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/IMathBase.h"
#include "bingo/quenmoor/math/IRngGenerator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Tormelis::Quenmoor {

// What sets Quenmoor's game server apart: its math, a bonus round of 30 balls whose client
// reports 24 picked positions, bets up to 1000 per card.
struct QuenmoorRules {
    using Spin = MathDLL_QLV003::Data::SpinResultData;
    using Math = MathDLL_QLV003::Core::IMathBase;
    using BonusGame = MathDLL_QLV003::BonusGameObject;
    static constexpr std::string_view kSource = "Quenmoor";
    static constexpr int32_t kBingoPattern = 15;
    // Keeps the largest round (four blackouts and their bonus games) inside a signed 32-bit count
    // of hundredths of a credit.
    static constexpr int32_t kMaxBet = 1000;
    static constexpr int32_t kBonusBallsPerRound = 30;
    static constexpr int32_t kBonusBallPositions = 30;
    static constexpr int32_t kPickedBallPositions = 24;
};

}  // namespace Tormelis::Quenmoor

namespace Tormelis {
extern template class PatternBingoServer<Quenmoor::QuenmoorRules>;
}  // namespace Tormelis

namespace Tormelis::Quenmoor {

// The in-app game server of Quenmoor (see PatternBingoServer); a replaying math also plays its
// recorded bonus balls and announces the cards of its next recorded round.
class Quenmoor : public PatternBingoServer<QuenmoorRules> {
public:
    Quenmoor(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP, double rtp, int32_t bonusRound,
             int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh,
             std::unique_ptr<MathDLL_QLV003::Rng::IRngGenerator> rng = nullptr);

    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the normal source.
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

}  // namespace Tormelis::Quenmoor
