// "freeGame.archerWilds": wilds the free game starts with, and more an archer on the last reel shoots.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/ArcherWildsRound.h"

#include <algorithm>
#include <bit>

namespace slotmath::mechanics::archerwilds {

using namespace reader;

// Locked wilds an archer adds in the free game: when it starts, a drawn number of the cells left of
// the last reel lock as wilds; in a free round the archer landing on the last reel locks a drawn
// number more of the free cells left of it. Every lock holds to the end of the free game.
struct ArcherWilds {
    int32_t archer = -1;
    std::vector<int32_t> entryWeights;  // [n - 1]: the weight of n wilds at the start
    std::vector<int32_t> shotWeights;   // [n - 1]: the weight of n wilds a shot adds
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& archerWhere = input.where;
    const Json& archer = input.value;
    ArcherWilds& wilds = math.parameters.Add<ArcherWilds>();
    wilds.archer = input.names.Id(Member(archer, "archer", archerWhere), archerWhere + ".archer");
    if (math.wild[static_cast<size_t>(wilds.archer)] || math.IsScatter(wilds.archer))
        throw MathError(archerWhere + ".archer: a wild or the scatter cannot be the archer");
    if (!math.HasWild()) throw MathError(archerWhere + ": the title has no wild to lock");
    if (Holds(math, "lockingWild") || Holds(math, "shiftingWild"))
        throw MathError(archerWhere + ": other wilds already lock in the free game");
    // Every draw locks at least one cell and never more than the cells left of the last reel.
    const int32_t cells = (math.reels - 1) * math.rows;
    const auto readWeights = [&](const char* key) {
        const std::string weightsWhere = archerWhere + "." + key;
        std::vector<int32_t> weights;
        for (const Json& weight : Array(Member(archer, key, archerWhere), weightsWhere))
            weights.push_back(static_cast<int32_t>(Integer(weight, weightsWhere, 0, 1'000'000)));
        if (static_cast<int32_t>(weights.size()) > cells)
            throw MathError(weightsWhere + ": at most one weight for each count from 1 to " + std::to_string(cells));
        if (std::all_of(weights.begin(), weights.end(), [](int32_t weight) { return weight == 0; }))
            throw MathError(weightsWhere + ": every weight is 0");
        return weights;
    };
    wilds.entryWeights = readWeights("entryWeights");
    wilds.shotWeights = readWeights("shotWeights");
}

const MechanicRegistration registration({"archerWilds", MechanicStage::FreeGame, 60, &Parse});

struct Locks {
    uint64_t entry = 0;  // bit per cell: the wilds given at the start, drawn in the first round
    uint64_t held = 0;   // bit per cell: the wilds of earlier shots
};

void Start(FreePlay&, MechanicState& state) { state.Start<Locks>(); }

// The archer's wilds of a free round: the wilds given at the start, those of earlier shots, and a
// shot's new ones when the archer lands on the last reel; every one of these cells pays as the wild.
void ShootWilds(FreePlay& play, MechanicState& state) {
    Locks& locks = state.Of<Locks>();
    const ArcherWilds& archer = *play.math.parameters.Find<ArcherWilds>();
    const SlotMath& math = play.math;
    FreeRound& free = *play.round;
    // The cells left of the last reel, which the archer shoots at.
    const int32_t targets = (math.reels - 1) * math.rows;
    // The first round draws the wilds the free game starts with: always at least one.
    if (locks.entry == 0)
        locks.entry = DrawCells(play.random, DrawWeighted(play.random, archer.entryWeights) + 1, 0, targets);
    ArcherRound& kept = free.records.Start<ArcherRound>();
    kept.entryWilds = locks.entry;
    kept.heldWilds = locks.held;
    const int32_t lastReel = math.reels - 1;
    bool landed = false;
    for (int32_t row = 0; row < math.rows; ++row)
        landed = landed || free.shown[static_cast<size_t>(lastReel * math.rows + row)] == archer.archer;
    // An archer with no free cell left to shoot at locks nothing and shows no shot.
    if (landed)
        kept.newWilds = DrawCells(play.random, DrawWeighted(play.random, archer.shotWeights) + 1,
                                  locks.entry | locks.held, targets);
    kept.archerShot = kept.newWilds != 0;
    locks.held |= kept.newWilds;
    const uint8_t wild = play.game.FirstWild();
    const uint64_t locked = locks.entry | locks.held;
    for (int32_t cell = 0; cell < math.Cells(); ++cell)
        if ((locked >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = wild;
}

// Per cell 0 none, 1 locked by this round's shot, 2 locked by an earlier shot, -1 given when the
// free game started; and whether the archer shot.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& played = free.rounds[index];
    const ArcherRound& round = played.records.Of<ArcherRound>();
    const auto has = [](uint64_t cells, int32_t cell) { return ((cells >> cell) & 1u) != 0; };
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = played.round.Win();
    extend["lockWildPosition"] = wire::Grid(game.Math(), [&](int32_t cell) {
        return has(round.entryWilds, cell)  ? wire::kGivenAtStart
               : has(round.newWilds, cell)  ? wire::kLocksNow
               : has(round.heldWilds, cell) ? wire::kLockedEarlier
                                            : wire::kNotLocked;
    });
    extend["isTriggerC2"] = round.archerShot;
    extend["specialFeatureInitLockWildNum"] = std::popcount(round.entryWilds);
    return extend;
}

const MechanicPlayRegistration play({
    .name = "archerWilds",
    .active = [](const SlotMath& math) { return math.parameters.Find<ArcherWilds>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 70, &Start}, {FreePoint::AfterStops, 70, &ShootWilds}},
    .freeRecord = {80, &FreeRecord},
});

}  // namespace slotmath::mechanics::archerwilds
