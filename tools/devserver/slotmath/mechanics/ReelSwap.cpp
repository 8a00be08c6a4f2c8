// "freeGame.reelSwap": in a free round a reel before the last may trade places with the last; the
// screen the swap makes pays as well as the one the reels landed on.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <numeric>

namespace slotmath::mechanics::reelswap {

using namespace reader;

// In `chance` free rounds of a thousand one of the reels before the last, drawn by `reelWeights`,
// trades places with the last reel.
struct ReelSwap {
    int32_t chance = 0;
    std::vector<int32_t> reelWeights;  // per reel before the last
};

// What a round keeps for its record: the reel that swapped (-1: none), what the swapped screen was
// paid at, and its win.
struct Swapped {
    int32_t reel = -1;
    int32_t multiplier = 1;
    int64_t unit = 0;
    int64_t win = 0;
};

constexpr int32_t kNoSwap = -1;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (math.hitPattern != SlotMath::HitPattern::WaysGame) throw MathError(where + ": the swap pays ways");
    if (math.reels < 2) throw MathError(where + ": a swap needs two reels");
    ReelSwap& swap = math.parameters.Add<ReelSwap>();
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

// The landed screen with `reel` and the last trading places.
Round SwappedScreen(const SlotGame& game, const Round& landed, int32_t reel) {
    const SlotMath& math = game.Math();
    Round swapped = game.Evaluation().NewRound();
    swapped.table = landed.table;
    swapped.stops = landed.stops;
    swapped.screen = landed.screen;
    const int32_t last = math.reels - 1;
    for (int32_t row = 0; row < math.rows; ++row)
        std::swap(swapped.screen[static_cast<size_t>(reel * math.rows + row)],
                  swapped.screen[static_cast<size_t>(last * math.rows + row)]);
    return swapped;
}

// The swapped screen's ways, paid as the round's; its scatters are the landed screen's, which pay once.
void PayScreen(const SlotGame& game, const Swapped& kept, Round& swapped) {
    game.Evaluation().Evaluate(swapped, kept.unit, kept.unit * game.Math().lineWayPayment, kept.multiplier);
    swapped.scatterWin = 0;
}

// Its ways' win is the reply's landed result; the swapped screen's adds to the round's win.
void Swap(FreePlay& play, MechanicState&) {
    const ReelSwap& swap = *play.math.parameters.Find<ReelSwap>();
    Swapped& kept = play.round->records.Start<Swapped>();
    kept.reel = kNoSwap;
    if (play.random.Below(1000) >= static_cast<uint32_t>(swap.chance)) return;
    uint32_t total = 0;
    for (int32_t weight : swap.reelWeights) total += static_cast<uint32_t>(weight);
    uint32_t draw = play.random.Below(total);
    int32_t reel = 0;
    while (draw >= static_cast<uint32_t>(swap.reelWeights[static_cast<size_t>(reel)]))
        draw -= static_cast<uint32_t>(swap.reelWeights[static_cast<size_t>(reel++)]);
    kept.reel = reel;
    kept.multiplier = play.PayMultiplier();
    kept.unit = play.stake.Unit();
    Round swapped = SwappedScreen(play.game, play.round->round, reel);
    PayScreen(play.game, kept, swapped);
    kept.win = swapped.Win();
    play.round->round.lineWin += kept.win;
}

ReplyJson Record(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    const Swapped& kept = round.records.Of<Swapped>();
    wire::Json record = wire::Json::object();
    record["reelChangeIdx"] = kept.reel;
    record["extendPlayerWin"] = kept.reel == kNoSwap ? 0 : kept.win;
    record["specialFeatureIndex"] = 0;
    if (kept.reel == kNoSwap) {
        record["waysGameResult"] = nullptr;
        return record;
    }
    // The swapped screen is paid again for its ways, as the round paid it.
    Round swapped = SwappedScreen(game, round.round, kept.reel);
    PayScreen(game, kept, swapped);
    record["waysGameResult"] = wire::WayGameResult(game.Math(), swapped);
    return record;
}

const MechanicRegistration registration({"reelSwap", MechanicStage::FreeGame, 80, &Parse});
const MechanicPlayRegistration play({
    .name = "reelSwap",
    .active = [](const SlotMath& math) { return math.parameters.Find<ReelSwap>() != nullptr; },
    .freeSteps = {{FreePoint::AfterPay, 120, &Swap}},
    .freeRecord = {130, &Record},
});

}  // namespace slotmath::mechanics::reelswap
