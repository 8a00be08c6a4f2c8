// "freeGame.shiftingWild": the symbol landing on the first reel turns into a wild that moves one
// reel to the right each round.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/ShiftingWildRound.h"

namespace slotmath::mechanics::shiftingwild {

// The symbol that turns into a shifting wild where it lands on the first reel.
struct ShiftingWild {
    int32_t symbol = -1;
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    ShiftingWild& shifting = math.parameters.Add<ShiftingWild>();
    shifting.symbol = input.names.Id(input.value, where);
    if (math.wild[static_cast<size_t>(shifting.symbol)] || math.IsScatter(shifting.symbol))
        throw MathError(where + ": a wild or the scatter cannot turn into a wild");
    if (!math.HasWild()) throw MathError(where + ": the title has no wild to turn it into");
    if (Holds(math, "lockingWild")) throw MathError(where + ": reels that lock leave no wild to shift");
}

const MechanicRegistration registration({"shiftingWild", MechanicStage::FreeGame, 30, &Parse});

struct Wilds {
    uint64_t cells = 0;  // bit per cell: the locked wilds after the last round
};

void Start(FreePlay&, MechanicState& state) { state.Start<Wilds>(); }

// Moves every wild of the last round one reel to the right, the last reel's onto the first, locks
// the shifting symbols that land on the first reel beside them, and pays every one of these cells
// as the wild.
void ShiftWilds(FreePlay& play, MechanicState& state) {
    uint64_t& wilds = state.Of<Wilds>().cells;
    const SlotMath& math = play.math;
    FreeRound& free = *play.round;
    const int32_t rows = math.rows;
    const uint8_t wild = play.game.FirstWild();
    const int32_t shifting = math.parameters.Find<ShiftingWild>()->symbol;
    uint64_t moved = 0;
    for (int32_t reel = 0; reel < math.reels; ++reel)
        for (int32_t row = 0; row < rows; ++row)
            if ((wilds >> (reel * rows + row)) & 1u) moved |= uint64_t{1} << (((reel + 1) % math.reels) * rows + row);
    uint64_t landed = 0;
    for (int32_t row = 0; row < rows; ++row)
        if (free.shown[static_cast<size_t>(row)] == shifting && !((moved >> row) & 1u)) landed |= uint64_t{1} << row;
    ShiftedWilds& kept = free.records.Start<ShiftedWilds>();
    kept.shiftedWilds = moved;
    kept.newWilds = landed;
    wilds = moved | landed;
    for (int32_t cell = 0; cell < math.Cells(); ++cell)
        if ((wilds >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = wild;
}

// Where the wilds stand after this round's move (those that land on the first reel in this round
// are not among them).
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["wildPosition"] = wire::CellsHit(game.Math(), round.records.Of<ShiftedWilds>().shiftedWilds);
    extend["specialFeatureIndex"] = 0;
    return extend;
}

const MechanicPlayRegistration play({
    .name = "shiftingWild",
    .active = [](const SlotMath& math) { return math.parameters.Find<ShiftingWild>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 50, &Start}, {FreePoint::AfterStops, 50, &ShiftWilds}},
    .freeRecord = {40, &FreeRecord},
});

}  // namespace slotmath::mechanics::shiftingwild
