// "freeGame.cardPick": a row of cards, one turned per retrigger, that add rounds or lock wilds.
#include "tools/devserver/slotmath/Mechanic.h"
#include "tools/devserver/slotmath/MechanicPlay.h"
#include "tools/devserver/slotmath/RecordParts.h"
#include "tools/devserver/slotmath/mechanics/CardPickRound.h"
#include "tools/devserver/slotmath/mechanics/WildMultiplierRound.h"

#include <algorithm>

namespace slotmath::mechanics::cardpick {

using namespace reader;

// A row of face-down cards the free game deals in a shuffled order, one per retrigger: a card of
// 0 adds the retrigger's rounds, a card of n > 0 locks n wilds on cells drawn at random, which
// stay to the end of the free game. A retrigger after the last card adds nothing.
struct CardPick {
    static constexpr int32_t kExtraRounds = 0;
    std::vector<int32_t> deck;  // the card values; the row is as long as the deck
};

void Parse(const MechanicInput& input, SlotMath& math) {
    const std::string& pickWhere = input.where;
    if (Holds(math, "lockingWild") || Holds(math, "shiftingWild"))
        throw MathError(pickWhere + ": its locked wilds leave no room for other wilds");
    if (math.symbols.empty() || !math.wild[0]) throw MathError(pickWhere + ": the cards lock the wild of id 0");
    CardPick& pick = math.parameters.Add<CardPick>();
    int64_t wilds = 0;
    for (const Json& card : Array(input.value, pickWhere)) {
        pick.deck.push_back(static_cast<int32_t>(Integer(card, pickWhere, 0, 3)));
        wilds += pick.deck.back();
    }
    if (wilds >= math.Cells()) throw MathError(pickWhere + ": more wilds than cells to lock them on");
}

const MechanicRegistration registration({"cardPick", MechanicStage::FreeGame, 50, &Parse});

struct Row {
    int32_t dealt = 0;  // cards of the row turned so far
    uint64_t held = 0;  // bit per cell: the wilds the turned cards locked
};

// The row's cards in a shuffled order.
void Deal(FreePlay& play, MechanicState& state) {
    state.Start<Row>();
    std::vector<int32_t>& cards = play.free.cards;
    cards = play.math.parameters.Find<CardPick>()->deck;
    for (size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[play.random.Below(static_cast<uint32_t>(i))]);
}

// The wilds earlier cards locked pay as the wild of id 0.
void LayHeldWilds(FreePlay& play, MechanicState& state) {
    const uint64_t held = state.Of<Row>().held;
    FreeRound& free = *play.round;
    free.records.Start<CardRound>().heldWilds = held;
    for (int32_t cell = 0; cell < play.math.Cells(); ++cell)
        if ((held >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = 0;
}

// Each retrigger turns the next card; once the row is turned, retriggers add nothing.
void TurnCard(FreePlay& play, MechanicState& state) {
    Row& row = state.Of<Row>();
    FreeRound& free = *play.round;
    CardRound& kept = free.records.Of<CardRound>();
    const std::vector<int32_t>& cards = play.free.cards;
    if (free.round.scatterCount >= play.math.RetriggerCount()) {
        if (row.dealt < static_cast<int32_t>(cards.size())) {
            const int32_t card = cards[static_cast<size_t>(row.dealt++)];
            kept.picked = true;
            free.retriggered = true;
            if (card == CardPick::kExtraRounds) {
                free.addRound = std::min(play.rules.retriggerRounds, play.math.maxRound - play.rounds);
                play.rounds += free.addRound;
            } else {
                kept.pickedWilds = DrawCells(play.random, card, row.held, play.math.Cells());
                row.held |= kept.pickedWilds;
            }
        } else {
            free.maxTrigger = true;
        }
    }
    kept.cardsDealt = row.dealt;
}

// The locked wilds (held from earlier cards, or locked by this round's card and paid from the next
// round on), the row's cards in dealing order and how many are dealt.
wire::Json FreeRecord(const SlotGame& game, const FreeGame& free, size_t index) {
    const FreeRound& round = free.rounds[index];
    const CardRound& kept = round.records.Of<CardRound>();
    wire::Json extend = wire::Json::object();
    extend["extendPlayerWin"] = round.round.Win();
    extend["specialFeatureIndex"] = 0;
    extend["lockWildPosition"] = wire::Grid(game.Math(), [&](int32_t cell) {
        return ((kept.heldWilds >> cell) & 1u)     ? wire::kLockedEarlier
               : ((kept.pickedWilds >> cell) & 1u) ? wire::kLocksNow
                                                   : wire::kNotLocked;
    });
    extend["clientHitData"] = free.cards;
    extend["hitDataLength"] = kept.cardsDealt;
    const WildMultiplierRound* wilds = round.records.Find<WildMultiplierRound>();
    extend["wildMultiper"] = wilds ? wilds->multiplier : 1;
    return extend;
}

const MechanicPlayRegistration play({
    .name = "cardPick",
    .active = [](const SlotMath& math) { return math.parameters.Find<CardPick>() != nullptr; },
    .freeSteps = {{FreePoint::Begin, 60, &Deal},
                  {FreePoint::AfterStops, 60, &LayHeldWilds},
                  {FreePoint::Retrigger, 60, &TurnCard}},
    .freeRecord = {110, &FreeRecord},
});

}  // namespace slotmath::mechanics::cardpick
