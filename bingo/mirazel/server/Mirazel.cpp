/*
 * Builds the game server for one title out of a random source, a weight table and the math that
 * draws on both, and signs it up with the host. Register stores a factory; each game the host
 * opens runs it, and the settings go through MakeParts before the shared PatternBingoServer base
 * takes the finished parts. A refused setting therefore throws before any server exists.
 */
#include "bingo/mirazel/server/Mirazel.h"

#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/common/server/TitleRegistration.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/DynamicDistributionWeighting.h"
#include "bingo/mirazel/math/EmulatorMathObject.h"
#include "bingo/mirazel/math/MathObjectFactory.h"
#include "bingo/mirazel/math/PatternBingoCard.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace Tormelis {
// Pairs with the extern template in the header: the shared server's members are compiled once,
// here, and other sources that include the header link to them.
template class PatternBingoServer<Mirazel::MirazelRules>;
}  // namespace Tormelis

namespace Tormelis::Mirazel {

// This title's seeded dealing and its sign-up with the host.
using Registration = TitleRegistration<Mirazel, MathDLL_QLV009::Rng::SeededRng>;

namespace {
using MathDLL_QLV009::RandomAlgorithm::DynamicDistributionWeighting;

// A setting named by one of the weight sets must have a column that adds up to the set's stated
// total; the set of 92 does not, and is refused rather than played.
void CheckSetting(double rate) {
    const int32_t set = DynamicDistributionWeighting::SetOfRate(rate);
    // A rate that no weight set names passes unchecked.
    if (set < 0) return;
    const int64_t sum = DynamicDistributionWeighting::ColumnSum(set);
    const int32_t stated = DynamicDistributionWeighting::dictWEIGHTING[static_cast<size_t>(set)];
    // For 92 the column adds up to 1008414 against a stated 973416, so it throws.
    if (sum != stated)
        throw std::invalid_argument("Mirazel: the weights of setting " + std::to_string(static_cast<int32_t>(rate)) +
                                    " add up to " + std::to_string(sum) + ", not the stated " + std::to_string(stated) +
                                    "; the setting is refused");
}
}  // namespace

Mirazel::Parts Mirazel::MakeParts(int64_t r_lEGMID, double r_iRTP, double extraballRTP, int32_t PlayerLevel,
                                  int32_t WildLow, int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng) {
    CheckSetting(r_iRTP);
    Parts parts;
    // The source must be in place first, because the math below is created on a reference to it.
    parts.rng = rng ? std::move(rng) : std::make_unique<MathDLL_QLV009::Rng::BzRng>();
    auto weighting = std::make_unique<DynamicDistributionWeighting>(r_iRTP);
    parts.math = MathDLL_QLV009::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, *weighting, extraballRTP,
                                                                 PlayerLevel, WildLow, WildHigh);
    // Moving the pointer leaves the table at the same address, so the reference handed to the math
    // stays good.
    parts.rtp = std::move(weighting);
    return parts;
}

void Mirazel::UseSeededSource(std::optional<uint64_t> seed) { Registration::UseSeededSource(seed); }

int64_t Mirazel::MostWinPerBet() {
    const auto multipliers = MathDLL_QLV009::MathGameFeature_QLV009::PickMultiPerGame();
    const int64_t percent = std::accumulate(multipliers.begin(), multipliers.end(), int64_t{0});
    // Multiplies before dividing, so only the final result is rounded down: a prize of 1500 with
    // multipliers adding up to 50 gives 1500 * 150 / 100 = 2250.
    return int64_t{MathDLL_QLV009::Data::PatternBingoCard::MostPrize()} * (100 + percent) / 100;
}

void Mirazel::Register() {
    Registration::Register(BingoProtocol::GameType::Mirazel,
                           [](const GameServerParams& p, std::unique_ptr<BingoMath::IRngGenerator> rng) {
                               return std::make_unique<Mirazel>(p.machineId, p.denomIndex, p.baseRate, p.extraRate,
                                                                p.playerLevel, p.wildLow, p.wildHigh, std::move(rng));
                           });
}

Mirazel::Mirazel(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_iRTP, double extraballRTP, int32_t PlayerLevel,
                 int32_t WildLow, int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng)
    : Mirazel(r_lEGMID, r_iDenomIndex,
              MakeParts(r_lEGMID, r_iRTP, extraballRTP, PlayerLevel, WildLow, WildHigh, std::move(rng))) {}

// Takes ready-made parts as they are, without CheckSetting, so a caller can supply another math,
// such as a replaying one.
Mirazel::Mirazel(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : PatternBingoServer(r_lEGMID, r_iDenomIndex, std::move(parts)) {
    engine::MutexLock lock(mutex_);
    FollowReplayCards<MathDLL_QLV009::Core::IEmulatorMath>();
}

}  // namespace Tormelis::Mirazel
