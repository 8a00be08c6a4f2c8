#include "tools/devserver/slotmath/SlotGame.h"

#include <algorithm>
#include <span>

namespace slotmath {

void FreeGame::ClearRounds() {
    for (FreeRound& free : rounds) {
        spareLineWins_.push_back(std::move(free.round.lineWins));
        spareWayWins_.push_back(std::move(free.round.wayWins));
    }
    rounds.clear();
}

FreeRound& FreeGame::AddRound(const Evaluator& evaluator) {
    FreeRound& free = rounds.emplace_back();
    if (spareLineWins_.empty()) {
        free.round = evaluator.NewRound();
        return free;
    }
    free.round.lineWins = std::move(spareLineWins_.back());
    free.round.wayWins = std::move(spareWayWins_.back());
    spareLineWins_.pop_back();
    spareWayWins_.pop_back();
    free.round.lineWins.clear();
    free.round.wayWins.clear();
    return free;
}

SlotGame::SlotGame(SlotMath math) : math_(std::move(math)), evaluator_(math_), base_(math_.base), free_(math_.free) {}

int32_t SlotGame::DrawTable(SpinRandom& random, const StripSet& strips) const {
    if (strips.tables.size() == 1) return 0;
    // Table weights are at most 10^9 each, so their sum of a few tables stays within 32 bits.
    const int64_t draw = int64_t{random.Below(static_cast<uint32_t>(strips.totalWeight))};
    const auto it = std::upper_bound(strips.cumulative.begin(), strips.cumulative.end(), draw);
    return static_cast<int32_t>(it - strips.cumulative.begin());
}

void SlotGame::DrawStops(SpinRandom& random, const FlatStrips& strips, int32_t table, Round& round) const {
    const size_t first = static_cast<size_t>(table * strips.reels);
    for (int32_t reel = 0; reel < math_.reels; ++reel)
        round.stops[static_cast<size_t>(reel)] =
            static_cast<int32_t>(random.Below(strips.lengths[first + static_cast<size_t>(reel)]));
    evaluator_.Fill(strips, table, round);
}

bool SlotGame::PayBase(const Stake& stake, Round& round) const {
    evaluator_.Evaluate(round, stake.Unit(), TotalBet(stake), 1);
    Cascade(base_, stake, 1, round);
    return !math_.choices.empty() && round.scatterCount >= math_.triggerCount;
}

bool SlotGame::PlayBase(SpinRandom& random, const Stake& stake, Round& round) const {
    DrawStops(random, base_, DrawTable(random, math_.base), round);
    return PayBase(stake, round);
}

void SlotGame::BeginSpin(const Stake& stake, SpinOutcome& outcome) const {
    outcome.stake = stake;
    outcome.totalBet = TotalBet(stake);
    outcome.free.choice = -1;
    outcome.free.ClearRounds();
    outcome.free.links.clear();
    outcome.free.total = 0;
}

void SlotGame::FinishSpin(SpinRandom& random, const Stake& stake, SpinOutcome& outcome) const {
    outcome.baseWildMultiplier = DrawWildMultiplier(random);
    MultiplyWildLines(outcome.base, outcome.baseWildMultiplier);
    outcome.waitingForPick = outcome.triggered && math_.luckyDraw;
    if (outcome.triggered && !math_.luckyDraw)
        PlayFree(random, stake, math_.ChoiceFor(outcome.base.scatterCount), outcome.free);
    // A title without a feature only clears what its spins are read by (the trigger, the win and
    // the rounds): clearing the whole record, grids and all, would cost more than its spin.
    if (math_.holdAndSpin) {
        outcome.link = LinkGame();
        PlayLink(random, stake, outcome.base, outcome.link);
    } else {
        outcome.link.triggered = outcome.link.full = false;
        outcome.link.rounds.clear();
        outcome.link.total = 0;
    }
    if (math_.lockRespin) {
        outcome.respin = RespinGame();
        PlayRespin(random, stake, outcome.base, outcome.respin);
    } else {
        outcome.respin.triggered = false;
        outcome.respin.rounds.clear();
        outcome.respin.total = 0;
    }
    outcome.pots.triggered = false;
    outcome.pots.total = 0;
    if (math_.potRespin && !outcome.triggered && ShowsPotWild(outcome.base.screen))
        PlayPotRespin(random, stake, outcome.base, outcome.pots);
}

bool SlotGame::ShowsPotWild(const std::array<uint8_t, kMaxCells>& screen) const {
    const PotRespin& feature = *math_.potRespin;
    const uint8_t* cells = &screen[static_cast<size_t>(feature.wildReel * math_.rows)];
    return std::find(cells, cells + math_.rows, static_cast<uint8_t>(feature.wild)) != cells + math_.rows;
}

void SlotGame::PlayPotRespin(SpinRandom& random, const Stake& stake, const Round& base, PotRespinGame& pots) const {
    const PotRespin& feature = *math_.potRespin;
    pots.triggered = true;
    if (pots.round.wayWins.capacity() == 0) pots.round = evaluator_.NewRound();
    DrawStops(random, free_, feature.respinTable, pots.round);
    // The base screen's pot symbols hold as mysteries; the wild reel is covered.
    for (int32_t cell = 0; cell < math_.Cells(); ++cell) {
        const auto at = static_cast<size_t>(cell);
        if (feature.PotIndex(base.screen[at]) >= 0) pots.round.screen[at] = static_cast<uint8_t>(feature.mystery);
        if (cell / math_.rows == feature.wildReel) pots.round.screen[at] = static_cast<uint8_t>(feature.wild);
    }
    pots.shown = pots.round.screen;
    int32_t draw = static_cast<int32_t>(random.Below(static_cast<uint32_t>(feature.revealTotal)));
    size_t reveal = 0;
    while (draw >= feature.revealWeights[reveal]) draw -= feature.revealWeights[reveal++];
    const auto revealed = static_cast<uint8_t>(feature.potSymbols[reveal]);
    for (int32_t cell = 0; cell < math_.Cells(); ++cell)
        if (pots.round.screen[static_cast<size_t>(cell)] == feature.mystery)
            pots.round.screen[static_cast<size_t>(cell)] = revealed;
    evaluator_.Evaluate(pots.round, stake.Unit(), TotalBet(stake), 1);
    pots.pots = {true, false, revealed, feature.respinTable};
    pots.total = pots.round.Win();
}

namespace {

// The best paying group of a screen, the first of equals; none when nothing pays.
template <class InGroup>
CountWin BestCount(const std::vector<std::vector<int32_t>>& pays, const InGroup& inGroup, const auto& screen,
                   int32_t cells, int64_t totalBet) {
    CountWin best;
    for (size_t group = 0; group < pays.size(); ++group) {
        int32_t count = 0;
        for (int32_t cell = 0; cell < cells; ++cell)
            count += inGroup(static_cast<int32_t>(group), int32_t{screen[static_cast<size_t>(cell)]});
        const int64_t win = int64_t{pays[group][static_cast<size_t>(count)]} * totalBet;
        if (win > best.win) best = {static_cast<int32_t>(group), count, win};
    }
    return best;
}

// An index drawn by `weights`, which hold at least one that is not 0; a weight of 0 is never drawn.
int32_t DrawWeighted(SpinRandom& random, std::span<const int32_t> weights) {
    uint32_t total = 0;
    for (int32_t weight : weights) total += static_cast<uint32_t>(weight);
    uint32_t draw = random.Below(total);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (draw < static_cast<uint32_t>(weights[i])) return static_cast<int32_t>(i);
        draw -= static_cast<uint32_t>(weights[i]);
    }
    return static_cast<int32_t>(weights.size()) - 1;
}

}  // namespace

