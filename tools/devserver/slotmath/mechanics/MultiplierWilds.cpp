// "multiplierWilds": a base round whose line wins take a wild in draws one multiplier by weight,
// which every wild of its screen carries: each line win through a wild pays times it. The round's
// record gives the multiplier of every wild cell (0 elsewhere, and everywhere when no win took a
// wild) beside the hold-and-spin feature's members. Rounds without such a win draw nothing.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpin.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpinRecord.h"

#include <numeric>

namespace slotmath::mechanics::multiplierwilds {

using namespace reader;

// The two lists run in parallel: the index drawn from `weights` picks the entry of `values`.
struct MultiplierWilds {
    std::vector<int32_t> values;
    std::vector<int32_t> weights;  // one per value
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    // TakesAWild follows a win from reel 0 onwards, which fits only wins counted from the left.
    if (math.hitPattern != SlotMath::HitPattern::LeftToRight || !math.HasWild())
        throw MathError(where + ": multiplies the line wins a wild takes part in");
    const Json& values = Array(Member(input.value, "values", where), where + ".values");
    const Json& weights = Array(Member(input.value, "weights", where), where + ".weights", values.size());
    if (weights.size() != values.size()) throw MathError(where + ".weights: one weight per value");
    MultiplierWilds& multipliers = math.parameters.Add<MultiplierWilds>();
    // A weight may be 0, but a multiplier is at least 1, so a win is never reduced.
    for (size_t i = 0; i < values.size(); ++i) {
        multipliers.values.push_back(static_cast<int32_t>(Integer(values[i], where + ".values", 1, 100)));
        multipliers.weights.push_back(static_cast<int32_t>(Integer(weights[i], where + ".weights", 0, 1'000'000)));
    }
    if (std::accumulate(multipliers.weights.begin(), multipliers.weights.end(), int64_t{0}) <= 0)
        throw MathError(where + ".weights: no value has a weight");
}

// Looks only at the reels the win covers; a wild further along the line does not count. Screen
// cells run reel by reel: with three rows, row 1 of reel 2 is cell 2 * 3 + 1 = 7.
bool TakesAWild(const SlotMath& math, const Round& round, const LineWin& win) {
    const auto& rows = math.lines[static_cast<size_t>(win.line)];
    for (int32_t reel = 0; reel < win.count; ++reel)
        if (math.wild[round.screen[static_cast<size_t>(reel * math.rows + rows[static_cast<size_t>(reel)])]])
            return true;
    return false;
}

bool AnyWinTakesAWild(const SlotMath& math, const Round& round) {
    for (const LineWin& win : round.lineWins)
        if (TakesAWild(math, round, win)) return true;
    return false;
}

void MultiplyBase(SpinPlay& play) {
    SpinOutcome& outcome = play.outcome;
    outcome.baseWildMultiplier = 1;
    // Leaves before the draw, so a round without such a win takes nothing from the random
    // sequence.
    if (!AnyWinTakesAWild(play.math, outcome.base)) return;
    const MultiplierWilds& multipliers = *play.math.parameters.Find<MultiplierWilds>();
    const int32_t multiplier = multipliers.values[static_cast<size_t>(DrawWeighted(play.random, multipliers.weights))];
    outcome.baseWildMultiplier = multiplier;
    for (LineWin& win : outcome.base.lineWins) {
        if (!TakesAWild(play.math, outcome.base, win)) continue;
        // The total gets only the increase, worked out before the win itself changes. A win of 50
        // at multiplier 3 adds 100 to `lineWin` and becomes 150; in the other order it would add
        // 300.
        outcome.base.lineWin += win.win * (multiplier - 1);
        win.win *= multiplier;
    }
}

ReplyJson BaseRecord(const SlotGame& game, const SpinOutcome& outcome) {
    const SlotMath& math = game.Math();
    // Starts from the hold-and-spin record where the title has that feature, so that both sets of
    // members share one object.
    ReplyJson record = math.parameters.Find<HoldAndSpin>()
                           ? holdandspin::LinkRecord(game, outcome.link, outcome.totalBet)
                           : ReplyJson::object();
    // Tested again because a multiplier of 1 can also be a drawn value, so `baseWildMultiplier`
    // alone does not tell whether a win took a wild. MultiplyBase changes neither the screen nor
    // the length of a win, so the answer is the same as before the draw.
    const bool carried = AnyWinTakesAWild(math, outcome.base);
    // Once one win takes a wild, every wild on the screen shows the multiplier, including those in
    // no win.
    record["wildMultiple"] = wire::Grid(math, [&](int32_t cell) {
        return carried && math.wild[outcome.base.screen[static_cast<size_t>(cell)]] ? outcome.baseWildMultiplier : 0;
    });
    return record;
}

const MechanicRegistration registration({"multiplierWilds", MechanicStage::BeforeFreeGame, 5, &Parse});
const MechanicPlayRegistration play({
    .name = "multiplierWilds",
    .active = [](const SlotMath& math) { return math.parameters.Find<MultiplierWilds>() != nullptr; },
    .spinSteps = {{SpinPoint::BaseEnd, 20, &MultiplyBase}},
    .baseRecord = {25, &BaseRecord},
    .readsWins = true,
});

}  // namespace slotmath::mechanics::multiplierwilds
