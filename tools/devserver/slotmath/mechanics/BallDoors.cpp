// "freeGame.ballDoors": balls collected on the last reel fill doors that add rounds and turn a
// symbol into its gold wild for the rest of the free game.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/BallDoorsRound.h"

#include <algorithm>

namespace slotmath::mechanics::balldoors {

using namespace reader;

// Balls collected in the free game: every `ball` symbol on the last reel is one, `perDoor` fill a
// door, the doors fill in order, one door per door symbol. A door that fills adds the retrigger's
// rounds and turns a door symbol, drawn among those still plain, into its gold form, a wild on every
// reel but the first, from that round to the end of the free game.
struct BallDoors {
    static constexpr size_t kMostDoors = DoorsRound::kMostDoors;
    int32_t ball = -1;
    int32_t perDoor = 3;
    std::vector<int32_t> doorSymbols;
    std::vector<int32_t> goldSymbols;  // by door symbol

    int32_t MostBalls() const { return perDoor * static_cast<int32_t>(doorSymbols.size()); }
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& where = input.where;
    const Json& value = input.value;
    BallDoors& doors = math.parameters.Add<BallDoors>();
    doors.ball = input.names.Id(Member(value, "ball", where), where + ".ball");
    // A round's last reel lands no more balls than one door holds, so it fills one door at most.
    doors.perDoor = Int(value, "perDoor", where, math.rows, 64);
    const auto readIds = [&](const char* key) {
        const std::string idsWhere = where + "." + key;
        std::vector<int32_t> ids;
        for (const Json& name : Array(Member(value, key, where), idsWhere))
            ids.push_back(input.names.Id(name, idsWhere));
        if (ids.size() > BallDoors::kMostDoors)
            throw MathError(idsWhere + ": at most " + std::to_string(BallDoors::kMostDoors) + " doors");
        return ids;
    };
    doors.doorSymbols = readIds("doorSymbols");
    doors.goldSymbols = readIds("goldSymbols");
    if (doors.goldSymbols.size() != doors.doorSymbols.size())
        throw MathError(where + ".goldSymbols: one gold symbol for each door symbol");
    for (int32_t gold : doors.goldSymbols)
        if (!math.wild[static_cast<size_t>(gold)]) throw MathError(where + ".goldSymbols: every gold symbol is a wild");
    for (int32_t door : doors.doorSymbols)
        if (math.wild[static_cast<size_t>(door)] || math.IsScatter(door))
            throw MathError(where + ".doorSymbols: a wild or the scatter cannot turn gold");
    if (Holds(math, "lockingWild") || Holds(math, "shiftingWild"))
        throw MathError(where + ": other wilds already lock in the free game");
}

const MechanicRegistration registration({"ballDoors", MechanicStage::FreeGame, 70, &Parse});

constexpr int8_t kGoldNow = 1;
constexpr int8_t kGoldEarlier = 2;

struct Doors {
    int32_t balls = 0;
    std::array<int8_t, BallDoors::kMostDoors> gold{};  // per door symbol: 0 plain, else gold
};

void Start(FreePlay&, MechanicState& state) { state.Start<Doors>(); }

// Collects the balls of the round's last reel, fills a door when enough are in and draws the
// symbol it turns gold; every gold symbol on the reels after the first pays as its gold wild.
void CollectBalls(FreePlay& play, MechanicState& state) {
    Doors& carried = state.Of<Doors>();
    const BallDoors& doors = *play.math.parameters.Find<BallDoors>();
    const SlotMath& math = play.math;
    FreeRound& free = *play.round;
    DoorsRound& kept = free.records.Start<DoorsRound>();
    auto& gold = carried.gold;
    for (int8_t& door : gold)
        if (door == kGoldNow) door = kGoldEarlier;
    const int32_t lastReel = math.reels - 1;
    int32_t landed = 0;
    for (int32_t row = 0; row < math.rows; ++row)
        landed += free.shown[static_cast<size_t>(lastReel * math.rows + row)] == doors.ball;
    kept.ballsNow = std::min(landed, doors.MostBalls() - carried.balls);
    const int32_t before = carried.balls;
    carried.balls += kept.ballsNow;
    kept.balls = carried.balls;
    kept.doorFilled = carried.balls / doors.perDoor > before / doors.perDoor;
    if (kept.doorFilled) {
        // One door fills at most: a round adds no more balls than the reel has rows, at most perDoor.
        std::array<int32_t, BallDoors::kMostDoors> plain{};
        uint32_t plainCount = 0;
        for (size_t i = 0; i < doors.doorSymbols.size(); ++i)
            if (gold[i] == 0) plain[plainCount++] = static_cast<int32_t>(i);
        gold[static_cast<size_t>(plain[play.random.Below(plainCount)])] = kGoldNow;
    }
    kept.gold = gold;
    for (int32_t cell = math.rows; cell < math.Cells(); ++cell) {
        uint8_t& symbol = free.round.screen[static_cast<size_t>(cell)];
        for (size_t i = 0; i < doors.doorSymbols.size(); ++i)
            if (gold[i] != 0 && symbol == doors.doorSymbols[i]) {
                symbol = static_cast<uint8_t>(doors.goldSymbols[i]);
                break;
            }
    }
}

// Only a door that fills adds rounds; scatters do not retrigger.
void OpenDoor(FreePlay& play, MechanicState&) {
    FreeRound& free = *play.round;
    if (!free.records.Of<DoorsRound>().doorFilled) return;
    free.addRound = std::min(play.rules.retriggerRounds, play.math.maxRound - play.rounds);
    play.rounds += free.addRound;
    free.maxTrigger = free.addRound < play.rules.retriggerRounds;
}

// The balls collected up to and including the round, those it added, and per door symbol 0
// plain, 1 gold from this round on, 2 gold since an earlier round.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const BallDoors& doors = *game.Math().parameters.Find<BallDoors>();
    const FreeRound& played = free.rounds[index];
    const DoorsRound& round = played.records.Of<DoorsRound>();
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = played.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["featureSymbolCount"] = round.balls;
    extend["addFeatureSymbolCount"] = round.ballsNow;
    wire::Json gold = wire::Json::array();
    for (size_t i = 0; i < doors.doorSymbols.size(); ++i) gold.push_back(round.gold[i]);
    extend["mSymbolToWild"] = std::move(gold);
    return extend;
}

const MechanicPlayRegistration play({
    .name = "ballDoors",
    .active = [](const SlotMath& math) { return math.parameters.Find<BallDoors>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 80, &Start},
                  {FreePoint::AfterStops, 80, &CollectBalls},
                  {FreePoint::Retrigger, 80, &OpenDoor}},
    .freeRecord = {120, &FreeRecord},
});

}  // namespace slotmath::mechanics::balldoors