bool SlotGame::InFinalGroup(int32_t group, int32_t symbol) const {
    const LockRespin& feature = *math_.lockRespin;
    if (group < 2) return symbol == feature.lockSymbols[static_cast<size_t>(group)];
    return feature.Locks(symbol) || (symbol >= 0 && math_.wild[static_cast<size_t>(symbol)]);
}

void SlotGame::PlayRespin(SpinRandom& random, const Stake& stake, const Round& base, RespinGame& respin) const {
    const LockRespin& feature = *math_.lockRespin;
    const int32_t cells = math_.Cells();
    const int64_t totalBet = TotalBet(stake);
    const auto inBaseGroup = [&](int32_t group, int32_t symbol) {
        const auto& ids = feature.countGroups[static_cast<size_t>(group)];
        return std::find(ids.begin(), ids.end(), symbol) != ids.end();
    };
    respin.baseCount = BestCount(feature.countPays, inBaseGroup, base.screen, cells, totalBet);
    respin.total = respin.baseCount.win;
    for (int32_t cell = 0; cell < cells; ++cell) {
        const int32_t symbol = base.screen[static_cast<size_t>(cell)];
        respin.initLocks[static_cast<size_t>(cell)] = feature.Locks(symbol) ? symbol : 0;
        respin.initLocked += feature.Locks(symbol);
    }
    respin.triggered = respin.initLocked >= feature.triggerCount;
    if (!respin.triggered) return;

    std::array<int32_t, kMaxCells> locks = respin.initLocks;
    int32_t locked = respin.initLocked;
    int32_t respins = feature.respins;
    // A screen already locked whole still plays one round: the client reads its final record.
    do {
        RespinRound& round = respin.rounds.emplace_back();
        round.round = evaluator_.NewRound();
        DrawStops(random, free_, DrawTable(random, math_.free), round.round);
        bool newLock = false;
        for (int32_t cell = 0; cell < cells; ++cell) {
            const auto at = static_cast<size_t>(cell);
            if (locks[at] != 0 || !feature.Locks(round.round.screen[at])) continue;
            locks[at] = round.round.screen[at];
            ++locked;
            newLock = true;
        }
        respins = locked == cells ? 0 : newLock ? feature.respins : respins - 1;
        round.respinsLeft = respins;
        round.locks = locks;
        round.locked = locked;
    } while (respins > 0);

    RespinRound& last = respin.rounds.back();
    // The round's record keeps the locks as they stood; the client recolours them from the wheel.
    // The wheel turns unless every cell already holds the first lock symbol.
    const bool allFirst =
        std::all_of(locks.begin(), locks.begin() + cells, [&](int32_t lock) { return lock == feature.lockSymbols[0]; });
    if (!allFirst) {
        last.wheel = static_cast<int32_t>(random.Below(static_cast<uint32_t>(feature.wheels.size())));
        last.wheelStop = static_cast<int32_t>(random.Below(LockRespin::kWheelSegments));
        const int32_t value = feature.wheels[static_cast<size_t>(last.wheel)][static_cast<size_t>(last.wheelStop)];
        if (value != LockRespin::kWheelNoChange)
            for (int32_t cell = 0; cell < cells; ++cell)
                if (locks[static_cast<size_t>(cell)] != 0)
                    locks[static_cast<size_t>(cell)] = feature.lockSymbols[static_cast<size_t>(value)];
    }
    for (int32_t cell = 0; cell < cells; ++cell) {
        const auto at = static_cast<size_t>(cell);
        respin.finalScreen[at] = locks[at] != 0 ? locks[at] : last.round.screen[at];
    }
    last.count = BestCount(
        feature.finalPays, [this](int32_t group, int32_t symbol) { return InFinalGroup(group, symbol); },
        respin.finalScreen, cells, totalBet);
    last.before = 0;
    last.after = last.count.win;
    respin.total += last.count.win;
}

