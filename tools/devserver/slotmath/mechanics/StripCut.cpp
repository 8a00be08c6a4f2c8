// "freeGame.stripCut": before each free round the free strips lose their last symbols, fewer as
// the free game goes on, and the round stops on what is left: a strip's tail, held back at
// first, comes into play round by round. The client cuts the same strips by the round's
// "reelLengthChangeNum" and rolls them.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/StripCutRound.h"

#include <algorithm>

namespace slotmath::mechanics::stripcut {

using namespace reader;

// The first round cuts `firstCut` symbols; each later round `perRound` fewer, for the first
// `shrinkingRounds` rounds after it (then the cut stays), never below none. Reels before
// `fromReel` keep their whole strips.
struct StripCut {
    int32_t firstCut = 0;
    int32_t perRound = 0;
    int32_t shrinkingRounds = 0;
    int32_t fromReel = 0;

    int32_t CutOf(size_t roundIndex) const {
        const int64_t steps = std::min<int64_t>(static_cast<int64_t>(roundIndex), shrinkingRounds);
        return static_cast<int32_t>(std::max<int64_t>(firstCut - steps * perRound, 0));
    }
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    StripCut& cut = math.parameters.Add<StripCut>();
    cut.firstCut = Int(input.value, "firstCut", where, 0, 1000);
    cut.perRound = Int(input.value, "perRound", where, 0, 1000);
    cut.shrinkingRounds = Int(input.value, "shrinkingRounds", where, 0, 1000);
    cut.fromReel = Int(input.value, "fromReel", where, 0, math.reels - 1);
    // A cut strip keeps a whole screen and one more symbol, so the client's start position before
    // its last symbol is on the strip.
    for (const auto& table : math.free.tables)
        for (size_t reel = static_cast<size_t>(cut.fromReel); reel < table.size(); ++reel)
            if (static_cast<int64_t>(table[reel].size()) - cut.firstCut < math.rows + 1)
                throw MathError(where + ": the first cut leaves reel " + std::to_string(reel) +
                                " fewer symbols than a screen and one");
}

const MechanicRegistration registration({"stripCut", MechanicStage::FreeGame, 92, &Parse});

// The round's stops drawn again on the kept part of each cut strip, and its screen read there.
void Cut(FreePlay& play, MechanicState&) {
    const StripCut& cut = *play.math.parameters.Find<StripCut>();
    FreeRound& free = *play.round;
    const int32_t cutNow = free.records.Start<CutRound>().cut = cut.CutOf(play.free.rounds.size() - 1);
    const FlatStrips& strips = play.game.FreeStrips();
    const int32_t rows = play.math.rows;
    const size_t first = static_cast<size_t>(play.table * strips.reels);
    for (int32_t reel = cut.fromReel; reel < play.math.reels; ++reel) {
        const size_t at = first + static_cast<size_t>(reel);
        const uint8_t* strip = &strips.symbols[strips.offsets[at]];
        const uint32_t kept = strips.lengths[at] - static_cast<uint32_t>(cutNow);
        uint32_t position = play.random.Below(kept);
        free.round.stops[static_cast<size_t>(reel)] = static_cast<int32_t>(position);
        uint8_t* cells = &free.round.screen[static_cast<size_t>(reel * rows)];
        for (int32_t row = 0; row < rows; ++row) {
            cells[row] = strip[position];
            if (++position == kept) position = 0;
        }
    }
    free.shown = free.round.screen;
}

// The stop values and damping symbols of the cut reels, counted on the cut strips as the client
// rolls them.
void MarkFree(const SlotGame& game, const FreeGame& free, size_t index, ReplyJson& one) {
    const SlotMath& math = game.Math();
    const StripCut& cut = *math.parameters.Find<StripCut>();
    const FreeRound& round = free.rounds[index];
    const auto& reels = math.free.tables[static_cast<size_t>(round.round.table)];
    ReplyJson& info = one["displayInfo"];
    for (int32_t reel = cut.fromReel; reel < math.reels; ++reel) {
        const auto& strip = reels[static_cast<size_t>(reel)];
        const int64_t kept = static_cast<int64_t>(strip.size()) - round.records.Of<CutRound>().cut;
        const int64_t stop = round.round.stops[static_cast<size_t>(reel)];
        info["dampInfo"][static_cast<size_t>(reel)] = {strip[static_cast<size_t>((stop + kept - 1) % kept)],
                                                       strip[static_cast<size_t>((stop + math.rows) % kept)]};
        info["rngInfo"][static_cast<size_t>(reel)] = {wire::StopValue(stop, kept)};
    }
}

// A title with no feature of its own but the cut: the cut is all its record says.
ReplyJson Record(const SlotGame&, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    ReplyJson record = ReplyJson::object();
    record["extendPlayerWin"] = round.round.Win();
    record["specialFeatureIndex"] = 0;
    record["reelLengthChangeNum"] = round.records.Of<CutRound>().cut;
    return record;
}

const MechanicPlayRegistration play({
    .name = "stripCut",
    .active = [](const SlotMath& math) { return math.parameters.Find<StripCut>() != nullptr; },
    .freeSteps = {{FreePoint::AfterStops, 3, &Cut}},
    .freeRecord = {145, &Record},
    .markFree = &MarkFree,
});

}  // namespace slotmath::mechanics::stripcut
