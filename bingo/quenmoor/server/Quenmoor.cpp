/*
 * Builds the game server for one title on top of the shared pattern-bingo template, whose code is
 * instantiated here for the program. Construction gathers the random source, the weighting, the
 * math and the bonus game into one bundle, hands it to the base class and then, if the math can
 * replay recorded rounds, listens for its card changes. The host gets a factory that makes such
 * servers from its own parameters. A replaying math also supplies the recorded bonus balls, looked
 * up by card.
 */
#include "bingo/quenmoor/server/Quenmoor.h"

#include "bingo/common/math/ScoredRows.h"
#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/common/server/TitleRegistration.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/math/BzRng.h"
#include "bingo/quenmoor/math/IEmulatorMath.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

namespace Tormelis {
template class PatternBingoServer<Quenmoor::QuenmoorRules>;
}  // namespace Tormelis

namespace Tormelis::Quenmoor {

// This title's seeded dealing and its sign-up with the host.
using Registration = TitleRegistration<Quenmoor, MathDLL_QLV003::Rng::SeededRng>;

namespace {
Quenmoor::Parts MakeParts(int64_t r_lEGMID, int32_t r_iRTP, double rtp, int32_t bonusRound, int32_t PlayerLevel,
                          int32_t WildLow, int32_t WildHigh, std::unique_ptr<MathDLL_QLV003::Rng::IRngGenerator> rng) {
    Quenmoor::Parts parts;
    // A null rng selects a BzRng, so the parts below can dereference the source without a check.
    parts.rng = rng ? std::move(rng) : std::make_unique<MathDLL_QLV003::Rng::BzRng>();
    auto setting = std::make_unique<MathDLL_QLV003::DynamicDistributionWeighting>(r_iRTP);
    // The math has to exist before the bonus game, which is built on the math's spin result and
    // shares its random source and weighting.
    parts.math = MathDLL_QLV003::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, *setting, rtp, bonusRound,
                                                                 PlayerLevel, WildLow, WildHigh);
    parts.bonus = std::make_unique<MathDLL_QLV003::BonusGameObject>(
        parts.math->SpinResult(), *parts.rng, *setting, MathDLL_QLV003::MathGameFeature_QLV003::Table(),
        MathDLL_QLV003::MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT());
    // Moving the pointer changes the owner but not the object's address, so the weighting passed
    // on as *setting above stays where it was.
    parts.rtp = std::move(setting);
    return parts;
}
}  // namespace

void Quenmoor::UseSeededSource(std::optional<uint64_t> seed) { Registration::UseSeededSource(seed); }

int64_t Quenmoor::MostWinPerBet() {
    const int64_t card = BingoMath::ScoredRows::Of(MathDLL_QLV003::MathGameFeature_QLV003::Table()).MostPrize();
    // The added 1 is the round itself: with a best card of 100 and 3 bonus rounds this gives 100 *
    // 4 = 400.
    return card * (1 + MathDLL_QLV003::BonusGameObject::BONUS_ROUNDS);
}

void Quenmoor::Register() {
    Registration::Register(BingoProtocol::GameType::Quenmoor, [](const GameServerParams& p,
                                                                 std::unique_ptr<BingoMath::IRngGenerator> rng) {
        return std::make_unique<Quenmoor>(p.machineId, p.denomIndex, p.baseRate, p.extraRate, p.bonusRound,
                                          p.playerLevel, p.wildLow, p.wildHigh, std::move(rng));
    });
}

Quenmoor::Quenmoor(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP, double rtp, int32_t bonusRound,
                   int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh,
                   std::unique_ptr<MathDLL_QLV003::Rng::IRngGenerator> rng)
    : PatternBingoServer(r_lEGMID, r_iDenomIndex,
                         MakeParts(r_lEGMID, r_iRTP, rtp, bonusRound, PlayerLevel, WildLow, WildHigh, std::move(rng))) {
    engine::MutexLock lock(mutex_);
    // A replay tells when its next round is played on other cards; the client gets them at once.
    if (auto* emulator = dynamic_cast<MathDLL_QLV003::Core::IEmulatorMath*>(&MathLocked())) {
        // Raised by the math inside a command, under the lock.
        emulator->AddChangeCardNumbersHandler([this](const MathDLL_QLV003::Core::ChangeCardNumbersArgs&)
                                                  REQUIRES(mutex_) {
                                                      NewCards();
                                                      SendCards();
                                                  });
    }
}

const std::vector<int32_t>* Quenmoor::RecordedBonusBalls(int32_t cardId) {
    const auto* emulator = dynamic_cast<const MathDLL_QLV003::Core::IEmulatorMath*>(&MathLocked());
    // Having the interface is not enough: a math that is not replaying at the moment has no
    // recorded balls to give.
    if (!emulator || !emulator->IsEmulator()) return nullptr;
    const auto it = emulator->BonusDataSet().find(cardId);
    // The result points into the math's own data set, so the caller must not keep it beyond that
    // entry's life. Null also means that nothing was recorded for this card.
    return it != emulator->BonusDataSet().end() ? &it->second : nullptr;
}

}  // namespace Tormelis::Quenmoor