int64_t LinkGame::CellAmount(const HoldAndSpin& feature, int32_t code, int32_t multiple, int64_t totalBet) {
    if (HoldAndSpin::IsJackpot(code))
        return feature.jackpots[static_cast<size_t>(code - HoldAndSpin::kGrand)] * totalBet;
    return code >= 0 ? int64_t{multiple} * totalBet : 0;
}

void SlotGame::DoubleValues(const HoldAndSpin& feature, const std::array<bool, HoldAndSpin::kCells>& doublesNow,
                            const std::array<int32_t, HoldAndSpin::kCells>& codes,
                            std::array<int32_t, HoldAndSpin::kCells>& multiples,
                            std::array<bool, HoldAndSpin::kCells>& doubled) {
    // One doubling per new doubling cell, in cell order: it reaches every locked value cell but
    // itself; a doubling cell takes part only once its own doubling has gone off.
    for (size_t origin = 0; origin < codes.size(); ++origin) {
        if (!doublesNow[origin]) continue;
        for (size_t cell = 0; cell < codes.size(); ++cell) {
            const int32_t code = codes[cell];
            if (cell == origin || code < 0 || HoldAndSpin::IsJackpot(code)) continue;
            if (code == feature.doublingSymbol && !doubled[cell]) continue;
            multiples[cell] *= 2;
        }
        doubled[origin] = true;
    }
}

void SlotGame::ShareValues(const HoldAndSpin& feature, const std::array<bool, HoldAndSpin::kCells>& sharesNow,
                           const std::array<int32_t, HoldAndSpin::kCells>& codes,
                           std::array<int32_t, HoldAndSpin::kCells>& multiples,
                           std::array<bool, HoldAndSpin::kCells>& shared) {
    for (size_t origin = 0; origin < codes.size(); ++origin) {
        if (!sharesNow[origin]) continue;
        // Its own value: nothing has reached it yet, since a sharing cell takes part once it shared.
        const int32_t value = multiples[origin];
        for (size_t cell = 0; cell < codes.size(); ++cell) {
            const int32_t code = codes[cell];
            if (cell == origin || code < 0 || HoldAndSpin::IsJackpot(code)) continue;
            if (code == feature.sharingSymbol && !shared[cell]) continue;
            multiples[cell] += value;
        }
        shared[origin] = true;
    }
}

