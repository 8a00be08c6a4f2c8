// "freeGame.faceChange": in a free round the masks may turn into one face, and the changed screen
// pays as well; "bonusWheel": enough bonus symbols on a base screen stop a wheel of multiples of
// the total bet.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace slotmath::mechanics::facechange {

using namespace reader;

// In `chance` free rounds of a thousand whose first reel shows the mask, every mask turns into one
// face drawn by `weights`.
struct FaceChange {
    int32_t chance = 0;
    int32_t mask = -1;
    std::vector<int32_t> faces;
    std::vector<int32_t> weights;  // per face
};

// `count` or more of `symbol` on a base screen stop a wheel of multiples of the total bet, on a
// value of `strip` drawn by `weights`.
struct BonusWheel {
    int32_t symbol = -1;
    int32_t count = 3;
    std::vector<int32_t> strip;
    std::vector<int32_t> weights;  // per strip value
};

constexpr const char* kBonusTrigger = "bonusGame_01";
constexpr int32_t kNoFace = -1;

// What a round keeps for its record: the face the masks turned into (kNoFace: none), the mask
// cells, what the changed screen was paid at and its win.
struct Changed {
    int32_t face = kNoFace;
    int32_t multiplier = 1;
    uint64_t masks = 0;
    int64_t unit = 0;
    int64_t win = 0;
};

std::vector<int32_t> Weights(const Json& list, const std::string& where, size_t count, const char* what) {
    if (list.size() != count) throw MathError(where + ": one weight per " + what);
    std::vector<int32_t> weights;
    for (const Json& weight : list) weights.push_back(static_cast<int32_t>(Integer(weight, where, 0, 1'000'000)));
    if (std::accumulate(weights.begin(), weights.end(), int64_t{0}) <= 0)
        throw MathError(where + ": nothing has a weight");
    return weights;
}

void ParseFaceChange(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (math.hitPattern != SlotMath::HitPattern::WaysGame) throw MathError(where + ": the face change pays ways");
    FaceChange& change = math.parameters.Add<FaceChange>();
    change.chance = static_cast<int32_t>(Int(input.value, "chance", where, 0, 1000));
    change.mask = input.names.Id(Member(input.value, "mask", where), where + ".mask");
    const std::string facesWhere = where + ".faces";
    for (const Json& face : Array(Member(input.value, "faces", where), facesWhere)) {
        const int32_t id = input.names.Id(face, facesWhere);
        if (id == change.mask || id == math.scatter || math.wild[static_cast<size_t>(id)])
            throw MathError(facesWhere + ": a mask turns into a paying symbol other than itself");
        change.faces.push_back(id);
    }
    change.weights = Weights(Array(Member(input.value, "weights", where), where + ".weights"), where + ".weights",
                             change.faces.size(), "face");
}

