// "freeGame.reelSwap": in a free round a reel before the last may trade places with the last; the
// screen the swap makes pays as well as the one the reels landed on.
#include "tools/devserver/slotmath/mechanics/ReelSwap.h"

#include "tools/devserver/slotmath/Mechanic.h"

#include <numeric>

namespace slotmath::mechanics {

namespace reelswap {

using namespace reader;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (math.hitPattern != SlotMath::HitPattern::WaysGame) throw MathError(where + ": the swap pays ways");
    if (math.reels < 2) throw MathError(where + ": a swap needs two reels");
    ReelSwap& swap = math.reelSwap.emplace();
    swap.chance = static_cast<int32_t>(Int(input.value, "chance", where, 0, 1000));
    const std::string weightsWhere = where + ".reelWeights";
    const Json& weights = Array(Member(input.value, "reelWeights", where), weightsWhere);
    if (weights.size() != static_cast<size_t>(math.reels - 1))
        throw MathError(weightsWhere + ": one weight per reel before the last");
    for (const Json& weight : weights)
        swap.reelWeights.push_back(static_cast<int32_t>(Integer(weight, weightsWhere, 0, 1'000'000)));
    if (std::accumulate(swap.reelWeights.begin(), swap.reelWeights.end(), int64_t{0}) <= 0)
        throw MathError(weightsWhere + ": no reel has a weight");
}

const MechanicRegistration registration({"reelSwap", MechanicStage::FreeGame, 80, &Parse});

}  // namespace reelswap

void PlayReelSwap(const SlotMath& math, const Evaluator& evaluator, SpinRandom& random, const Stake& stake,
                  int64_t totalBet, int32_t multiplier, FreeRound& free) {
    const ReelSwap& swap = *math.reelSwap;
    free.swapReel = -1;
    if (random.Below(1000) >= static_cast<uint32_t>(swap.chance)) return;
    uint32_t total = 0;
    for (int32_t weight : swap.reelWeights) total += static_cast<uint32_t>(weight);
    uint32_t draw = random.Below(total);
    int32_t reel = 0;
    while (draw >= static_cast<uint32_t>(swap.reelWeights[static_cast<size_t>(reel)]))
        draw -= static_cast<uint32_t>(swap.reelWeights[static_cast<size_t>(reel++)]);
    free.swapReel = reel;
    if (free.swapped.wayWins.capacity() == 0) free.swapped = evaluator.NewRound();
    free.swapped.table = free.round.table;
    free.swapped.stops = free.round.stops;
    free.swapped.screen = free.round.screen;
    const int32_t last = math.reels - 1;
    for (int32_t row = 0; row < math.rows; ++row)
        std::swap(free.swapped.screen[static_cast<size_t>(reel * math.rows + row)],
                  free.swapped.screen[static_cast<size_t>(last * math.rows + row)]);
    evaluator.Evaluate(free.swapped, stake.Unit(), totalBet, multiplier);
    // The scatters are the landed screen's: the swap moves them but starts nothing.
    free.swapped.scatterWin = 0;
}

}  // namespace slotmath::mechanics