void SlotGame::PlayLink(SpinRandom& random, const Stake& stake, const Round& base, LinkGame& link) const {
    const HoldAndSpin& feature = *math_.holdAndSpin;
    const auto below = [&random](size_t size) {
        return static_cast<int32_t>(random.Below(static_cast<uint32_t>(size)));
    };
    // A value cell takes a value strip's entry: a jackpot code stays the cell's code.
    const auto lock = [&](const std::vector<int32_t>& values, int32_t symbol, int32_t& code, int32_t& multiple) {
        const int32_t value = values[static_cast<size_t>(below(values.size()))];
        code = HoldAndSpin::IsJackpot(value) ? value : symbol;
        multiple = HoldAndSpin::IsJackpot(value) ? 0 : value;
    };
    int32_t locked = 0;
    for (int32_t cell = 0; cell < HoldAndSpin::kCells; ++cell) {
        const auto at = static_cast<size_t>(cell);
        const int32_t symbol = base.screen[at];
        link.initCodes[at] = -1;
        link.initMultiples[at] = 0;
        if (!feature.IsValueSymbol(symbol)) continue;
        lock(feature.baseValues, symbol, link.initCodes[at], link.initMultiples[at]);
        ++locked;
    }
    for (int32_t& start : link.baseValueStarts) start = below(feature.baseValues.size());
    link.triggered = locked >= feature.triggerCount;
    if (!link.triggered) return;

    std::array<int32_t, HoldAndSpin::kCells> codes = link.initCodes;
    std::array<int32_t, HoldAndSpin::kCells> multiples = link.initMultiples;
    // Doubling cells that have set off their doubling; those of the triggering screen never do.
    std::array<bool, HoldAndSpin::kCells> doubled{};
    std::array<bool, HoldAndSpin::kCells> shared{};  // sharing cells that have shared
    int32_t respins = feature.respins;
    // A screen that locks every cell still plays one respin: the feature shows its grid and pays it.
    do {
        LinkRound& round = link.rounds.emplace_back();
        bool newLock = false;
        std::array<bool, HoldAndSpin::kCells> doublesNow{};
        std::array<bool, HoldAndSpin::kCells> sharesNow{};
        for (size_t cell = 0; cell < codes.size(); ++cell) {
            round.stops[cell] = below(feature.cellStrip.size());
            round.shown[cell] = feature.cellStrip[static_cast<size_t>(round.stops[cell])];
            round.valueStarts[cell] = below(feature.respinValues.size());
            if (codes[cell] >= 0 || !feature.IsValueSymbol(round.shown[cell])) continue;
            lock(feature.respinValues, round.shown[cell], codes[cell], multiples[cell]);
            doublesNow[cell] = codes[cell] == feature.doublingSymbol;
            sharesNow[cell] = codes[cell] == feature.sharingSymbol;
            ++locked;
            newLock = true;
        }
        DoubleValues(feature, doublesNow, codes, multiples, doubled);
        ShareValues(feature, sharesNow, codes, multiples, shared);
        respins = newLock ? feature.respins : respins - 1;
        round.codes = codes;
        round.multiples = multiples;
        round.respinsLeft = respins;
    } while (respins > 0 && locked < HoldAndSpin::kCells);
    link.full = locked == HoldAndSpin::kCells;
    const int64_t totalBet = TotalBet(stake);
    for (size_t cell = 0; cell < codes.size(); ++cell)
        link.total += LinkGame::CellAmount(feature, codes[cell], multiples[cell], totalBet);
    if (link.full) link.total += LinkGame::CellAmount(feature, HoldAndSpin::kGrand, 0, totalBet);
}

void SlotGame::Spin(SpinRandom& random, const Stake& stake, SpinOutcome& outcome) const {
    BeginSpin(stake, outcome);
    outcome.triggered = PlayBase(random, stake, outcome.base);
    FinishSpin(random, stake, outcome);
}

void SlotGame::SpinAt(SpinRandom& random, const Stake& stake, const std::vector<int32_t>& stops,
                      SpinOutcome& outcome) const {
    BeginSpin(stake, outcome);
    for (size_t reel = 0; reel < stops.size() && reel < outcome.base.stops.size(); ++reel)
        outcome.base.stops[reel] = stops[reel];
    evaluator_.Fill(base_, 0, outcome.base);
    outcome.triggered = PayBase(stake, outcome.base);
    FinishSpin(random, stake, outcome);
}

void SlotGame::Cascade(const FlatStrips& strips, const Stake& stake, int32_t multiplier, Round& round) const {
    round.cascade.clear();
    round.cascadeWin = 0;
    if (!math_.cascade) return;
    const int32_t rows = math_.rows;
    const size_t first = static_cast<size_t>(round.table * strips.reels);
    std::array<uint32_t, kMaxReels> dropped{};  // symbols each reel has dropped so far
    while (true) {
        Round& paid = round.cascade.empty() ? round : round.cascade.back();
        if (paid.wayWins.empty() && paid.lineWins.empty()) return;
        if (static_cast<int32_t>(round.cascade.size()) == math_.cascade->maxSteps) {
            round.cascadeWin -= paid.wayWin + paid.lineWin;
            paid.wayWins.clear();
            paid.lineWins.clear();
            paid.wayWin = paid.lineWin = 0;
            return;
        }
        uint64_t cleared = 0;
        for (const WayWin& win : paid.wayWins) cleared |= win.cells;
        Round next = evaluator_.NewRound();
        next.table = paid.table;
        next.stops = round.stops;
        next.screen = paid.screen;
        for (int32_t reel = 0; reel < math_.reels; ++reel) {
            const uint8_t* strip = &strips.symbols[strips.offsets[first + static_cast<size_t>(reel)]];
            const uint32_t length = strips.lengths[first + static_cast<size_t>(reel)];
            const auto stop = static_cast<uint32_t>(round.stops[static_cast<size_t>(reel)]);
            // From the bottom up, so the reel reads as its strip going on above the screen.
            for (int32_t row = rows - 1; row >= 0; --row) {
                const int32_t cell = reel * rows + row;
                if (!((cleared >> cell) & 1u)) continue;
                uint32_t& count = dropped[static_cast<size_t>(reel)];
                next.screen[static_cast<size_t>(cell)] = strip[(stop + length - 1 - count % length) % length];
                ++count;
            }
        }
        evaluator_.Evaluate(next, stake.Unit(), TotalBet(stake), multiplier);
        next.scatterWin = 0;
        next.scatterCount = 0;
        next.scatterCells = 0;
        round.cascadeWin += next.wayWin + next.lineWin;
        round.cascade.push_back(std::move(next));
    }
}

