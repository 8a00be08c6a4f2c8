// "freeGame.faceChange": in a free round the masks may turn into one face, and the changed screen
// pays as well; "bonusWheel": enough bonus symbols on a base screen stop a wheel of multiples of
// the total bet.
#include "tools/devserver/slotmath/mechanics/FaceChange.h"

#include "tools/devserver/slotmath/Mechanic.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace slotmath::mechanics {

namespace facechange {

using namespace reader;

void ParseFaceChange(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (math.hitPattern != SlotMath::HitPattern::WaysGame) throw MathError(where + ": the face change pays ways");
    FaceChange& change = math.faceChange.emplace();
    change.chance = static_cast<int32_t>(Int(input.value, "chance", where, 0, 1000));
    change.mask = input.names.Id(Member(input.value, "mask", where), where + ".mask");
    const std::string facesWhere = where + ".faces";
    for (const Json& face : Array(Member(input.value, "faces", where), facesWhere)) {
        const int32_t id = input.names.Id(face, facesWhere);
        if (id == change.mask || id == math.scatter || math.wild[static_cast<size_t>(id)])
            throw MathError(facesWhere + ": a mask turns into a paying symbol other than itself");
        change.faces.push_back(id);
    }
    const std::string weightsWhere = where + ".weights";
    const Json& weights = Array(Member(input.value, "weights", where), weightsWhere);
    if (weights.size() != change.faces.size()) throw MathError(weightsWhere + ": one weight per face");
    for (const Json& weight : weights)
        change.weights.push_back(static_cast<int32_t>(Integer(weight, weightsWhere, 0, 1'000'000)));
    if (std::accumulate(change.weights.begin(), change.weights.end(), int64_t{0}) <= 0)
        throw MathError(weightsWhere + ": no face has a weight");
}

void ParseBonusWheel(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    BonusWheel& wheel = math.bonusWheel.emplace();
    wheel.symbol = input.names.Id(Member(input.value, "symbol", where), where + ".symbol");
    if (wheel.symbol == math.scatter) throw MathError(where + ".symbol: the scatter starts the free game");
    wheel.count = static_cast<int32_t>(Int(input.value, "count", where, 1, kMaxCells));
    const std::string stripWhere = where + ".strip";
    for (const Json& value : Array(Member(input.value, "strip", where), stripWhere))
        wheel.strip.push_back(static_cast<int32_t>(Integer(value, stripWhere, 1, 10'000)));
    if (wheel.strip.size() < 3) throw MathError(stripWhere + ": a wheel shows three values");
    const std::string weightsWhere = where + ".weights";
    const Json& weights = Array(Member(input.value, "weights", where), weightsWhere);
    if (weights.size() != wheel.strip.size()) throw MathError(weightsWhere + ": one weight per strip value");
    for (const Json& weight : weights)
        wheel.weights.push_back(static_cast<int32_t>(Integer(weight, weightsWhere, 0, 1'000'000)));
    if (std::accumulate(wheel.weights.begin(), wheel.weights.end(), int64_t{0}) <= 0)
        throw MathError(weightsWhere + ": no value has a weight");
}

const MechanicRegistration faceChange({"faceChange", MechanicStage::FreeGame, 85, &ParseFaceChange});
const MechanicRegistration bonusWheel({"bonusWheel", MechanicStage::AfterFreeGame, 40, &ParseBonusWheel});

}  // namespace facechange

namespace {

int32_t DrawIndex(SpinRandom& random, const std::vector<int32_t>& weights) {
    uint32_t total = 0;
    for (int32_t weight : weights) total += static_cast<uint32_t>(weight);
    uint32_t draw = random.Below(total);
    size_t at = 0;
    while (draw >= static_cast<uint32_t>(weights[at])) draw -= static_cast<uint32_t>(weights[at++]);
    return static_cast<int32_t>(at);
}

}  // namespace

void PlayFaceChange(const SlotMath& math, const Evaluator& evaluator, SpinRandom& random, const Stake& stake,
                    int64_t totalBet, int32_t multiplier, FreeRound& free) {
    const FaceChange& change = *math.faceChange;
    free.changeSymbol = -1;
    if (random.Below(1000) >= static_cast<uint32_t>(change.chance)) return;
    const auto mask = static_cast<uint8_t>(change.mask);
    const uint8_t* first = free.round.screen.data();
    // The change symbol of the round is read from the first reel's masks.
    if (std::find(first, first + math.rows, mask) == first + math.rows) return;
    const int32_t face = change.faces[static_cast<size_t>(DrawIndex(random, change.weights))];
    if (free.changed.wayWins.capacity() == 0) free.changed = evaluator.NewRound();
    free.changed.table = free.round.table;
    free.changed.stops = free.round.stops;
    free.changed.screen = free.round.screen;
    free.masks = 0;
    for (int32_t cell = 0; cell < math.Cells(); ++cell)
        if (free.changed.screen[static_cast<size_t>(cell)] == mask) {
            free.changed.screen[static_cast<size_t>(cell)] = static_cast<uint8_t>(face);
            free.masks |= uint64_t{1} << cell;
        }
    evaluator.Evaluate(free.changed, stake.Unit(), totalBet, multiplier);
    free.changed.scatterWin = 0;  // the landed screen's scatters pay once
    // The face's own win leads the changed result: the client relabels its cells.
    const auto faceWin = std::find_if(free.changed.wayWins.begin(), free.changed.wayWins.end(),
                                      [face](const WayWin& win) { return win.symbol == face; });
    if (faceWin == free.changed.wayWins.end()) return;
    std::rotate(free.changed.wayWins.begin(), faceWin, faceWin + 1);
    free.changeSymbol = face;
}

void PlayBonusWheel(const SlotMath& math, SpinRandom& random, int64_t totalBet, const Round& base,
                    BonusWheelGame& bonus) {
    const BonusWheel& wheel = *math.bonusWheel;
    bonus.cells = 0;
    for (int32_t cell = 0; cell < math.Cells(); ++cell)
        if (base.screen[static_cast<size_t>(cell)] == wheel.symbol) bonus.cells |= uint64_t{1} << cell;
    bonus.triggered = std::popcount(bonus.cells) >= wheel.count;
    bonus.odds = 0;
    bonus.total = 0;
    if (!bonus.triggered) return;
    bonus.odds = wheel.strip[static_cast<size_t>(DrawIndex(random, wheel.weights))];
    bonus.total = int64_t{bonus.odds} * totalBet;
}

}  // namespace slotmath::mechanics
