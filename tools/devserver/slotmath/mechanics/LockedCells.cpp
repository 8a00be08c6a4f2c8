// "freeGame.lockedCells": on a screen of one-cell reels, a cell on which the wild lands in a free
// round locks as that wild to the end of the free game.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"

namespace slotmath::mechanics::lockedcells {

using namespace reader;

// How a free round's record gives its locks: per cell 0, 1 (locks in this round) or 2 (locked in
// an earlier one), or per cell true where locked.
enum class GridForm { Levels, Flags };

struct LockedCells {
    int32_t wild = -1;
    GridForm form = GridForm::Levels;
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    if (!math.cellReels) throw MathError(where + ": locks cells of one-cell reels (screen.cellReels)");
    LockedCells& cells = math.parameters.Add<LockedCells>();
    cells.wild = input.names.Id(Member(input.value, "symbol", where), where + ".symbol");
    if (!math.wild[static_cast<size_t>(cells.wild)]) throw MathError(where + ".symbol: not one of the wilds");
    const Json& form = Member(input.value, "grid", where);
    if (form == "levels") {
        cells.form = GridForm::Levels;
    } else if (form == "flags") {
        cells.form = GridForm::Flags;
    } else {
        throw MathError(where + ".grid: \"levels\" or \"flags\"");
    }
}

const MechanicRegistration registration({"lockedCells", MechanicStage::FreeGame, 90, &Parse});

struct Locks {
    uint64_t cells = 0;  // bit per cell locked so far
};

// What a round keeps for its record.
struct RoundLocks {
    uint64_t before = 0;  // locked in an earlier round
    uint64_t now = 0;     // locks in this round
};

void Start(FreePlay&, MechanicState& state) { state.Start<Locks>(); }

// The wild landing on a cell not yet locked locks it; every locked cell pays as the wild, whatever
// its reel stopped at.
void LockCells(FreePlay& play, MechanicState& state) {
    const LockedCells& rule = *play.math.parameters.Find<LockedCells>();
    uint64_t& locked = state.Of<Locks>().cells;
    FreeRound& free = *play.round;
    const auto wild = static_cast<uint8_t>(rule.wild);
    uint64_t now = 0;
    for (int32_t cell = 0; cell < play.math.Cells(); ++cell) {
        const uint64_t bit = uint64_t{1} << cell;
        uint8_t& symbol = free.round.screen[static_cast<size_t>(cell)];
        if (locked & bit)
            symbol = wild;
        else if (symbol == wild)
            now |= bit;
    }
    RoundLocks& kept = free.records.Start<RoundLocks>();
    kept.before = locked;
    kept.now = now;
    locked |= now;
}

wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const SlotMath& math = game.Math();
    const LockedCells& rule = *math.parameters.Find<LockedCells>();
    const FreeRound& round = free.rounds[index];
    const RoundLocks& kept = round.records.Of<RoundLocks>();
    wire::Json extend = wire::Json::object();
    extend["lockWildPosition"] = wire::Grid(math, [&](int32_t cell) -> wire::Json {
        const uint64_t bit = uint64_t{1} << cell;
        if (rule.form == GridForm::Flags) return ((kept.before | kept.now) & bit) != 0;
        return (kept.before & bit) ? wire::kLockedEarlier : (kept.now & bit) ? wire::kLocksNow : wire::kNotLocked;
    });
    return extend;
}

const MechanicPlayRegistration play({
    .name = "lockedCells",
    .active = [](const SlotMath& math) { return math.parameters.Find<LockedCells>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 120, &Start}, {FreePoint::AfterStops, 100, &LockCells}},
    .freeRecord = {150, &FreeRecord},
});

}  // namespace slotmath::mechanics::lockedcells