void SlotGame::PlayStages(SpinRandom& random, const Stake& stake, const FreeGameChoice& rules, FreeGame& game) const {
    const StagedFreeGame& stages = *math_.stagedFree;
    const auto lastStage = static_cast<int32_t>(stages.odds.size()) - 1;
    int32_t rounds = rules.rounds;
    for (int32_t stage = 0; rounds > 0; ++stage) {
        const int32_t odds = stages.odds[static_cast<size_t>(stage)];
        int32_t collected = 0;
        for (int32_t number = 1; number <= rounds; ++number) {
            FreeRound& free = game.AddRound(evaluator_);
            DrawStops(random, free_, rules.table >= 0 ? rules.table : DrawTable(random, math_.free), free.round);
            free.shown = free.round.screen;
            evaluator_.Evaluate(free.round, stake.Unit(), TotalBet(stake), rules.multiplier * odds);
            Cascade(free_, stake, rules.multiplier * odds, free.round);
            if (stage < lastStage && free.round.scatterCount > 0) {
                const size_t count =
                    std::min(static_cast<size_t>(free.round.scatterCount), stages.scatterRounds.size() - 1);
                collected = std::min(collected + stages.scatterRounds[count], stages.maxStageRounds);
            }
            free.roundNumber = number;
            free.totalRound = rounds;
            free.multiplier = odds;
            free.stage = stage;
            free.nextStageRound = collected;
            free.before = game.total;
            game.total += free.round.Win();
            free.after = game.total;
        }
        rounds = collected;
    }
}