void ParseBonusWheel(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    BonusWheel& wheel = math.parameters.Add<BonusWheel>();
    wheel.symbol = input.names.Id(Member(input.value, "symbol", where), where + ".symbol");
    if (wheel.symbol == math.scatter) throw MathError(where + ".symbol: the scatter starts the free game");
    wheel.count = static_cast<int32_t>(Int(input.value, "count", where, 1, kMaxCells));
    const std::string stripWhere = where + ".strip";
    for (const Json& value : Array(Member(input.value, "strip", where), stripWhere))
        wheel.strip.push_back(static_cast<int32_t>(Integer(value, stripWhere, 1, 10'000)));
    if (wheel.strip.size() < 3) throw MathError(stripWhere + ": a wheel shows three values");
    wheel.weights = Weights(Array(Member(input.value, "weights", where), where + ".weights"), where + ".weights",
                            wheel.strip.size(), "strip value");
}

int32_t DrawIndex(SpinRandom& random, const std::vector<int32_t>& weights) {
    uint32_t total = 0;
    for (int32_t weight : weights) total += static_cast<uint32_t>(weight);
    uint32_t draw = random.Below(total);
    size_t at = 0;
    while (draw >= static_cast<uint32_t>(weights[at])) draw -= static_cast<uint32_t>(weights[at++]);
    return static_cast<int32_t>(at);
}

// The landed screen with every mask cell showing `face`, paid as the round was; the face's own
// win leads its wins (the client relabels its cells), and its scatters pay once, landed.
Round ChangedScreen(const SlotGame& game, const Round& landed, const Changed& kept) {
    Round changed = game.Evaluation().NewRound();
    changed.table = landed.table;
    changed.stops = landed.stops;
    changed.screen = landed.screen;
    for (int32_t cell = 0; cell < game.Math().Cells(); ++cell)
        if ((kept.masks >> cell) & 1u) changed.screen[static_cast<size_t>(cell)] = static_cast<uint8_t>(kept.face);
    game.Evaluation().Evaluate(changed, kept.unit, kept.unit * game.Math().lineWayPayment, kept.multiplier);
    changed.scatterWin = 0;
    const auto faceWin = std::find_if(changed.wayWins.begin(), changed.wayWins.end(),
                                      [&kept](const WayWin& win) { return win.symbol == kept.face; });
    if (faceWin != changed.wayWins.end()) std::rotate(changed.wayWins.begin(), faceWin, faceWin + 1);
    return changed;
}

// The change stands only when the face wins on the changed screen; its win adds to the round's.
void Change(FreePlay& play, MechanicState&) {
    const FaceChange& change = *play.math.parameters.Find<FaceChange>();
    Changed& kept = play.round->records.Start<Changed>();
    if (play.random.Below(1000) >= static_cast<uint32_t>(change.chance)) return;
    const Round& landed = play.round->round;
    const auto mask = static_cast<uint8_t>(change.mask);
    // The round's face is read from the first reel's masks.
    if (std::find(landed.screen.begin(), landed.screen.begin() + play.math.rows, mask) ==
        landed.screen.begin() + play.math.rows)
        return;
    const int32_t face = change.faces[static_cast<size_t>(DrawIndex(play.random, change.weights))];
    Changed trial{face, play.PayMultiplier(), 0, play.stake.Unit(), 0};
    for (int32_t cell = 0; cell < play.math.Cells(); ++cell)
        if (landed.screen[static_cast<size_t>(cell)] == mask) trial.masks |= uint64_t{1} << cell;
    const Round changed = ChangedScreen(play.game, landed, trial);
    if (changed.wayWins.empty() || changed.wayWins.front().symbol != face) return;
    trial.win = changed.Win();
    kept = trial;
    play.round->round.lineWin += kept.win;
}

ReplyJson FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    const Changed& kept = round.records.Of<Changed>();
    const bool changed = kept.face != kNoFace;
    wire::Json record = wire::Json::object();
    record["isFaceChangeFlag"] = changed;
    record["modifyData"] = wire::Grid(
        game.Math(), [&](int32_t cell) { return changed && ((kept.masks >> cell) & 1u) ? kept.face : kNoFace; });
    record["waysGameResult"] =
        changed ? wire::WayGameResult(game.Math(), ChangedScreen(game, round.round, kept)) : wire::Json(nullptr);
    record["specialFeatureIndex"] = 0;
    return record;
}

void PlayWheel(SpinPlay& play) {
    const BonusWheel& wheel = *play.math.parameters.Find<BonusWheel>();
    BonusWheelGame& bonus = play.outcome.bonus;
    bonus = BonusWheelGame();
    if (play.outcome.triggered) return;
    for (int32_t cell = 0; cell < play.math.Cells(); ++cell)
        if (play.outcome.base.screen[static_cast<size_t>(cell)] == wheel.symbol) bonus.cells |= uint64_t{1} << cell;
    bonus.triggered = std::popcount(bonus.cells) >= wheel.count;
    if (!bonus.triggered) return;
    bonus.odds = wheel.strip[static_cast<size_t>(DrawIndex(play.random, wheel.weights))];
    bonus.total = int64_t{bonus.odds} * play.game.TotalBet(play.stake);
}

void MarkBase(const SlotGame& game, const SpinOutcome& outcome, ReplyJson& result) {
    if (!outcome.bonus.triggered) return;
    if (!wire::HitMarked(result)) wire::MarkHit(result, kBonusTrigger);
    result["baseGameTotalWin"] = outcome.base.Win() + outcome.bonus.total;
    result["specialFeatureResult"][0]["specialScreenHitData"] = wire::CellsHit(game.Math(), outcome.bonus.cells);
    result["specialFeatureResult"][0]["specialScreenWin"] = outcome.bonus.total;
}

const MechanicRegistration faceChange({"faceChange", MechanicStage::FreeGame, 85, &ParseFaceChange});
const MechanicRegistration bonusWheel({"bonusWheel", MechanicStage::AfterFreeGame, 40, &ParseBonusWheel});

const MechanicPlayRegistration changePlay({
    .name = "faceChange",
    .active = [](const SlotMath& math) { return math.parameters.Find<FaceChange>() != nullptr; },
    .freeSteps = {{FreePoint::AfterPay, 125, &Change}},
    .freeRecord = {135, &FreeRecord},
});
const MechanicPlayRegistration wheelPlay({
    .name = "bonusWheel",
    .active = [](const SlotMath& math) { return math.parameters.Find<BonusWheel>() != nullptr; },
    .spinSteps = {{SpinPoint::SpinEnd, 40, &PlayWheel}},
    .markBase = &MarkBase,
});

}  // namespace slotmath::mechanics::facechange

namespace slotmath::wire {

Json BonusGameResult(const SlotGame& game, const SpinOutcome& outcome) {
    const auto* wheel = game.Math().parameters.Find<mechanics::facechange::BonusWheel>();
    if (!wheel || !outcome.bonus.triggered) return nullptr;
    Json result = Json::object();
    result["bonusGameTotalWin"] = outcome.bonus.total;
    result["odds"] = outcome.bonus.odds;
    result["reelData"] = wheel->strip;
    return result;
}

}  // namespace slotmath::wire
