// "freeGame.lockingWild": in a free round a reel this wild lands on locks as it to the end.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"

#include <algorithm>

namespace slotmath::mechanics::lockingwild {

// The wild whose landing locks its reel.
struct LockingWild {
    int32_t wild = -1;
};

void Parse(const MechanicInput& input, SlotMath& math) {
    LockingWild& locking = math.parameters.Add<LockingWild>();
    locking.wild = input.names.Id(input.value, input.where);
    if (!math.wild[static_cast<size_t>(locking.wild)]) throw MathError(input.where + ": not one of the wilds");
}

const MechanicRegistration registration({"lockingWild", MechanicStage::FreeGame, 10, &Parse});

struct Locks {
    uint32_t reels = 0;  // bit per reel locked so far
};

void Start(FreePlay&, MechanicState& state) { state.Start<Locks>(); }

// Locks every reel not yet locked that shows the locking wild, and fills every locked reel with it.
void LockReels(FreePlay& play, MechanicState& state) {
    uint32_t& locked = state.Of<Locks>().reels;
    const SlotMath& math = play.math;
    FreeRound& free = *play.round;
    const auto wild = static_cast<uint8_t>(math.parameters.Find<LockingWild>()->wild);
    uint32_t locks = 0;
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        uint8_t* cells = &free.round.screen[static_cast<size_t>(reel * math.rows)];
        const uint32_t bit = uint32_t{1} << reel;
        if (!(locked & bit) && std::find(cells, cells + math.rows, wild) != cells + math.rows) locks |= bit;
        if ((locked | locks) & bit) std::fill(cells, cells + math.rows, wild);
    }
    ReelLocks& kept = free.records.Start<ReelLocks>();
    kept.before = locked;
    kept.now = locks;
    locked |= locks;
}

// The locks of a free round: per reel 0 free, 1 locks in this round, 2 locked in an earlier one;
// and the reels locked when the round began.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const SlotMath& math = game.Math();
    const ReelLocks& locks = free.rounds[index].records.Of<ReelLocks>();
    const FreeRound& round = free.rounds[index];
    wire::Json lockColumn = wire::Json::array();
    wire::Json initLock = wire::Json::array();
    for (int32_t reel = 0; reel < math.reels; ++reel) {
        const uint32_t bit = uint32_t{1} << reel;
        lockColumn.push_back((locks.before & bit) ? wire::kLockedEarlier
                             : (locks.now & bit)  ? wire::kLocksNow
                                                  : wire::kNotLocked);
        initLock.push_back((locks.before & bit) ? 1 : 0);
    }
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["lockColumn"] = std::move(lockColumn);
    extend["specialFeatureInitLockColumn"] = std::move(initLock);
    return extend;
}

const MechanicPlayRegistration play({
    .name = "lockingWild",
    .active = [](const SlotMath& math) { return math.parameters.Find<LockingWild>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 30, &Start}, {FreePoint::AfterStops, 30, &LockReels}},
    .freeRecord = {30, &FreeRecord},
});

}  // namespace slotmath::mechanics::lockingwild
