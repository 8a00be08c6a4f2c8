// "freeGame.wildStrips": every free strip of the reels after the first ends in a block of wilds
// (symbol 0); each round up to `lastWildRound` adds one, two or four of them (by the round's
// special feature) to what the reels keep, and the round's cut drops the rest of the block. The
// reels after the first stop on their cut strips, as the client rolls them.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace slotmath::mechanics::wildstrips {

using namespace reader;

constexpr size_t kFeatures = 3;  // none, super card, super card plus
constexpr std::array<int32_t, kFeatures> kRowsOf{1, 2, 4};

struct WildStrips {
    int32_t block = 0;          // wilds at the end of every cut reel's free strip
    int32_t lastWildRound = 0;  // rounds after it add no wild
    std::array<int32_t, kFeatures> featureWeights{};
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (math.wild.empty() || !math.wild[0] || math.IsScatter(0))
        throw MathError(where + ": the added wilds are symbol 0, which must be a wild");
    if (math.reels < 2) throw MathError(where + ": the reels after the first are cut");
    WildStrips& strips = math.parameters.Add<WildStrips>();
    strips.block = Int(input.value, "wildBlock", where, 1, 1000);
    strips.lastWildRound = Int(input.value, "lastWildRound", where, 1, 1000);
    const std::string weightsWhere = where + ".featureWeights";
    const Json& weights = Array(Member(input.value, "featureWeights", where), weightsWhere);
    if (weights.size() != kFeatures) throw MathError(weightsWhere + ": one weight per special feature");
    for (size_t i = 0; i < kFeatures; ++i)
        strips.featureWeights[i] = static_cast<int32_t>(Integer(weights[i], weightsWhere, 0, 1'000'000));
    if (std::accumulate(strips.featureWeights.begin(), strips.featureWeights.end(), int64_t{0}) <= 0)
        throw MathError(weightsWhere + ": no feature has a weight");
    // The client cuts below the block and draws a filler run from what is left: the kept part must
    // outlast the screen.
    for (size_t table = 0; table < math.free.tables.size(); ++table)
        for (int32_t reel = 1; reel < math.reels; ++reel) {
            const auto& strip = math.free.tables[table][static_cast<size_t>(reel)];
            const std::string stripWhere =
                where + ": free table " + std::to_string(table) + " reel " + std::to_string(reel);
            if (static_cast<int64_t>(strip.size()) < int64_t{strips.block} + 2 * math.rows + 8)
                throw MathError(stripWhere + " is too short for its wild block");
            if (!std::all_of(strip.end() - strips.block, strip.end(), [](int32_t symbol) { return symbol == 0; }))
                throw MathError(stripWhere + " does not end in its wild block");
        }
}

struct Added {
    int32_t wilds = 0;  // per reel, in the rounds so far
};

// What a round's record names.
struct Cut {
    int32_t feature = 0;
    int32_t cut = 0;
};

void Start(FreePlay&, MechanicState& state) { state.Start<Added>(); }

int32_t DrawFeature(SpinRandom& random, const WildStrips& strips) {
    uint32_t total = 0;
    for (int32_t weight : strips.featureWeights) total += static_cast<uint32_t>(weight);
    uint32_t draw = random.Below(total);
    int32_t feature = 0;
    while (draw >= static_cast<uint32_t>(strips.featureWeights[static_cast<size_t>(feature)]))
        draw -= static_cast<uint32_t>(strips.featureWeights[static_cast<size_t>(feature++)]);
    return feature;
}

// Adds the round's wilds and stops the reels after the first on their cut strips.
void CutStrips(FreePlay& play, MechanicState& state) {
    const WildStrips& strips = *play.math.parameters.Find<WildStrips>();
    int32_t& added = state.Of<Added>().wilds;
    Cut& kept = play.round->records.Start<Cut>();
    kept.feature = DrawFeature(play.random, strips);
    if (play.number <= strips.lastWildRound)
        added = std::min(added + kRowsOf[static_cast<size_t>(kept.feature)], strips.block);
    kept.cut = strips.block - added;

    const FlatStrips& flat = play.game.FreeStrips();
    Round& round = play.round->round;
    const int32_t rows = play.math.rows;
    for (int32_t reel = 1; reel < play.math.reels; ++reel) {
        const size_t at = static_cast<size_t>(round.table * flat.reels + reel);
        const uint8_t* strip = &flat.symbols[flat.offsets[at]];
        const uint32_t length = flat.lengths[at] - static_cast<uint32_t>(kept.cut);
        uint32_t position = play.random.Below(length);
        round.stops[static_cast<size_t>(reel)] = static_cast<int32_t>(position);
        for (int32_t row = 0; row < rows; ++row) {
            round.screen[static_cast<size_t>(reel * rows + row)] = strip[position];
            if (++position == length) position = 0;
        }
    }
    play.round->shown = round.screen;
}

ReplyJson Record(const SlotGame&, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    const Cut& kept = round.records.Of<Cut>();
    ReplyJson record = ReplyJson::object();
    record["extendPlayerWin"] = round.round.Win();
    record["specialFeatureIndex"] = kept.feature;
    record["reelLengthChangeNum"] = kept.cut;
    return record;
}

// The stop values and the damping symbols of the cut reels count on their cut strips.
void MarkFree(const SlotGame& game, const FreeGame& free, size_t index, ReplyJson& one) {
    const SlotMath& math = game.Math();
    const FreeRound& round = free.rounds[index];
    const int32_t cut = round.records.Of<Cut>().cut;
    ReplyJson& info = one["displayInfo"];
    for (int32_t reel = 1; reel < math.reels; ++reel) {
        const auto& strip = math.free.tables[static_cast<size_t>(round.round.table)][static_cast<size_t>(reel)];
        const int64_t length = static_cast<int64_t>(strip.size()) - cut;
        const int64_t stop = round.round.stops[static_cast<size_t>(reel)];
        info["dampInfo"][static_cast<size_t>(reel)] = {strip[static_cast<size_t>((stop + length - 1) % length)],
                                                       strip[static_cast<size_t>((stop + math.rows) % length)]};
        info["rngInfo"][static_cast<size_t>(reel)] = {stop == 0 ? length : stop};
    }
}

const MechanicRegistration registration({"wildStrips", MechanicStage::FreeGame, 87, &Parse});
const MechanicPlayRegistration play({
    .name = "wildStrips",
    .active = [](const SlotMath& math) { return math.parameters.Find<WildStrips>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 85, &Start}, {FreePoint::AfterStops, 85, &CutStrips}},
    .freeRecord = {137, &Record},
    .markFree = &MarkFree,
});

}  // namespace slotmath::mechanics::wildstrips
