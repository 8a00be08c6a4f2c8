// "freeGame.addedWildLocks": before each free round the client pushes `addedRows` wilds into the
// top of every open reel; a reel the pushed wilds fill locks before it rolls, and a reel that
// lands with `wildsToLock` wilds locks as it stops. A locked reel is wild to the end of the free
// game. Pushing stops after `addingRounds` rounds, as the client's does.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"
#include "tools/devserver/slotmath/mechanics/StripCutRound.h"

namespace slotmath::mechanics::addedwildlocks {

using namespace reader;

struct AddedWildLocks {
    int32_t wild = -1;
    int32_t wildsToLock = 1;
    int32_t addedRows = 2;
    int32_t addingRounds = 16;
};

// A reel's lock in the round's record: the wire's 0, 1 and 2, and this one.
constexpr int32_t kLocksBeforeRolling = 3;

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    AddedWildLocks& locks = math.parameters.Add<AddedWildLocks>();
    locks.wild = input.names.Id(Member(input.value, "wild", where), where + ".wild");
    if (!math.wild[static_cast<size_t>(locks.wild)]) throw MathError(where + ".wild: not one of the wilds");
    locks.wildsToLock = Int(input.value, "wildsToLock", where, 1, math.rows);
    locks.addedRows = Int(input.value, "addedRows", where, 0, math.rows);
    locks.addingRounds = Int(input.value, "addingRounds", where, 0, 10000);
}

const MechanicRegistration registration({"addedWildLocks", MechanicStage::FreeGame, 93, &Parse});

struct Locked {
    uint32_t reels = 0;  // bit per reel locked so far
};

// What a round keeps for its record beside the framework's lock bits.
struct BeforeRolling {
    uint32_t reels = 0;  // bit per reel that locks before the round rolls
};

void Start(FreePlay&, MechanicState& state) { state.Start<Locked>(); }

// Whether the previous screen's column of `reel`, with the wilds pushed in on top, is all wild.
bool FilledByPushedWilds(const AddedWildLocks& locks, const SlotMath& math, const FreeRound& previous, int32_t reel) {
    const uint8_t* column = &previous.shown[static_cast<size_t>(reel * math.rows)];
    for (int32_t row = 0; row + locks.addedRows < math.rows; ++row)
        if (column[row] != locks.wild) return false;
    return true;
}

void LockReels(FreePlay& play, MechanicState& state) {
    const AddedWildLocks& locks = *play.math.parameters.Find<AddedWildLocks>();
    const SlotMath& math = play.math;
    uint32_t& locked = state.Of<Locked>().reels;
    FreeRound& free = *play.round;
    const size_t index = play.free.rounds.size() - 1;
    // The first round's reels show what the client drew before the free game: nothing is pushed
    // onto a screen the server knows until the second.
    const bool pushed = index >= 1 && index < static_cast<size_t>(locks.addingRounds);
    uint32_t before = 0;
    uint32_t now = 0;
    const auto wild = static_cast<uint8_t>(locks.wild);
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const uint32_t bit = uint32_t{1} << reel;
        if (locked & bit) continue;
        if (pushed && FilledByPushedWilds(locks, math, play.free.rounds[index - 1], reel)) {
            before |= bit;
            continue;
        }
        int32_t wilds = 0;
        for (int32_t row = 0; row < math.rows; ++row)
            wilds += free.shown[static_cast<size_t>(reel * math.rows + row)] == wild ? 1 : 0;
        if (wilds >= locks.wildsToLock) now |= bit;
    }
    for (int32_t reel = 0; reel < math.reels; ++reel)
        if ((locked | before | now) & (uint32_t{1} << reel)) {
            uint8_t* cells = &free.round.screen[static_cast<size_t>(reel * math.rows)];
            for (int32_t row = 0; row < math.rows; ++row) cells[row] = wild;
        }
    ReelLocks& kept = free.records.Start<ReelLocks>();
    kept.before = locked;
    kept.now = now;
    free.records.Start<BeforeRolling>().reels = before;
    locked |= before | now;
}

ReplyJson Record(const SlotGame& game, const FreeGame& free, size_t index) {
    const SlotMath& math = game.Math();
    const FreeRound& round = free.rounds[index];
    const uint32_t before = round.records.Of<BeforeRolling>().reels;
    const ReelLocks& locks = round.records.Of<ReelLocks>();
    ReplyJson lockColumn = ReplyJson::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const uint32_t bit = uint32_t{1} << reel;
        lockColumn.push_back((locks.before & bit) ? wire::kLockedEarlier
                             : (before & bit)     ? kLocksBeforeRolling
                             : (locks.now & bit)  ? wire::kLocksNow
                                                  : wire::kNotLocked);
    }
    ReplyJson record = ReplyJson::object();
    record["extendPlayerWin"] = round.round.Win();
    record["specialFeatureIndex"] = 0;
    // The strips' cut where the free game cuts them beside the locks.
    const stripcut::CutRound* cut = round.records.Find<stripcut::CutRound>();
    record["reelLengthChangeNum"] = cut ? cut->cut : 0;
    record["lockColumn"] = std::move(lockColumn);
    return record;
}

const MechanicPlayRegistration play({
    .name = "addedWildLocks",
    .active = [](const SlotMath& math) { return math.parameters.Find<AddedWildLocks>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 35, &Start}, {FreePoint::AfterStops, 35, &LockReels}},
    .freeRecord = {105, &Record},
});

}  // namespace slotmath::mechanics::addedwildlocks