void SlotGame::PlayFree(SpinRandom& random, const Stake& stake, int32_t choice, FreeGame& game) const {
    const FreeGameChoice& rules = math_.choices.at(static_cast<size_t>(choice));
    game.choice = choice;
    game.ClearRounds();
    // Room for the most rounds once: the records are large, and growing would move them all.
    game.rounds.reserve(static_cast<size_t>(std::max(math_.maxRound, 0)));
    game.links.clear();
    game.totalBet = TotalBet(stake);
    game.total = 0;
    if (math_.bouts) {
        PlayBouts(random, stake, rules, game);
        return;
    }
    if (math_.stagedFree) {
        PlayStages(random, stake, rules, game);
        return;
    }
    if (math_.figureRounds) return PlayFigureRounds(random, stake, rules, game);
    if (math_.stageWild >= 0) return PlayStages(random, stake, game);
    int32_t totalRound = std::min(rules.rounds, math_.maxRound);
    uint32_t locked = 0;
    const FreeMultiplier* changing = math_.freeMultiplier ? &*math_.freeMultiplier : nullptr;
    int32_t retriggers = 0;
    // With a multiplier per round the choice's multiplier pays on the total, once the game ends.
    const bool payTotal = changing && !changing->rounds.empty();
    int32_t multiplier = changing && !changing->retrigger.empty() ? changing->retrigger.front() : 1;
    const bool raising = changing && changing->raiseSymbol >= 0;
    if (raising) multiplier = changing->startValues[static_cast<size_t>(DrawWeighted(random, changing->startWeights))];
    game.startMultiplier = multiplier;
    const PotRespin* pots = math_.potRespin ? &*math_.potRespin : nullptr;
    int32_t level = pots ? pots->StartLevel() : 0;
    uint64_t wilds = 0;
    std::array<int32_t, WildMultiplierCards::kWilds> carried{};
    const CardPick* cards = math_.cardPick ? &*math_.cardPick : nullptr;
    game.cards.clear();
    if (cards) {
        game.cards = cards->deck;
        for (size_t i = game.cards.size(); i > 1; --i)
            std::swap(game.cards[i - 1], game.cards[random.Below(static_cast<uint32_t>(i))]);
    }
    int32_t dealt = 0;
    uint64_t held = 0;
    uint64_t entryWilds = 0;
    uint64_t heldWilds = 0;
    int32_t balls = 0;
    std::array<int8_t, BallDoors::kMostDoors> gold{};
    for (int32_t number = 1; number <= totalRound; ++number) {
        FreeRound& free = game.AddRound(evaluator_);
        const int32_t table = pots               ? pots->levelTables[static_cast<size_t>(level)]
                              : rules.table >= 0 ? rules.table
                                                 : DrawTable(random, math_.free);
        DrawStops(random, free_, table, free.round);
        free.shown = free.round.screen;
        if (math_.reversingReels)
            for (int32_t reel = 0; reel < math_.reels; ++reel)
                if (random.Below(1000) < static_cast<uint32_t>(math_.reversingReels->reverseChance))
                    free.reversed |= 1u << reel;
        if (pots) free.pots = LevelUp(*pots, free.round, table, level);
        free.lockedBefore = locked;
        if (math_.lockingWild >= 0) {
            free.lockedNow = LockReels(free.round, locked);
            locked |= free.lockedNow;
        }
        if (changing && !changing->wheel.empty() && random.Below(1000) < static_cast<uint32_t>(changing->wheelChance)) {
            free.wheelIndex = static_cast<int32_t>(random.Below(static_cast<uint32_t>(changing->wheel.size())));
            multiplier = changing->wheel[static_cast<size_t>(free.wheelIndex)];
        }
        if (changing && !changing->rounds.empty())
            multiplier = changing->rounds[std::min(static_cast<size_t>(number - 1), changing->rounds.size() - 1)];
        if (changing && changing->rising) multiplier = number;
        if (raising) {
            const auto raisers =
                std::count(free.shown.begin(), free.shown.begin() + math_.Cells(), changing->raiseSymbol);
            multiplier = static_cast<int32_t>(
                std::min<int64_t>(changing->raiseTop, int64_t{multiplier} + int64_t{changing->raiseStep} * raisers));
        }
        free.multiplier = multiplier;
        if (math_.shiftingWild >= 0) ShiftWilds(free, wilds);
        free.heldWilds = held;
        for (int32_t cell = 0; cell < math_.Cells(); ++cell)
            if ((held >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = 0;
        if (math_.archerWilds) ShootWilds(random, *math_.archerWilds, free, entryWilds, heldWilds);
        if (math_.ballDoors) CollectBalls(random, *math_.ballDoors, free, balls, gold);
        evaluator_.Evaluate(free.round, stake.Unit(), TotalBet(stake), (payTotal ? 1 : rules.multiplier) * multiplier);
        Cascade(free_, stake, (payTotal ? 1 : rules.multiplier) * multiplier, free.round);
        if (math_.wildMultiplierCards) {
            if (number == 1) carried = math_.wildMultiplierCards->StartFor(table);
            CarryWildMultipliers(random, carried, free);
        }
        free.wildMultiplier = DrawWildMultiplier(random);
        MultiplyWildLines(free.round, free.wildMultiplier);
        // The round's record gives the total before its own retrigger: the client shows
        // totalRound + addRound after it, and ends on roundNumber == totalRound + addRound.
        free.roundNumber = number;
        free.totalRound = totalRound;
        if (math_.ballDoors) {
            // Only a door that fills adds rounds; scatters do not retrigger.
            if (free.doorFilled) {
                free.addRound = std::min(rules.retriggerRounds, math_.maxRound - totalRound);
                totalRound += free.addRound;
                free.maxTrigger = free.addRound < rules.retriggerRounds;
            }
        } else if (cards && free.round.scatterCount >= math_.RetriggerCount()) {
            // Each retrigger turns the next card; once the row is turned, retriggers add nothing.
            if (dealt < static_cast<int32_t>(game.cards.size())) {
                const int32_t card = game.cards[static_cast<size_t>(dealt++)];
                free.picked = true;
                if (card == CardPick::kExtraRounds) {
                    free.addRound = std::min(rules.retriggerRounds, math_.maxRound - totalRound);
                    totalRound += free.addRound;
                } else {
                    free.pickedWilds = DrawCells(random, card, held, math_.Cells());
                    held |= free.pickedWilds;
                }
            } else {
                free.maxTrigger = true;
            }
        } else if (free.round.scatterCount >= math_.RetriggerCount()) {
            free.addRound = std::min(rules.retriggerRounds, math_.maxRound - totalRound);
            totalRound += free.addRound;
            free.maxTrigger = free.addRound < rules.retriggerRounds;
            // The next round pays at the multiplier of one more retrigger.
            if (changing && !changing->retrigger.empty())
                multiplier =
                    changing->retrigger[std::min(static_cast<size_t>(++retriggers), changing->retrigger.size() - 1)];
        }
        free.cardsDealt = dealt;
        free.before = game.total;
        game.total += free.round.Win();
        // A free round's screen plays the feature as a base screen does; its win is the round's.
        if (math_.holdAndSpin) {
            LinkGame& link = game.links.emplace_back();
            PlayLink(random, stake, free.round, link);
            game.total += link.total;
        }
        free.after = game.total;
    }
    if (payTotal) game.total *= rules.multiplier;
}

void SlotGame::PlayBouts(SpinRandom& random, const Stake& stake, const FreeGameChoice& rules, FreeGame& game) const {
    const std::vector<Bouts::Bout>& bouts = math_.bouts->bouts;
    const auto wild = static_cast<uint8_t>(std::find(math_.wild.begin(), math_.wild.end(), true) - math_.wild.begin());
    int32_t rounds = std::min(rules.rounds, math_.maxRound);
    int32_t played = 0;
    for (size_t index = 0; index < bouts.size() && rounds > 0; ++index) {
        const Bouts::Bout& bout = bouts[index];
        const bool last = index + 1 == bouts.size();
        // The bout's rounds count on from the bouts before: the client ends a bout when a round's
        // number reaches its total.
        const int32_t end = played + rounds;
        int32_t collected = 0;
        while (played < end) {
            FreeRound& free = game.AddRound(evaluator_);
            DrawStops(random, free_, bout.table, free.round);
            free.shown = free.round.screen;
            for (int32_t reel : bout.wildReels)
                std::fill_n(&free.round.screen[static_cast<size_t>(reel * math_.rows)], math_.rows, wild);
            evaluator_.Evaluate(free.round, stake.Unit(), TotalBet(stake), rules.multiplier);
            // Every scatter the reels show counts, those under a wild reel too: the client counts the screen.
            if (!last)
                collected += static_cast<int32_t>(std::count(free.shown.begin(), free.shown.begin() + math_.Cells(),
                                                             static_cast<uint8_t>(math_.scatter)));
            collected = std::min(collected, math_.maxRound - end);
            free.bout = static_cast<int32_t>(index) + 1;
            free.nextBoutRounds = collected;
            free.roundNumber = ++played;
            free.totalRound = end;
            free.before = game.total;
            game.total += free.round.Win();
            free.after = game.total;
        }
        rounds = collected;
    }
}

PotRound SlotGame::LevelUp(const PotRespin& feature, Round& round, int32_t table, int32_t& level) const {
    PotRound pots;
    pots.table = table;
    pots.showWild = ShowsPotWild(round.screen);
    if (pots.showWild) {
        uint8_t* cells = &round.screen[static_cast<size_t>(feature.wildReel * math_.rows)];
        std::fill(cells, cells + math_.rows, static_cast<uint8_t>(feature.wild));
        if (level > 0) {
            const auto before = static_cast<uint8_t>(feature.potSymbols[static_cast<size_t>(level)]);
            --level;
            const auto after = static_cast<uint8_t>(feature.potSymbols[static_cast<size_t>(level)]);
            for (int32_t cell = 0; cell < math_.Cells(); ++cell)
                if (round.screen[static_cast<size_t>(cell)] == before) round.screen[static_cast<size_t>(cell)] = after;
            pots.changeSymbol = true;
        }
    }
    pots.changed = feature.potSymbols[static_cast<size_t>(level)];
    return pots;
}

uint32_t SlotGame::LockReels(Round& round, uint32_t locked) const {
    const auto wild = static_cast<uint8_t>(math_.lockingWild);
    uint32_t locks = 0;
    for (int32_t reel = 0; reel < math_.reels; ++reel) {
        uint8_t* cells = &round.screen[static_cast<size_t>(reel * math_.rows)];
        const uint32_t bit = uint32_t{1} << reel;
        if (!(locked & bit) && std::find(cells, cells + math_.rows, wild) != cells + math_.rows) locks |= bit;
        if ((locked | locks) & bit) std::fill(cells, cells + math_.rows, wild);
    }
    return locks;
}

void SlotGame::ShiftWilds(FreeRound& free, uint64_t& wilds) const {
    const int32_t rows = math_.rows;
    const auto wild = static_cast<uint8_t>(std::find(math_.wild.begin(), math_.wild.end(), true) - math_.wild.begin());
    uint64_t moved = 0;
    for (int32_t reel = 0; reel < math_.reels; ++reel)
        for (int32_t row = 0; row < rows; ++row)
            if ((wilds >> (reel * rows + row)) & 1u) moved |= uint64_t{1} << (((reel + 1) % math_.reels) * rows + row);
    uint64_t landed = 0;
    for (int32_t row = 0; row < rows; ++row)
        if (free.shown[static_cast<size_t>(row)] == math_.shiftingWild && !((moved >> row) & 1u))
            landed |= uint64_t{1} << row;
    free.shiftedWilds = moved;
    free.newWilds = landed;
    wilds = moved | landed;
    for (int32_t cell = 0; cell < math_.Cells(); ++cell)
        if ((wilds >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = wild;
}

void SlotGame::CarryWildMultipliers(SpinRandom& random, std::array<int32_t, WildMultiplierCards::kWilds>& multipliers,
                                    FreeRound& free) const {
    const WildMultiplierCards& rules = *math_.wildMultiplierCards;
    Round& round = free.round;
    const auto wildOf = [&](const LineWin& win) {
        if (win.count <= rules.reel) return -1;
        const int32_t row = math_.lines[static_cast<size_t>(win.line)][static_cast<size_t>(rules.reel)];
        return rules.IndexOf(round.screen[static_cast<size_t>(rules.reel * math_.rows + row)]);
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
            free.card = rules.kCards[static_cast<size_t>(DrawWeighted(random, weights))];
            free.cardWild = wild;
            multiplier *= free.card;
        }
        break;
    }
    round.lineWin = 0;
    for (LineWin& win : round.lineWins) {
        const int32_t wild = wildOf(win);
        if (wild >= 0) win.win *= multipliers[static_cast<size_t>(wild)];
        round.lineWin += win.win;
    }
    free.wildMultipliers = multipliers;
}

int32_t SlotGame::DrawWildMultiplier(SpinRandom& random) const {
    if (!math_.wildMultiplier) return 1;
    const WildMultiplier& multiplier = *math_.wildMultiplier;
    return multiplier.values[static_cast<size_t>(DrawWeighted(random, multiplier.weights))];
}

void SlotGame::MultiplyWildLines(Round& round, int32_t multiplier) const {
    if (multiplier <= 1) return;
    for (LineWin& win : round.lineWins) {
        const auto& rows = math_.lines[static_cast<size_t>(win.line)];
        bool wild = false;
        for (int32_t reel = 0; reel < win.count && !wild; ++reel)
            wild = math_.wild[round.screen[static_cast<size_t>(reel * math_.rows + rows[static_cast<size_t>(reel)])]];
        if (!wild) continue;
        round.lineWin += win.win * (multiplier - 1);
        win.win *= multiplier;
    }
}

uint64_t SlotGame::DrawCells(SpinRandom& random, int32_t count, uint64_t taken, int32_t cells) {
    std::vector<int32_t> free;
    for (int32_t cell = 0; cell < cells; ++cell)
        if (!((taken >> cell) & 1u)) free.push_back(cell);
    uint64_t drawn = 0;
    for (int32_t i = 0; i < count && !free.empty(); ++i) {
        const size_t at = random.Below(static_cast<uint32_t>(free.size()));
        drawn |= uint64_t{1} << free[at];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

void SlotGame::ShootWilds(SpinRandom& random, const ArcherWilds& archer, FreeRound& free, uint64_t& entry,
                          uint64_t& held) const {
    // The first round draws the wilds the free game starts with: always at least one.
    if (entry == 0) entry = DrawCells(random, DrawWeighted(random, archer.entryWeights) + 1, 0, LeftOfLastReel());
    free.entryWilds = entry;
    free.heldWilds = held;
    const int32_t lastReel = math_.reels - 1;
    bool landed = false;
    for (int32_t row = 0; row < math_.rows; ++row)
        landed = landed || free.shown[static_cast<size_t>(lastReel * math_.rows + row)] == archer.archer;
    // An archer with no free cell left to shoot at locks nothing and shows no shot.
    if (landed)
        free.newWilds = DrawCells(random, DrawWeighted(random, archer.shotWeights) + 1, entry | held, LeftOfLastReel());
    free.archerShot = free.newWilds != 0;
    held |= free.newWilds;
    const auto wild = static_cast<uint8_t>(std::find(math_.wild.begin(), math_.wild.end(), true) - math_.wild.begin());
    const uint64_t locked = entry | held;
    for (int32_t cell = 0; cell < math_.Cells(); ++cell)
        if ((locked >> cell) & 1u) free.round.screen[static_cast<size_t>(cell)] = wild;
}

void SlotGame::CollectBalls(SpinRandom& random, const BallDoors& doors, FreeRound& free, int32_t& balls,
                            std::array<int8_t, BallDoors::kMostDoors>& gold) const {
    constexpr int8_t kGoldNow = 1;
    constexpr int8_t kGoldEarlier = 2;
    for (int8_t& state : gold)
        if (state == kGoldNow) state = kGoldEarlier;
    const int32_t lastReel = math_.reels - 1;
    int32_t landed = 0;
    for (int32_t row = 0; row < math_.rows; ++row)
        landed += free.shown[static_cast<size_t>(lastReel * math_.rows + row)] == doors.ball;
    free.ballsNow = std::min(landed, doors.MostBalls() - balls);
    const int32_t before = balls;
    balls += free.ballsNow;
    free.balls = balls;
    free.doorFilled = balls / doors.perDoor > before / doors.perDoor;
    if (free.doorFilled) {
        // One door fills at most: a round adds no more balls than the reel has rows, at most perDoor.
        std::vector<int32_t> plain;
        for (size_t i = 0; i < doors.doorSymbols.size(); ++i)
            if (gold[i] == 0) plain.push_back(static_cast<int32_t>(i));
        gold[static_cast<size_t>(plain[random.Below(static_cast<uint32_t>(plain.size()))])] = kGoldNow;
    }
    free.gold = gold;
    for (int32_t cell = math_.rows; cell < math_.Cells(); ++cell) {
        uint8_t& symbol = free.round.screen[static_cast<size_t>(cell)];
        for (size_t i = 0; i < doors.doorSymbols.size(); ++i)
            if (gold[i] != 0 && symbol == doors.doorSymbols[i]) {
                symbol = static_cast<uint8_t>(doors.goldSymbols[i]);
                break;
            }
    }
}

int32_t SlotGame::ChoiceOf(const std::string& operation) const {
    for (size_t i = 0; i < math_.choices.size(); ++i)
        if (math_.choices[i].operation == operation) return static_cast<int32_t>(i);
    return -1;
}

GambleDeal SlotGame::Gamble(SpinRandom& random) {
    // Five distinct cards of one deck: a partial shuffle of its 52.
    std::array<int32_t, 52> deck{};
    for (int32_t i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    GambleDeal deal;
    for (size_t i = 0; i < deal.cards.size(); ++i) {
        const size_t j = i + random.Below(static_cast<uint32_t>(deck.size() - i));
        std::swap(deck[i], deck[j]);
        deal.cards[i] = deck[i];
    }
    const int32_t banker = Rank(deal.cards[0]);
    const int32_t player = Rank(deal.cards[1]);
    deal.outcome = player > banker    ? GambleDeal::Outcome::PlayerWin
                   : player == banker ? GambleDeal::Outcome::Tie
                                      : GambleDeal::Outcome::BankWin;
    return deal;
}

}  // namespace slotmath
