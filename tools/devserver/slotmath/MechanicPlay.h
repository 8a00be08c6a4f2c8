#pragma once

#include "tools/devserver/slotmath/MechanicState.h"
#include "tools/devserver/slotmath/SlotGame.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace slotmath {

// The fixed points of a free game at which mechanics play, in the order a free game reaches them.
enum class FreePoint : uint8_t {
    Begin,        // before the first round: the free game's start
    Stage,        // before each stage's rounds: may set the stage's rounds (none ends the game)
    BeforeStops,  // may set the table the round spins
    AfterStops,   // the stops drawn and `shown` kept: changes the screen paid or the multiplier
    AfterPay,     // the screen paid: changes its wins
    Retrigger,    // owns the round's scatters (one mechanic of a title); without it they add the retrigger rounds
    Retriggered,  // after scatters added the choice's retrigger rounds
    RoundEnd,     // the round's win added to the free game's total
};
static_assert(kFreePoints == static_cast<size_t>(FreePoint::RoundEnd) + 1);

// The points of a spin outside its free game.
enum class SpinPoint : uint8_t {
    BaseEnd,  // the base round paid, before its free game
    SpinEnd,  // the free game played: the base screen's own features
};
static_assert(kSpinPoints == static_cast<size_t>(SpinPoint::SpinEnd) + 1);

// A free game as it is played: what its mechanics read and change at the points of a round.
struct FreePlay {
    const SlotGame& game;
    const SlotMath& math;
    SpinRandom& random;
    const Stake& stake;
    const FreeGameChoice& rules;
    FreeGame& free;
    FreeRound* round = nullptr;  // the round played, from BeforeStops to RoundEnd
    int32_t stage = 0;           // from 0; a free game without stages plays one
    int32_t number = 0;          // the round within its stage, from 1
    int32_t rounds = 0;          // the stage's rounds known so far: a retrigger adds to them
    int32_t nextRounds = 0;      // rounds collected for the next stage, which plays once this one ends
    int32_t roundsBefore = 0;    // rounds of the stages before
    bool numberOn = false;       // round numbers count on across the stages instead of restarting
    int32_t table = -1;          // the round's free table; -1: the choice's, or drawn by weight
    int32_t multiplier = 1;      // the free game's changing multiplier the round pays at
    bool payTotal = false;       // the choice's multiplier pays once, on the free game's total

    int32_t PayMultiplier() const { return (payTotal ? 1 : rules.multiplier) * multiplier; }
};

// A spin as its base round ends.
struct SpinPlay {
    const SlotGame& game;
    const SlotMath& math;
    SpinRandom& random;
    const Stake& stake;
    SpinOutcome& outcome;
};

struct FreeStep {
    FreePoint point;
    // Among the steps of one point, lower plays first; no two mechanics share one (a test holds
    // it), so the orders in the mechanics' registrations say where a new step plays.
    int32_t order;
    void (*run)(FreePlay& play, MechanicState& state);
};

struct SpinStep {
    SpinPoint point;
    int32_t order;
    void (*run)(SpinPlay& play);
};

// A record writer of a mechanic; where several mechanics of a title write one, the lowest rank
// does. No two mechanics share a rank of one writer.
template <class Write>
struct RecordWriter {
    int32_t rank = 0;
    Write write = nullptr;
};

// The reply's records, as wire::Json.
using ReplyJson = nlohmann::ordered_json;

// What a mechanic plays and writes, registered from its file beside its parser. Its steps play at
// the fixed points of a spin; its writers fill the reply's extend records.
struct MechanicPlay {
    const char* name = "";
    // Whether a title's math holds the mechanic.
    bool (*active)(const SlotMath& math) = nullptr;
    std::vector<FreeStep> freeSteps{};
    std::vector<SpinStep> spinSteps{};
    // Pays a screen on after its own wins (base and free rounds alike): the cascades.
    void (*payOn)(const SlotGame& game, const FlatStrips& strips, const Stake& stake, int32_t multiplier,
                  Round& round) = nullptr;
    // A base round's "extendInfoForbaseGameResult".
    RecordWriter<ReplyJson (*)(const SlotGame& game, const SpinOutcome& outcome)> baseRecord{};
    // A free round's "extendInfoForFreeGameResult".
    RecordWriter<ReplyJson (*)(const SlotGame& game, const FreeGame& free, size_t round)> freeRecord{};
    // Marks what the mechanic adds to a base round's result (its trigger, its win) or to a free
    // round's; every mechanic of a title marks, a trigger only where none is marked yet.
    void (*markBase)(const SlotGame& game, const SpinOutcome& outcome, ReplyJson& result) = nullptr;
    void (*markFree)(const SlotGame& game, const FreeGame& free, size_t round, ReplyJson& one) = nullptr;
    // The free scene of a spin whose base screen played the feature instead of a free game; null
    // when it did not play.
    ReplyJson (*scene)(const SlotGame& game, const SpinOutcome& outcome) = nullptr;
    // The game settings' "baseGameExtendSetting" and "freeGameExtendSetting".
    RecordWriter<ReplyJson (*)(const SlotMath& math)> baseSetting{};
    RecordWriter<ReplyJson (*)(const SlotMath& math)> freeSetting{};
    // Its steps read the rounds' win lists, which are then listed for every caller.
    bool readsWins = false;
};

// Every registered mechanic's play.
const std::vector<MechanicPlay>& MechanicPlays();

// The plays a title's math holds, by name.
std::vector<const MechanicPlay*> PlaysOf(const SlotMath& math);
// Whether a title's math holds the play of this name (for a parser, as far as the mechanics read
// before it have filled the math); a name no mechanic registers is a build fault and throws
// std::logic_error.
bool Holds(const SlotMath& math, const char* play);

// The writer a title's plays choose by `member`, or null.
template <class Writer>
auto ChosenWriter(const std::vector<const MechanicPlay*>& plays, RecordWriter<Writer> MechanicPlay::*member) {
    const RecordWriter<Writer>* chosen = nullptr;
    for (const MechanicPlay* play : plays) {
        const RecordWriter<Writer>& writer = play->*member;
        if (writer.write && (!chosen || writer.rank < chosen->rank)) chosen = &writer;
    }
    return chosen ? chosen->write : nullptr;
}

// Registers a play at static initialisation.
struct MechanicPlayRegistration {
    explicit MechanicPlayRegistration(MechanicPlay play);
};

}  // namespace slotmath
