// "freeGame.mysteryWilds": a free round may turn cells into wilds (the first of the wilds) before
// it pays: a normal group, then an extra group, on cells that show neither a wild nor the scatter.
// The round's record lists them, normal group first, beside the hold-and-spin feature's members.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpin.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpinRecord.h"

#include <array>
#include <numeric>

namespace slotmath::mechanics::mysterywilds {

using namespace reader;

constexpr int32_t kMostCells = 15;  // the record's position index, reel * 3 + row, of a 5 x 3 screen

struct MysteryWilds {
    int32_t chance = 0;                 // free rounds in a thousand that bring mystery wilds
    std::vector<int32_t> wildWeights;   // [n - 1]: the weight of n normal wilds
    std::vector<int32_t> extraWeights;  // [n]: the weight of n extra wilds after them
};

std::vector<int32_t> ReadWeights(const Json& object, const char* key, const std::string& where) {
    const std::string weightsWhere = where + "." + key;
    std::vector<int32_t> weights;
    for (const Json& weight : Array(Member(object, key, where), weightsWhere, 1))
        weights.push_back(static_cast<int32_t>(Integer(weight, weightsWhere, 0, 1'000'000)));
    if (std::accumulate(weights.begin(), weights.end(), int64_t{0}) <= 0)
        throw MathError(weightsWhere + ": no count has a weight");
    return weights;
}

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (math.reels * math.rows > kMostCells || math.rows != 3)
        throw MathError(where + ": the record places the wilds on a screen of three rows, fifteen cells at most");
    if (!math.HasWild()) throw MathError(where + ": the mystery cells become the first wild, and there is none");
    MysteryWilds& mystery = math.parameters.Add<MysteryWilds>();
    mystery.chance = Int(input.value, "chance", where, 0, 1000);
    mystery.wildWeights = ReadWeights(input.value, "wildWeights", where);
    mystery.extraWeights = ReadWeights(input.value, "extraWeights", where);
    if (mystery.wildWeights.size() + mystery.extraWeights.size() - 1 > static_cast<size_t>(math.reels * math.rows))
        throw MathError(where + ": more wilds than the screen has cells");
}

// The round's mystery cells in the order the record lists them.
struct Drawn {
    std::array<int8_t, kMostCells> cells{};
    int8_t count = 0;
    int8_t normal = 0;  // the leading cells of the normal group
};

// Adds the drawn cells of `group` to the list, in cell order.
void Append(uint64_t group, int32_t cells, Drawn& drawn) {
    for (int32_t cell = 0; cell < cells; ++cell)
        if ((group >> cell) & 1u) drawn.cells[static_cast<size_t>(drawn.count++)] = static_cast<int8_t>(cell);
}

void LayWilds(FreePlay& play, MechanicState&) {
    const MysteryWilds& mystery = *play.math.parameters.Find<MysteryWilds>();
    Drawn& drawn = play.round->records.Start<Drawn>();
    if (static_cast<int32_t>(play.random.Below(1000)) >= mystery.chance) return;
    Round& round = play.round->round;
    const int32_t cells = play.math.Cells();
    uint64_t taken = 0;
    for (int32_t cell = 0; cell < cells; ++cell) {
        const int32_t symbol = round.screen[static_cast<size_t>(cell)];
        if (play.math.wild[static_cast<size_t>(symbol)] || play.math.IsScatter(symbol)) taken |= uint64_t{1} << cell;
    }
    const int32_t wilds = 1 + DrawWeighted(play.random, mystery.wildWeights);
    const uint64_t normal = DrawCells(play.random, wilds, taken, cells);
    const int32_t extras = DrawWeighted(play.random, mystery.extraWeights);
    const uint64_t extra = DrawCells(play.random, extras, taken | normal, cells);
    Append(normal, cells, drawn);
    drawn.normal = drawn.count;
    Append(extra, cells, drawn);
    // The reels stop where they stop; the screen shown and paid has the wilds on those cells.
    const uint8_t wild = play.game.FirstWild();
    for (int32_t i = 0; i < drawn.count; ++i) {
        const auto cell = static_cast<size_t>(drawn.cells[static_cast<size_t>(i)]);
        round.screen[cell] = wild;
        play.round->shown[cell] = wild;
    }
}

ReplyJson FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    ReplyJson record = game.Math().parameters.Find<HoldAndSpin>()
                           ? holdandspin::LinkRecord(game, free.links[index], free.totalBet)
                           : ReplyJson{{"extendPlayerWin", free.rounds[index].round.Win()}};
    const Drawn& drawn = free.rounds[index].records.Of<Drawn>();
    ReplyJson cells = ReplyJson::array();
    for (int32_t i = 0; i < drawn.count; ++i) cells.push_back(drawn.cells[static_cast<size_t>(i)]);
    record["wildPosInScreen"] = std::move(cells);
    record["wildShowLevel1"] = drawn.normal;
    return record;
}

const MechanicRegistration registration({"mysteryWilds", MechanicStage::FreeGame, 95, &Parse});
const MechanicPlayRegistration play({
    .name = "mysteryWilds",
    .active = [](const SlotMath& math) { return math.parameters.Find<MysteryWilds>() != nullptr; },
    .freeSteps = {{FreePoint::AfterStops, 95, &LayWilds}},
    .freeRecord = {-10, &FreeRecord},
});

}  // namespace slotmath::mechanics::mysterywilds
