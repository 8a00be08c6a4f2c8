#include "bingo/fennick/server/Fennick.h"

#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathObjectFactory.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/RecoverRecordStore.h"

namespace Tormelis {
template class PatternBingoServer<Fennick::FennickRules>;
}  // namespace Tormelis

namespace Tormelis::Fennick {

namespace {
// The seed of the source new games deal from; read and written on the main thread, where the
// host builds its games.
std::optional<uint64_t>& DealingSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}
}  // namespace

Fennick::Parts Fennick::MakeParts(int64_t r_lEGMID, double r_iRTP, int32_t PlayerLevel, int32_t WildLow,
                                  int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng) {
    if (WildHigh < 1) {
        WildLow = kDefaultWildLow;
        WildHigh = kDefaultWildHigh;
    }
    Parts parts;
    parts.rng = rng ? std::move(rng) : std::make_unique<MathDLL_QLV007::Rng::BzRng>();
    parts.math =
        MathDLL_QLV007::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, r_iRTP, PlayerLevel, WildLow, WildHigh);
    parts.bonus = std::make_unique<NoBonusGame>();
    return parts;
}

Fennick::Fennick(int64_t r_lEGMID, int32_t r_iDenomIndex, double r_iRTP, int32_t PlayerLevel, int32_t WildLow,
                 int32_t WildHigh, std::unique_ptr<BingoMath::IRngGenerator> rng)
    : Fennick(r_lEGMID, r_iDenomIndex, MakeParts(r_lEGMID, r_iRTP, PlayerLevel, WildLow, WildHigh, std::move(rng))) {}

Fennick::Fennick(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : PatternBingoServer(r_lEGMID, r_iDenomIndex, std::move(parts)) {}

void Fennick::SetWildRange(int32_t lower, int32_t Highter) {
    if (Highter >= 1) PatternBingoServer::SetWildRange(lower, Highter);
}

void Fennick::UseSeededSource(std::optional<uint64_t> seed) { DealingSeed() = seed; }

void Fennick::Register() {
    // Round records keep each card's bingo type; every title's math shares the type and its name.
    RecoverRecordStore::RegisterEnum<BingoMath::BingoType>("MathDLL_QLV003.MathDefine.BingoType");
    BingoGameServers::Register(
        BingoProtocol::GameType::Fennick,
        [](const GameServerParams& p) {
            std::unique_ptr<BingoMath::IRngGenerator> rng;
            if (DealingSeed()) rng = std::make_unique<MathDLL_QLV007::Rng::SeededRng>(*DealingSeed());
            return std::make_unique<Fennick>(p.machineId, p.denomIndex, static_cast<double>(p.baseRate), p.playerLevel,
                                             p.wildLow, p.wildHigh, std::move(rng));
        },
        &UseSeededSource);
}

}  // namespace Tormelis::Fennick
