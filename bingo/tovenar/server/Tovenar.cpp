/*
 * Builds Tovenar's game server from a random source and a math that draws from it. Register hands
 * the host a factory, which passes each table's settings and source to the first constructor;
 * MakeParts then pairs source and math, and the second constructor gives both to the shared bingo
 * server. MostWinPerBet needs no server, as it reads only the math's constants.
 */
#include "bingo/tovenar/server/Tovenar.h"

#include "bingo/common/math/BzRng.h"
#include "bingo/common/math/IEmulatorMath.h"
#include "bingo/common/math/SeededRng.h"
#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/common/server/TitleRegistration.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/tovenar/math/MathObjectFactory.h"
#include "bingo/tovenar/math/PatternBingoCard.h"

#include <algorithm>

namespace Tormelis {
// Matches the header's extern template: without this instantiation, code using the class's
// non-inline members would fail to link.
template class PatternBingoServer<Tovenar::TovenarRules>;
}  // namespace Tormelis

namespace Tormelis::Tovenar {

// This title's seeded dealing and its sign-up with the host.
using Registration = TitleRegistration<Tovenar, BingoMath::SeededRng>;

Tovenar::Parts Tovenar::MakeParts(int64_t r_lEGMID, double r_dRTP, int32_t playerLevel, int32_t wildLow,
                                  int32_t wildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng) {
    Parts parts;
    parts.rng = rng ? std::move(rng) : std::make_unique<BingoMath::BzRng>();
    // The source must be in place first, because the math is created on the object that parts.rng
    // owns.
    parts.math =
        MathDLL_QLV002::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, r_dRTP, playerLevel, wildLow, wildHigh);
    return parts;
}

void Tovenar::UseSeededSource(std::optional<uint64_t> seed) { Registration::UseSeededSource(seed); }

int64_t Tovenar::MostWinPerBet() {
    using Feature = MathDLL_QLV002::MathGameFeature_QLV002;
    // A game's multipliers are parts of one total, which the extra balls drawn add up to at most.
    const int64_t percent = *std::max_element(Feature::TTLMultiPerGame.begin(), Feature::TTLMultiPerGame.end());
    // The multiplier raises only the card prize; the blackout bonus is added unraised. With a top
    // total of 200, a prize of 1000 gives 1000 * 300 / 100 = 3000 plus the bonus. Multiplying
    // before dividing keeps percentages such as 150 from being cut to a factor of 1.
    return MathDLL_QLV002::Data::PatternBingoCard::MostPrize() * (100 + percent) / 100 +
           Feature::NORMAL_BALL_BINGO_10000x;
}

void Tovenar::Register() {
    Registration::Register(
        BingoProtocol::GameType::Tovenar, [](const GameServerParams& p, std::unique_ptr<BingoMath::IRngGenerator> rng) {
            // The table starts on the base rate; a level change later sets the extra one.
            return std::make_unique<Tovenar>(p.machineId, p.denomIndex, static_cast<double>(p.baseRate), p.playerLevel,
                                             p.wildLow, p.wildHigh, std::move(rng));
        });
}

Tovenar::Tovenar(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_dRTP, int32_t playerLevel, int32_t wildLow,
                 int32_t wildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng)
    : Tovenar(r_lEGMID, r_iDenomIndex, MakeParts(r_lEGMID, r_dRTP, playerLevel, wildLow, wildHigh, std::move(rng))) {}

Tovenar::Tovenar(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : PatternBingoServer(r_lEGMID, r_iDenomIndex, std::move(parts)) {
    // Held to the constructor's end, so FollowReplayCards runs under mutex_.
    engine::MutexLock lock(mutex_);
    FollowReplayCards<BingoMath::IEmulatorMathT<int32_t>>();
}

}  // namespace Tormelis::Tovenar
