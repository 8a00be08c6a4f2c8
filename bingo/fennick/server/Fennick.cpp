/*
 * Builds Fennick's game server on the shared pattern-bingo template. The factory that Register
 * gives the host passes the game's parameters and a random source to the first constructor;
 * MakeParts turns them into a source, a math drawing on it and an empty bonus game, and the second
 * constructor hands these to the base class.
 */
#include "bingo/fennick/server/Fennick.h"

#include "bingo/common/math/IEmulatorMath.h"
#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/common/server/TitleRegistration.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathObjectFactory.h"
#include "bingo/fennick/math/PatternBingoCard.h"
#include "bingo/host/BingoGameServers.h"

#include <numeric>
#include <vector>

namespace Tormelis {
// The header declares this instantiation extern, so its member code is emitted here; without this
// line, programs using the server would not link.
template class PatternBingoServer<Fennick::FennickRules>;
}  // namespace Tormelis

namespace Tormelis::Fennick {

// This title's seeded dealing and its sign-up with the host.
using Registration = TitleRegistration<Fennick, MathDLL_QLV007::Rng::SeededRng>;

Fennick::Parts Fennick::MakeParts(int64_t r_lEGMID, double r_iRTP, int32_t PlayerLevel, int32_t WildLow,
                                  int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng) {
    // Both bounds are replaced together: 5 and 0 become 20 and 30, not 5 and 30.
    if (WildHigh < 1) {
        WildLow = kDefaultWildLow;
        WildHigh = kDefaultWildHigh;
    }
    Parts parts;
    parts.rng = rng ? std::move(rng) : std::make_unique<MathDLL_QLV007::Rng::BzRng>();
    // The math is built on *parts.rng, so the source must be set first. Moving Parts later moves
    // only the pointer; the source keeps its address.
    parts.math =
        MathDLL_QLV007::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, r_iRTP, PlayerLevel, WildLow, WildHigh);
    parts.bonus = std::make_unique<NoBonusGame>();
    return parts;
}

Fennick::Fennick(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_iRTP, int32_t PlayerLevel, int32_t WildLow,
                 int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng)
    : Fennick(r_lEGMID, r_iDenomIndex, MakeParts(r_lEGMID, r_iRTP, PlayerLevel, WildLow, WildHigh, std::move(rng))) {}

Fennick::Fennick(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : PatternBingoServer(r_lEGMID, r_iDenomIndex, std::move(parts)) {
    engine::MutexLock lock(mutex_);
    // With a replaying math, the init then already shows the first recorded game's cards.
    FollowReplayCards<BingoMath::IEmulatorMathT<int32_t>>();
}

void Fennick::SetWildRange(int32_t lower, int32_t Highter) {
    // Unlike MakeParts, this puts no default in: after 10 to 15, a call with 0 and 0 leaves 10 to
    // 15.
    if (Highter >= 1) PatternBingoServer::SetWildRange(lower, Highter);
}

void Fennick::UseSeededSource(std::optional<uint64_t> seed) { Registration::UseSeededSource(seed); }

int64_t Fennick::MostWinPerBet() {
    const std::vector<uint32_t> multipliers = MathDLL_QLV007::MathGameFeature_QLV007::PickMultiPerGame();
    const int64_t percent = std::accumulate(multipliers.begin(), multipliers.end(), int64_t{0});
    // Multiplying before dividing keeps the percentage: a prize of 1000 with multipliers adding
    // 150 gives 1000 * 250 / 100 = 2500, where 250 / 100 first would give 2000.
    return MathDLL_QLV007::Data::PatternBingoCard::ScoredPatterns().MostPrize() * (100 + percent) / 100;
}

void Fennick::Register() {
    Registration::Register(BingoProtocol::GameType::Fennick,
                           [](const GameServerParams& p, std::unique_ptr<BingoMath::IRngGenerator> rng) {
                               // Fennick's prices keep to the setting's extra return rate, the one that follows the
                               // player's level.
                               return std::make_unique<Fennick>(p.machineId, p.denomIndex, p.extraRate, p.playerLevel,
                                                                p.wildLow, p.wildHigh, std::move(rng));
                           });
}

}  // namespace Tormelis::Fennick
