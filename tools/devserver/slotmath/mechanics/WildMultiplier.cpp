// "wildMultiplier": one multiplier per round, drawn by weight, for the line wins a wild takes part in.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/WildMultiplierRound.h"

namespace slotmath::mechanics::wildmultiplier {

using namespace reader;

// Wilds that multiply every line win they take part in: one multiplier per round, drawn by weight,
// in the base game and in each free round alike.
struct WildMultiplier {
    // From 1 to 100 each; a drawn 1 leaves the round's wins as they are.
    std::vector<int32_t> values;
    std::vector<int32_t> weights;  // one per value
};

// Checks the title's rules and reads two parallel lists, where index i of one belongs to index i
// of the other; bad input ends in a MathError.
void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& multiplierWhere = input.where;
    // The test for no symbols stands before the look at wild[0], so an empty symbol list throws
    // without that entry being read.
    if (math.hitPattern != SlotMath::HitPattern::LeftToRight || math.symbols.empty() || !math.wild[0])
        throw MathError(multiplierWhere + ": multiplies line wins through the wild of id 0");
    const Json& object = input.value;
    const Json& values = Array(Member(object, "values", multiplierWhere), multiplierWhere + ".values");
    const Json& weights =
        Array(Member(object, "weights", multiplierWhere), multiplierWhere + ".weights", values.size());
    if (weights.size() != values.size()) throw MathError(multiplierWhere + ".weights: one weight per value");
    WildMultiplier& multiplier = math.parameters.Add<WildMultiplier>();
    // Summed in 64 bits: at up to 1,000,000 a weight, some 2,150 entries could overflow 32 bits.
    int64_t total = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        multiplier.values.push_back(static_cast<int32_t>(Integer(values[i], multiplierWhere + ".values", 1, 100)));
        multiplier.weights.push_back(
            static_cast<int32_t>(Integer(weights[i], multiplierWhere + ".weights", 0, 1'000'000)));
        total += multiplier.weights.back();
    }
    // Single weights may be 0, which keeps a value listed but undrawn; all of them 0 would leave
    // nothing to draw.
    if (total <= 0) throw MathError(multiplierWhere + ".weights: no value has a weight");
}

const MechanicRegistration registration({"wildMultiplier", MechanicStage::BeforeFreeGame, 0, &Parse});

// The round's multiplier, drawn by weight.
int32_t Draw(const SlotMath& math, SpinRandom& random) {
    // Not checked for null: this relies on Parse having added the parameters.
    const WildMultiplier& multiplier = *math.parameters.Find<WildMultiplier>();
    return multiplier.values[static_cast<size_t>(DrawWeighted(random, multiplier.weights))];
}

// Multiplies every line win with a wild among its matched cells by `multiplier`.
void MultiplyWildLines(const SlotMath& math, Round& round, int32_t multiplier) {
    if (multiplier <= 1) return;
    for (LineWin& win : round.lineWins) {
        const auto& rows = math.lines[static_cast<size_t>(win.line)];
        bool wild = false;
        // Only the first win.count reels are looked at, so a wild further along the line does not
        // count. The screen is stored reel by reel: with 3 rows, row 1 of reel 2 is cell 2 * 3 + 1
        // = 7.
        for (int32_t reel = 0; reel < win.count && !wild; ++reel)
            wild = math.wild[round.screen[static_cast<size_t>(reel * math.rows + rows[static_cast<size_t>(reel)])]];
        if (!wild) continue;
        // The total takes the increase while win.win is still the unmultiplied win: a win of 20 at
        // multiplier 3 adds 40 here, then becomes 60. The other order would add 120.
        round.lineWin += win.win * (multiplier - 1);
        win.win *= multiplier;
    }
}

// Draws even when no line has won, so the outcome holds a multiplier for BaseRecord either way.
void MultiplyBase(SpinPlay& play) {
    play.outcome.baseWildMultiplier = Draw(play.math, play.random);
    MultiplyWildLines(play.math, play.outcome.base, play.outcome.baseWildMultiplier);
}

// Draws anew for each free round and carries nothing over, so the mechanic state stays unused.
void MultiplyFree(FreePlay& play, MechanicState&) {
    const int32_t multiplier = Draw(play.math, play.random);
    play.round->records.Start<WildMultiplierRound>().multiplier = multiplier;
    MultiplyWildLines(play.math, play.round->round, multiplier);
}

wire::Json BaseRecord(const SlotGame&, const SpinOutcome& outcome) {
    return wire::Json{{"wildMultiper", outcome.baseWildMultiplier}};
}

const MechanicPlayRegistration play({
    .name = "wildMultiplier",
    .active = [](const SlotMath& math) { return math.parameters.Find<WildMultiplier>() != nullptr; },
    .freeSteps = {{FreePoint::AfterPay, 95, &MultiplyFree}},
    .spinSteps = {{SpinPoint::BaseEnd, 10, &MultiplyBase}},
    .baseRecord = {40, &BaseRecord},
    .readsWins = true,
});

}  // namespace slotmath::mechanics::wildmultiplier
