/*
 * Assembles the title's game server from its random source, payout setting, math and bonus game,
 * and signs it up with the host. Register hands the host a factory; for each game the factory
 * calls the constructor, which has MakeParts build the parts and passes them to the shared
 * PatternBingoServer base. What remains here is specific to the title: the greatest possible win
 * and the bonus balls recorded for replay.
 */
#include "bingo/birrolet/server/Birrolet.h"

#include "bingo/birrolet/math/BzRng.h"
#include "bingo/birrolet/math/DynamicDistributionWeighting.h"
#include "bingo/birrolet/math/IEmulatorMath.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"
#include "bingo/birrolet/math/MathObjectFactory.h"
#include "bingo/common/math/ScoredRows.h"
#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/common/server/TitleRegistration.h"
#include "bingo/host/BingoGameServers.h"

namespace Tormelis {
// The single instantiation that matches the extern template declaration in the header; without it,
// users of the class would fail to link.
template class PatternBingoServer<Birrolet::BirroletRules>;
}  // namespace Tormelis

namespace Tormelis::Birrolet {

// This title's seeded dealing and its sign-up with the host.
using Registration = TitleRegistration<Birrolet, MathDLL_QLV004::Rng::SeededRng>;

namespace {
// Builds the parts in order of dependence: the math needs the source and the setting, and the
// bonus game also needs the math's spin result. They are passed by reference to objects owned
// through unique_ptr, so moving the parts into the base leaves those addresses unchanged.
Birrolet::Parts MakeParts(int64_t r_lEGMID, int32_t r_iRTP, double RTP, int32_t bonusRound, int32_t PlayerLevel,
                          int32_t WildLower, int32_t WildHighter, std::unique_ptr<BingoMath::IRngGenerator> rng) {
    Birrolet::Parts parts;
    // A null source selects the live one.
    parts.rng = rng ? std::move(rng) : std::make_unique<MathDLL_QLV004::Rng::BzRng>();
    auto setting = std::make_unique<MathDLL_QLV004::DynamicDistributionWeighting>(r_iRTP);
    parts.math = MathDLL_QLV004::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, *setting, RTP, bonusRound,
                                                                 PlayerLevel, WildLower, WildHighter);
    parts.bonus = std::make_unique<MathDLL_QLV004::BonusGameObject>(parts.math->SpinResult(), *parts.rng, *setting,
                                                                    MathDLL_QLV004::MathGameFeature_QLV004::Table());
    // Moved last, because the setting is dereferenced for both the math and the bonus game above.
    parts.rtp = std::move(setting);
    return parts;
}
}  // namespace

void Birrolet::UseSeededSource(std::optional<uint64_t> seed) { Registration::UseSeededSource(seed); }

int64_t Birrolet::MostWinPerBet() {
    const int64_t card = BingoMath::ScoredRows::Of(MathDLL_QLV004::MathGameFeature_QLV004::Table()).MostPrize();
    // The round itself counts once and each bonus round once more: with a best card of 100 and
    // eight bonus rounds this gives 100 * 9 = 900.
    return card * (1 + MathDLL_QLV004::BonusGameObject::BONUS_ROUNDS);
}

void Birrolet::Register() {
    Registration::Register(BingoProtocol::GameType::Birrolet, [](const GameServerParams& p,
                                                                 std::unique_ptr<BingoMath::IRngGenerator> rng) {
        // Many of these arguments share a type, so a swapped pair would still compile; their order
        // must follow the constructor's.
        return std::make_unique<Birrolet>(p.machineId, p.denomIndex, p.baseRate, p.extraRate, p.bonusRound,
                                          p.playerLevel, p.wildLow, p.wildHigh, std::move(rng));
    });
}

Birrolet::Birrolet(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP, double RTP, int32_t bonusRound,
                   int32_t PlayerLevel, int32_t WildLower, int32_t WildHighter,
                   std::unique_ptr<BingoMath::IRngGenerator> rng)
    : PatternBingoServer(
          r_lEGMID, r_iDenomIndex,
          MakeParts(r_lEGMID, r_iRTP, RTP, bonusRound, PlayerLevel, WildLower, WildHighter, std::move(rng))) {
    engine::MutexLock lock(mutex_);
    // Runs after the base has taken over the parts, since it works on the math they contain.
    FollowReplayCards<MathDLL_QLV004::Core::IEmulatorMath>();
}

// Returns null when the math is not an emulator, is not emulating, or has no record for the card.
// Otherwise the pointer leads into the emulator's own data, so use it while mutex_ is held and do
// not keep it.
const std::vector<int32_t>* Birrolet::RecordedBonusBalls(int32_t cardId) {
    const auto* emulator = dynamic_cast<const MathDLL_QLV004::Core::IEmulatorMath*>(&MathLocked());
    if (!emulator || !emulator->IsEmulator()) return nullptr;
    const auto it = emulator->BonusDataSet().find(cardId);
    return it != emulator->BonusDataSet().end() ? &it->second : nullptr;
}

}  // namespace Tormelis::Birrolet
