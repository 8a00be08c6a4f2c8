// "freeGame.wildMultiplierCards": wilds on one reel whose multipliers grow by cards through the free game.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/WildMultiplierCardsRound.h"

#include <algorithm>
#include <array>

namespace slotmath::mechanics::wildmultipliercards {

using namespace reader;

// Wilds on one reel that carry multipliers through a free game. The first winning line (in line
// order) through one of them on that reel draws a card that multiplies that wild's multiplier by
// 1, 2 or 4, never past the top; then every winning line through one of them pays times its
// wild's multiplier. Each free game starts from the multipliers of its first round's table.
struct WildMultiplierCards {
    static constexpr int32_t kWilds = static_cast<int32_t>(CardsRound::kWilds);
    static constexpr std::array<int32_t, 3> kCards{1, 2, 4};
    std::array<int32_t, kWilds> wilds{};  // symbol ids, the multiplier index is their order
    int32_t reel = 2;
    int32_t top = 32;
    std::vector<std::array<int32_t, kWilds>> start;  // per free table; the last holds for any table after it
    std::array<int32_t, 3> cardWeights{};            // by card value 1, 2, 4

    // The multiplier index of a symbol, or -1.
    int32_t IndexOf(int32_t symbol) const {
        for (size_t i = 0; i < wilds.size(); ++i)
            if (wilds[i] == symbol) return static_cast<int32_t>(i);
        return -1;
    }
    const std::array<int32_t, kWilds>& StartFor(int32_t table) const {
        return start[std::min(static_cast<size_t>(std::max(table, 0)), start.size() - 1)];
    }
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& wildWhere = input.where;
    const Json& rules = input.value;
    WildMultiplierCards& carried = math.parameters.Add<WildMultiplierCards>();
    const Json& wilds = Array(Member(rules, "wilds", wildWhere), wildWhere + ".wilds");
    if (wilds.size() != carried.wilds.size()) throw MathError(wildWhere + ".wilds: three wilds");
    for (size_t i = 0; i < wilds.size(); ++i) {
        carried.wilds[i] = input.names.Id(wilds[i], wildWhere + ".wilds");
        if (!math.wild[static_cast<size_t>(carried.wilds[i])])
            throw MathError(wildWhere + ".wilds: not one of the wilds");
    }
    carried.reel = Int(rules, "reel", wildWhere, 0, math.reels - 1);
    carried.top = Int(rules, "top", wildWhere, 1, 1000);
    for (const Json& table : Array(Member(rules, "start", wildWhere), wildWhere + ".start")) {
        const std::string tableWhere = wildWhere + ".start[" + std::to_string(carried.start.size()) + "]";
        if (!table.is_array() || table.size() != carried.wilds.size())
            throw MathError(tableWhere + ": one multiplier per wild");
        auto& values = carried.start.emplace_back();
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<int32_t>(Integer(table[i], tableWhere, 1, carried.top));
    }
    const Json& weights = Array(Member(rules, "cardWeights", wildWhere), wildWhere + ".cardWeights");
    if (weights.size() != carried.cardWeights.size())
        throw MathError(wildWhere + ".cardWeights: one weight per card 1, 2, 4");
    for (size_t i = 0; i < weights.size(); ++i)
        carried.cardWeights[i] = static_cast<int32_t>(Integer(weights[i], wildWhere + ".cardWeights", 0, 1'000'000));
    if (carried.cardWeights[0] <= 0) throw MathError(wildWhere + ".cardWeights: the card 1 must be drawable");
    if (Holds(math, "shiftingWild") || Holds(math, "lockingWild"))
        throw MathError(wildWhere + ": no other wild feature beside it");
}

const MechanicRegistration registration({"wildMultiplierCards", MechanicStage::FreeGame, 40, &Parse});

struct Carried {
    std::array<int32_t, WildMultiplierCards::kWilds> multipliers{};
};

void Start(FreePlay&, MechanicState& state) { state.Start<Carried>(); }

// The first winning line through a multiplier wild on its reel draws that wild's card (below the
// top), then every line through one pays times its multiplier. The free game starts from the
// multipliers of its first round's table.
void CarryWildMultipliers(FreePlay& play, MechanicState& state) {
    const WildMultiplierCards& rules = *play.math.parameters.Find<WildMultiplierCards>();
    const SlotMath& math = play.math;
    auto& multipliers = state.Of<Carried>().multipliers;
    if (play.free.rounds.size() == 1) multipliers = rules.StartFor(play.table);
    FreeRound& free = *play.round;
    CardsRound& kept = free.records.Start<CardsRound>();
    Round& round = free.round;
    const auto wildOf = [&](const LineWin& win) {
        if (win.count <= rules.reel) return -1;
        const int32_t row = math.lines[static_cast<size_t>(win.line)][static_cast<size_t>(rules.reel)];
        return rules.IndexOf(round.screen[static_cast<size_t>(rules.reel * math.rows + row)]);
    };
    for (const LineWin& win : round.lineWins) {
        const int32_t wild = wildOf(win);
        if (wild < 0) continue;
        int32_t& multiplier = multipliers[static_cast<size_t>(wild)];
        if (multiplier < rules.top) {
            // Only the cards that keep the multiplier within the top can be drawn.
            std::array<int32_t, WildMultiplierCards::kCards.size()> weights{};
            for (size_t i = 0; i < weights.size(); ++i)
                if (multiplier * rules.kCards[i] <= rules.top) weights[i] = rules.cardWeights[i];
            kept.card = rules.kCards[static_cast<size_t>(DrawWeighted(play.random, weights))];
            kept.cardWild = wild;
            multiplier *= kept.card;
        }
        break;
    }
    round.lineWin = 0;
    for (LineWin& win : round.lineWins) {
        const int32_t wild = wildOf(win);
        if (wild >= 0) win.win *= multipliers[static_cast<size_t>(wild)];
        round.lineWin += win.win;
    }
    std::copy(multipliers.begin(), multipliers.end(), kept.wildMultipliers.begin());
}

// The wild multipliers after a free round, by wild in the math's order.
wire::Json FreeRecord(const SlotGame&, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["featureWildMultiplier"] = round.records.Of<CardsRound>().wildMultipliers;
    return extend;
}

const MechanicPlayRegistration play({
    .name = "wildMultiplierCards",
    .active = [](const SlotMath& math) { return math.parameters.Find<WildMultiplierCards>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 90, &Start}, {FreePoint::AfterPay, 90, &CarryWildMultipliers}},
    .freeRecord = {70, &FreeRecord},
    .readsWins = true,
});

}  // namespace slotmath::mechanics::wildmultipliercards
