// "freeGame.bouts": the free game in bouts, each with its own table and wild reels; a bout's
// scatters give the next bout its rounds.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/BoutsRound.h"

#include <algorithm>

namespace slotmath::mechanics::bouts {

using namespace reader;

// A free game played in bouts. Each bout spins a table of its own with some reels standing as the
// first wild; every scatter its rounds show adds a round to the next bout, which starts when the
// bout ends with rounds collected. The last bout collects none.
struct Bouts {
    // A round's bout goes on the wire as 1 to 3.
    static constexpr int32_t kMostBouts = 3;
    struct Bout {
        int32_t table = 0;               // the free table its rounds spin
        std::vector<int32_t> wildReels;  // reels paid as the first wild in every round of the bout
    };
    std::vector<Bout> bouts;
};

void Parse(const MechanicInput& input, SlotMath& math) {
    if (Holds(math, "lockingWild") || Holds(math, "shiftingWild") || Holds(math, "archerWilds") ||
        Holds(math, "freeMultiplier") || Holds(math, "wildMultiplierCards") || Holds(math, "cardPick") ||
        Holds(math, "wildMultiplier"))
        throw MathError(input.where + ": bouts play their free rounds by rules of their own");
    const Json& list = Array(input.value, input.where);
    if (list.size() > static_cast<size_t>(Bouts::kMostBouts))
        throw MathError(input.where + ": at most " + std::to_string(Bouts::kMostBouts) + " bouts");
    Bouts& bouts = math.parameters.Add<Bouts>();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string boutWhere = input.where + "[" + std::to_string(i) + "]";
        Bouts::Bout& bout = bouts.bouts.emplace_back();
        bout.table = Int(list[i], "table", boutWhere, 0, static_cast<int64_t>(math.free.tables.size()) - 1);
        const std::string reelsWhere = boutWhere + ".wildReels";
        for (const Json& reel : Array(Member(list[i], "wildReels", boutWhere), reelsWhere, 0)) {
            const auto at = static_cast<int32_t>(Integer(reel, reelsWhere, 0, math.reels - 1));
            if (std::find(bout.wildReels.begin(), bout.wildReels.end(), at) != bout.wildReels.end())
                throw MathError(reelsWhere + ": reel " + std::to_string(at) + " twice");
            bout.wildReels.push_back(at);
        }
        if (!bout.wildReels.empty() && !math.HasWild()) throw MathError(reelsWhere + ": the title has no wild");
    }
}

const MechanicRegistration registration({"bouts", MechanicStage::FreeGame, 70, &Parse});

const Bouts::Bout& BoutOf(const FreePlay& play) {
    return play.math.parameters.Find<Bouts>()->bouts[static_cast<size_t>(play.stage)];
}

// A bout is a stage; its rounds count on from the bouts before: the client ends a bout when a
// round's number reaches its total.
void BeginBout(FreePlay& play, MechanicState&) {
    if (static_cast<size_t>(play.stage) >= play.math.parameters.Find<Bouts>()->bouts.size()) play.rounds = 0;
    play.numberOn = true;
}

void BoutTable(FreePlay& play, MechanicState&) { play.table = BoutOf(play).table; }

// The bout's wild reels pay as the first wild.
void LayWildReels(FreePlay& play, MechanicState&) {
    const uint8_t wild = play.game.FirstWild();
    for (int32_t reel : BoutOf(play).wildReels)
        std::fill_n(&play.round->round.screen[static_cast<size_t>(reel * play.math.rows)], play.math.rows, wild);
}

// Every scatter the reels show adds a round to the next bout, those under a wild reel too: the
// client counts the screen. The last bout collects none.
void CollectRounds(FreePlay& play, MechanicState&) {
    const SlotMath& math = play.math;
    FreeRound& free = *play.round;
    const bool last = static_cast<size_t>(play.stage) + 1 == math.parameters.Find<Bouts>()->bouts.size();
    if (!last)
        play.nextRounds += static_cast<int32_t>(
            std::count(free.shown.begin(), free.shown.begin() + math.Cells(), static_cast<uint8_t>(math.scatter)));
    play.nextRounds = std::min(play.nextRounds, math.maxRound - (play.roundsBefore + play.rounds));
    BoutRound& kept = free.records.Start<BoutRound>();
    kept.bout = play.stage + 1;
    kept.nextBoutRounds = play.nextRounds;
}

// The rounds the round's bout has collected for the next bout, and the bout, from 1.
wire::Json FreeRecord(const SlotGame&, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    const BoutRound& kept = round.records.Of<BoutRound>();
    extend["nextBoutSpinTime"] = kept.nextBoutRounds;
    extend["currentBout"] = kept.bout;
    return extend;
}

const MechanicPlayRegistration play({
    .name = "bouts",
    .active = [](const SlotMath& math) { return math.parameters.Find<Bouts>() != nullptr; },
    .freeSteps = {{FreePoint::Stage, 10, &BeginBout},
                  {FreePoint::BeforeStops, 10, &BoutTable},
                  {FreePoint::AfterStops, 1, &LayWildReels},
                  {FreePoint::Retrigger, 10, &CollectRounds}},
    .freeRecord = {10, &FreeRecord},
});

}  // namespace slotmath::mechanics::bouts
