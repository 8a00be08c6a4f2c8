#include "tools/devserver/slotmath/SlotMath.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

namespace slotmath {

namespace {

using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) throw MathError(where + ": no member \"" + key + "\"");
    return object.at(key);
}

int64_t Integer(const Json& value, const std::string& where, int64_t min, int64_t max) {
    if (!value.is_number_integer()) throw MathError(where + ": not an integer");
    const int64_t number = value.get<int64_t>();
    if (number < min || number > max)
        throw MathError(where + ": " + std::to_string(number) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

int32_t Int(const Json& object, const char* key, const std::string& where, int64_t min, int64_t max) {
    return static_cast<int32_t>(Integer(Member(object, key, where), where + "." + key, min, max));
}

const Json& Array(const Json& value, const std::string& where, size_t minSize = 1) {
    if (!value.is_array() || value.size() < minSize)
        throw MathError(where + ": expected an array of at least " + std::to_string(minSize));
    return value;
}

class SymbolNames {
public:
    explicit SymbolNames(const std::vector<std::string>& names) : names_(names) {}
    int32_t Id(const Json& value, const std::string& where) const {
        if (!value.is_string()) throw MathError(where + ": expected a symbol name");
        const auto it = std::find(names_.begin(), names_.end(), value.get<std::string>());
        if (it == names_.end()) throw MathError(where + ": unknown symbol \"" + value.get<std::string>() + "\"");
        return static_cast<int32_t>(it - names_.begin());
    }

private:
    const std::vector<std::string>& names_;
};

StripSet ReadStrips(const Json& scene, const std::string& where, const SymbolNames& names, int32_t reels, int32_t rows) {
    StripSet strips;
    const Json& tables = Array(Member(scene, "tables", where), where + ".tables");
    const Json& weights = Array(Member(scene, "weights", where), where + ".weights", tables.size());
    if (weights.size() != tables.size()) throw MathError(where + ".weights: one weight per table");
    for (size_t t = 0; t < tables.size(); ++t) {
        const std::string tableWhere = where + ".tables[" + std::to_string(t) + "]";
        const Json& table = Array(tables[t], tableWhere, static_cast<size_t>(reels));
        if (table.size() != static_cast<size_t>(reels)) throw MathError(tableWhere + ": one strip per reel");
        auto& reelStrips = strips.tables.emplace_back();
        for (size_t r = 0; r < table.size(); ++r) {
            const std::string stripWhere = tableWhere + "[" + std::to_string(r) + "]";
            auto& strip = reelStrips.emplace_back();
            for (const Json& symbol : Array(table[r], stripWhere, static_cast<size_t>(rows)))
                strip.push_back(names.Id(symbol, stripWhere));
        }
        const int32_t weight = static_cast<int32_t>(Integer(weights[t], where + ".weights", 0, 1'000'000'000));
        strips.weights.push_back(weight);
        strips.totalWeight += weight;
        strips.cumulative.push_back(strips.totalWeight);
    }
    if (strips.totalWeight <= 0) throw MathError(where + ".weights: no table has a weight");
    if (strips.totalWeight > std::numeric_limits<uint32_t>::max()) throw MathError(where + ".weights: their sum passes 2^32");
    return strips;
}

// A value strip's entries: multiples of the total bet (1 to 100000) or the names of the jackpots a
// cell may hold ("Major", "Minor", "Mini"; the Grand is the full grid's).
std::vector<int32_t> ReadValues(const Json& values, const std::string& where) {
    std::vector<int32_t> strip;
    for (const Json& value : Array(values, where)) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            if (name == "Major") strip.push_back(HoldAndSpin::kMajor);
            else if (name == "Minor") strip.push_back(HoldAndSpin::kMinor);
            else if (name == "Mini") strip.push_back(HoldAndSpin::kMini);
            else throw MathError(where + ": \"" + name + "\" is no jackpot a cell holds (Major, Minor, Mini)");
        } else {
            strip.push_back(static_cast<int32_t>(Integer(value, where, 1, 100000)));
        }
    }
    return strip;
}

HoldAndSpin ReadHoldAndSpin(const Json& object, const std::string& where, const SymbolNames& names, const SlotMath& math) {
    if (math.reels != HoldAndSpin::kReels || math.rows != HoldAndSpin::kRows)
        throw MathError(where + ": the feature plays fifteen cells, five reels of three rows");
    HoldAndSpin feature;
    feature.valueSymbol.assign(math.symbols.size(), false);
    for (const Json& name : Array(Member(object, "valueSymbols", where), where + ".valueSymbols")) {
        const int32_t symbol = names.Id(name, where + ".valueSymbols");
        if (math.wild[static_cast<size_t>(symbol)] || math.IsScatter(symbol))
            throw MathError(where + ".valueSymbols: a wild or the scatter cannot carry a value");
        feature.valueSymbol[static_cast<size_t>(symbol)] = true;
    }
    feature.triggerCount = Int(object, "triggerCount", where, 1, HoldAndSpin::kCells);
    feature.respins = object.contains("respins") ? Int(object, "respins", where, 1, 100) : 3;
    feature.baseValues = ReadValues(Member(object, "baseValues", where), where + ".baseValues");
    feature.respinValues = ReadValues(Member(object, "respinValues", where), where + ".respinValues");
    bool valueOnStrip = false;
    for (const Json& name : Array(Member(object, "cellStrip", where), where + ".cellStrip", 2)) {
        feature.cellStrip.push_back(names.Id(name, where + ".cellStrip"));
        valueOnStrip = valueOnStrip || feature.IsValueSymbol(feature.cellStrip.back());
    }
    if (!valueOnStrip) throw MathError(where + ".cellStrip: no value symbol, so no cell would ever lock");
    const Json& jackpots = Member(object, "jackpots", where);
    const char* jackpotNames[] = {"Grand", "Major", "Minor", "Mini"};
    for (size_t i = 0; i < feature.jackpots.size(); ++i)
        feature.jackpots[i] = Int(jackpots, jackpotNames[i], where + ".jackpots", 1, 1'000'000);
    if (object.contains("doublingSymbol")) {
        feature.doublingSymbol = names.Id(object["doublingSymbol"], where + ".doublingSymbol");
        if (!feature.IsValueSymbol(feature.doublingSymbol)) throw MathError(where + ".doublingSymbol: not one of the value symbols");
    }
    if (object.contains("sharingSymbol")) {
        feature.sharingSymbol = names.Id(object["sharingSymbol"], where + ".sharingSymbol");
        if (!feature.IsValueSymbol(feature.sharingSymbol)) throw MathError(where + ".sharingSymbol: not one of the value symbols");
        if (feature.sharingSymbol == feature.doublingSymbol) throw MathError(where + ".sharingSymbol: it cannot double as well");
    }
    return feature;
}

// Pays by cells counted, 0 to every cell of the screen.
std::vector<std::vector<int32_t>> ReadCountPays(const Json& value, const std::string& where, size_t groups, int32_t cells) {
    const Json& pays = Array(value, where, groups);
    if (pays.size() != groups) throw MathError(where + ": one pay list per group");
    std::vector<std::vector<int32_t>> table;
    for (size_t g = 0; g < pays.size(); ++g) {
        const std::string payWhere = where + "[" + std::to_string(g) + "]";
        const Json& counts = Array(pays[g], payWhere, static_cast<size_t>(cells) + 1);
        if (counts.size() != static_cast<size_t>(cells) + 1) throw MathError(payWhere + ": one multiple per count, 0 to " + std::to_string(cells));
        auto& row = table.emplace_back();
        for (const Json& multiple : counts) row.push_back(static_cast<int32_t>(Integer(multiple, payWhere, 0, 1'000'000)));
    }
    return table;
}

LockRespin ReadLockRespin(const Json& object, const std::string& where, const SymbolNames& names, const SlotMath& math) {
    LockRespin feature;
    const Json& locks = Array(Member(object, "lockSymbols", where), where + ".lockSymbols", 2);
    if (locks.size() != 2) throw MathError(where + ".lockSymbols: two symbols lock");
    for (size_t i = 0; i < 2; ++i) {
        feature.lockSymbols[i] = names.Id(locks[i], where + ".lockSymbols");
        if (math.wild[static_cast<size_t>(feature.lockSymbols[i])] || math.IsScatter(feature.lockSymbols[i]))
            throw MathError(where + ".lockSymbols: a wild or the scatter does not lock");
    }
    if (feature.lockSymbols[0] == feature.lockSymbols[1]) throw MathError(where + ".lockSymbols: two different symbols");
    feature.triggerCount = Int(object, "triggerCount", where, 1, math.Cells());
    feature.respins = object.contains("respins") ? Int(object, "respins", where, 1, 100) : 3;
    for (const Json& group : Array(Member(object, "countGroups", where), where + ".countGroups")) {
        auto& ids = feature.countGroups.emplace_back();
        for (const Json& name : Array(group, where + ".countGroups")) ids.push_back(names.Id(name, where + ".countGroups"));
    }
    feature.countPays = ReadCountPays(Member(object, "countPays", where), where + ".countPays", feature.countGroups.size(), math.Cells());
    feature.finalPays = ReadCountPays(Member(object, "finalPays", where), where + ".finalPays", LockRespin::kFinalGroups, math.Cells());
    for (const Json& layout : Array(Member(object, "wheels", where), where + ".wheels")) {
        const std::string wheelWhere = where + ".wheels[" + std::to_string(feature.wheels.size()) + "]";
        if (!layout.is_array() || layout.size() != static_cast<size_t>(LockRespin::kWheelSegments))
            throw MathError(wheelWhere + ": six segments");
        auto& segments = feature.wheels.emplace_back();
        for (size_t k = 0; k < segments.size(); ++k)
            segments[k] = static_cast<int32_t>(Integer(layout[k], wheelWhere, LockRespin::kWheelFirst, LockRespin::kWheelNoChange));
    }
    return feature;
}

// The pot respin's symbols and tables; the level tables are made from the free game's first table
// and appended to the free tables, drawn by no weight.
PotRespin ReadPotRespin(const Json& object, const std::string& where, const SymbolNames& names, SlotMath& math) {
    PotRespin feature;
    feature.wildReel = object.contains("wildReel") ? Int(object, "wildReel", where, 0, math.reels - 1) : 2;
    feature.wild = names.Id(Member(object, "wild", where), where + ".wild");
    if (!math.wild[static_cast<size_t>(feature.wild)]) throw MathError(where + ".wild: not one of the wilds");
    feature.mystery = names.Id(Member(object, "mystery", where), where + ".mystery");
    const Json& pots = Array(Member(object, "potSymbols", where), where + ".potSymbols", 2);
    const Json& weights = Array(Member(object, "revealWeights", where), where + ".revealWeights", pots.size());
    if (weights.size() != pots.size()) throw MathError(where + ".revealWeights: one weight per pot symbol");
    for (size_t i = 0; i < pots.size(); ++i) {
        const int32_t symbol = names.Id(pots[i], where + ".potSymbols");
        if (math.wild[static_cast<size_t>(symbol)] || math.IsScatter(symbol) || symbol == feature.mystery ||
            feature.PotIndex(symbol) >= 0)
            throw MathError(where + ".potSymbols: a wild, the scatter, the mystery or a symbol twice");
        feature.potSymbols.push_back(symbol);
        feature.revealWeights.push_back(static_cast<int32_t>(Integer(weights[i], where + ".revealWeights", 0, 1'000'000)));
        feature.revealTotal += feature.revealWeights.back();
    }
    if (feature.revealTotal <= 0) throw MathError(where + ".revealWeights: no pot symbol has a weight");
    feature.respinTable = Int(object, "respinTable", where, 0, static_cast<int64_t>(math.free.tables.size()) - 1);
    const auto base = math.free.tables.front();
    feature.levelTables.assign(feature.potSymbols.size(), 0);
    for (int32_t level = feature.StartLevel() - 1; level >= 0; --level) {
        auto table = base;
        for (auto& strip : table)
            for (int32_t& symbol : strip)
                if (feature.PotIndex(symbol) > level) symbol = feature.potSymbols[static_cast<size_t>(level)];
        feature.levelTables[static_cast<size_t>(level)] = static_cast<int32_t>(math.free.tables.size());
        math.free.tables.push_back(std::move(table));
        math.free.weights.push_back(0);
        math.free.cumulative.push_back(math.free.totalWeight);
    }
    return feature;
}

}  // namespace

SlotMath SlotMath::Parse(const Json& file) {
    SlotMath math;
    const std::string where = "math";
    const Json& machineType = Member(file, "machineType", where);
    if (!machineType.is_string() || machineType.get<std::string>().empty()) throw MathError("math.machineType: expected a name");
    math.machineType = machineType.get<std::string>();
    const std::string top = math.machineType;

    const Json& screen = Member(file, "screen", top);
    math.rows = Int(screen, "rows", top + ".screen", 1, kMaxRows);
    math.reels = Int(screen, "reels", top + ".screen", 1, kMaxReels);

    for (const Json& name : Array(Member(file, "symbols", top), top + ".symbols")) {
        if (!name.is_string()) throw MathError(top + ".symbols: expected names");
        math.symbols.push_back(name.get<std::string>());
    }
    if (math.symbols.size() > static_cast<size_t>(kMaxSymbols)) throw MathError(top + ".symbols: more than " + std::to_string(kMaxSymbols));
    const SymbolNames names(math.symbols);
    math.wild.assign(math.symbols.size(), false);
    if (file.contains("wilds"))
        for (const Json& name : Array(file["wilds"], top + ".wilds", 0)) math.wild[static_cast<size_t>(names.Id(name, top + ".wilds"))] = true;
    if (file.contains("scatter")) math.scatter = names.Id(file["scatter"], top + ".scatter");
    if (math.scatter >= 0 && math.wild[static_cast<size_t>(math.scatter)]) throw MathError(top + ".scatter: a wild cannot be the scatter");

    const Json& pattern = Member(file, "gameHitPattern", top);
    if (pattern == "LeftToRight") {
        math.hitPattern = HitPattern::LeftToRight;
        for (const Json& line : Array(Member(file, "lines", top), top + ".lines")) {
            const std::string lineWhere = top + ".lines[" + std::to_string(math.lines.size()) + "]";
            if (!line.is_array() || line.size() != static_cast<size_t>(math.reels)) throw MathError(lineWhere + ": one row per reel");
            auto& rows = math.lines.emplace_back();
            for (const Json& row : line) rows.push_back(static_cast<int32_t>(Integer(row, lineWhere, 0, math.rows - 1)));
        }
        math.lineWays = static_cast<int32_t>(math.lines.size());
    } else if (pattern == "WaysGame") {
        math.hitPattern = HitPattern::WaysGame;
        int64_t ways = 1;
        for (int32_t r = 0; r < math.reels; ++r) ways *= math.rows;
        math.lineWays = static_cast<int32_t>(ways);
    } else {
        throw MathError(top + ".gameHitPattern: expected \"LeftToRight\" or \"WaysGame\"");
    }
    math.lineWayPayment = Int(file, "lineWayPayment", top, 1, 100000);

    const Json& payTable = Member(file, "payTable", top);
    if (!payTable.is_object()) throw MathError(top + ".payTable: expected odds by symbol name");
    math.payTable.assign(math.symbols.size(), std::vector<int32_t>(static_cast<size_t>(math.reels + 1), 0));
    for (const auto& [name, odds] : payTable.items()) {
        const std::string oddsWhere = top + ".payTable." + name;
        const int32_t symbol = names.Id(Json(name), top + ".payTable");
        if (!odds.is_array() || odds.size() != static_cast<size_t>(math.reels + 1))
            throw MathError(oddsWhere + ": one odds per count of symbols, 0 to " + std::to_string(math.reels));
        for (size_t count = 0; count < odds.size(); ++count)
            math.payTable[static_cast<size_t>(symbol)][count] = static_cast<int32_t>(Integer(odds[count], oddsWhere, 0, 1'000'000));
    }

    math.base = ReadStrips(Member(file, "base", top), top + ".base", names, math.reels, math.rows);
    if (file.contains("wildMultiplier")) {
        const std::string multiplierWhere = top + ".wildMultiplier";
        if (math.hitPattern != HitPattern::LeftToRight || math.symbols.empty() || !math.wild[0])
            throw MathError(multiplierWhere + ": multiplies line wins through the wild of id 0");
        const Json& object = file["wildMultiplier"];
        const Json& values = Array(Member(object, "values", multiplierWhere), multiplierWhere + ".values");
        const Json& weights = Array(Member(object, "weights", multiplierWhere), multiplierWhere + ".weights", values.size());
        if (weights.size() != values.size()) throw MathError(multiplierWhere + ".weights: one weight per value");
        WildMultiplier& multiplier = math.wildMultiplier.emplace();
        int64_t total = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            multiplier.values.push_back(static_cast<int32_t>(Integer(values[i], multiplierWhere + ".values", 1, 100)));
            multiplier.weights.push_back(static_cast<int32_t>(Integer(weights[i], multiplierWhere + ".weights", 0, 1'000'000)));
            total += multiplier.weights.back();
        }
        if (total <= 0) throw MathError(multiplierWhere + ".weights: no value has a weight");
    }

    if (file.contains("freeGame")) {
        const std::string freeWhere = top + ".freeGame";
        if (math.scatter < 0) throw MathError(freeWhere + ": a free game needs a scatter to trigger it");
        const Json& freeGame = file["freeGame"];
        math.free = ReadStrips(Member(file, "free", top), top + ".free", names, math.reels, math.rows);
        math.triggerCount = Int(freeGame, "triggerCount", freeWhere, 1, math.reels * math.rows);
        math.maxRound = Int(freeGame, "maxRound", freeWhere, 1, 10000);
        if (freeGame.contains("lockingWild")) {
            math.lockingWild = names.Id(freeGame["lockingWild"], freeWhere + ".lockingWild");
            if (!math.wild[static_cast<size_t>(math.lockingWild)]) throw MathError(freeWhere + ".lockingWild: not one of the wilds");
        }
        const auto readMultiples = [&](const Json& values, const std::string& valuesWhere) {
            std::vector<int32_t> multiples;
            for (const Json& value : Array(values, valuesWhere)) multiples.push_back(static_cast<int32_t>(Integer(value, valuesWhere, 1, 1000)));
            return multiples;
        };
        if (freeGame.contains("multiplierWheel") || freeGame.contains("retriggerMultipliers")) {
            FreeMultiplier& changing = math.freeMultiplier.emplace();
            if (freeGame.contains("multiplierWheel")) {
                const std::string wheelWhere = freeWhere + ".multiplierWheel";
                const Json& wheel = freeGame["multiplierWheel"];
                changing.wheel = readMultiples(Member(wheel, "values", wheelWhere), wheelWhere + ".values");
                changing.wheelChance = Int(wheel, "chance", wheelWhere, 0, 1000);
            }
            if (freeGame.contains("retriggerMultipliers"))
                changing.retrigger = readMultiples(freeGame["retriggerMultipliers"], freeWhere + ".retriggerMultipliers");
        }
        if (freeGame.contains("shiftingWild")) {
            math.shiftingWild = names.Id(freeGame["shiftingWild"], freeWhere + ".shiftingWild");
            if (math.wild[static_cast<size_t>(math.shiftingWild)] || math.IsScatter(math.shiftingWild))
                throw MathError(freeWhere + ".shiftingWild: a wild or the scatter cannot turn into a wild");
            if (std::find(math.wild.begin(), math.wild.end(), true) == math.wild.end())
                throw MathError(freeWhere + ".shiftingWild: the title has no wild to turn it into");
            if (math.lockingWild >= 0) throw MathError(freeWhere + ".shiftingWild: reels that lock leave no wild to shift");
        }
        if (freeGame.contains("wildMultiplierCards")) {
            const std::string wildWhere = freeWhere + ".wildMultiplierCards";
            const Json& rules = freeGame["wildMultiplierCards"];
            WildMultiplierCards& carried = math.wildMultiplierCards.emplace();
            const Json& wilds = Array(Member(rules, "wilds", wildWhere), wildWhere + ".wilds");
            if (wilds.size() != carried.wilds.size()) throw MathError(wildWhere + ".wilds: three wilds");
            for (size_t i = 0; i < wilds.size(); ++i) {
                carried.wilds[i] = names.Id(wilds[i], wildWhere + ".wilds");
                if (!math.wild[static_cast<size_t>(carried.wilds[i])]) throw MathError(wildWhere + ".wilds: not one of the wilds");
            }
            carried.reel = Int(rules, "reel", wildWhere, 0, math.reels - 1);
            carried.top = Int(rules, "top", wildWhere, 1, 1000);
            for (const Json& table : Array(Member(rules, "start", wildWhere), wildWhere + ".start")) {
                const std::string tableWhere = wildWhere + ".start[" + std::to_string(carried.start.size()) + "]";
                if (!table.is_array() || table.size() != carried.wilds.size()) throw MathError(tableWhere + ": one multiplier per wild");
                auto& values = carried.start.emplace_back();
                for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(Integer(table[i], tableWhere, 1, carried.top));
            }
            const Json& weights = Array(Member(rules, "cardWeights", wildWhere), wildWhere + ".cardWeights");
            if (weights.size() != carried.cardWeights.size()) throw MathError(wildWhere + ".cardWeights: one weight per card 1, 2, 4");
            for (size_t i = 0; i < weights.size(); ++i)
                carried.cardWeights[i] = static_cast<int32_t>(Integer(weights[i], wildWhere + ".cardWeights", 0, 1'000'000));
            if (carried.cardWeights[0] <= 0) throw MathError(wildWhere + ".cardWeights: the card 1 must be drawable");
            if (math.shiftingWild >= 0 || math.lockingWild >= 0) throw MathError(wildWhere + ": no other wild feature beside it");
        }
        if (freeGame.contains("cardPick")) {
            const std::string pickWhere = freeWhere + ".cardPick";
            if (math.lockingWild >= 0 || math.shiftingWild >= 0) throw MathError(pickWhere + ": its locked wilds leave no room for other wilds");
            if (math.symbols.empty() || !math.wild[0]) throw MathError(pickWhere + ": the cards lock the wild of id 0");
            CardPick& pick = math.cardPick.emplace();
            int64_t wilds = 0;
            for (const Json& card : Array(freeGame["cardPick"], pickWhere)) {
                pick.deck.push_back(static_cast<int32_t>(Integer(card, pickWhere, 0, 3)));
                wilds += pick.deck.back();
            }
            if (wilds >= math.Cells()) throw MathError(pickWhere + ": more wilds than cells to lock them on");
        }
        if (freeGame.contains("archerWilds")) {
            const std::string archerWhere = freeWhere + ".archerWilds";
            const Json& archer = freeGame["archerWilds"];
            ArcherWilds& wilds = math.archerWilds.emplace();
            wilds.archer = names.Id(Member(archer, "archer", archerWhere), archerWhere + ".archer");
            if (math.wild[static_cast<size_t>(wilds.archer)] || math.IsScatter(wilds.archer))
                throw MathError(archerWhere + ".archer: a wild or the scatter cannot be the archer");
            if (std::find(math.wild.begin(), math.wild.end(), true) == math.wild.end())
                throw MathError(archerWhere + ": the title has no wild to lock");
            if (math.lockingWild >= 0 || math.shiftingWild >= 0) throw MathError(archerWhere + ": other wilds already lock in the free game");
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
        const auto readChoice = [&](const Json& object, const std::string& choiceWhere) {
            FreeGameChoice choice;
            choice.operation = object.value("operation", std::string("freeGame_01"));
            choice.rounds = Int(object, "rounds", choiceWhere, 1, math.maxRound);
            choice.multiplier = object.contains("multiplier") ? Int(object, "multiplier", choiceWhere, 1, 1000) : 1;
            choice.table = object.contains("table")
                               ? Int(object, "table", choiceWhere, 0, static_cast<int64_t>(math.free.tables.size()) - 1)
                               : -1;
            choice.retriggerRounds = object.contains("retriggerRounds") ? Int(object, "retriggerRounds", choiceWhere, 0, math.maxRound)
                                                                        : Int(freeGame, "retriggerRounds", freeWhere, 0, math.maxRound);
            return choice;
        };
        if (freeGame.contains("choices")) {
            // Plain triggers that the scatter count picks among, fewest scatters first.
            const Json& choices = Array(freeGame["choices"], freeWhere + ".choices");
            for (size_t i = 0; i < choices.size(); ++i) {
                const std::string choiceWhere = freeWhere + ".choices[" + std::to_string(i) + "]";
                FreeGameChoice choice = readChoice(choices[i], choiceWhere);
                choice.scatters = Int(choices[i], "scatters", choiceWhere, math.triggerCount, math.reels * math.rows);
                if (!math.choices.empty() && choice.scatters <= math.choices.back().scatters)
                    throw MathError(choiceWhere + ".scatters: more than the choice before");
                math.choices.push_back(std::move(choice));
            }
        } else if (file.contains("luckyDraw")) {
            const Json& choices = Array(file["luckyDraw"], top + ".luckyDraw");
            for (size_t i = 0; i < choices.size(); ++i) {
                const std::string choiceWhere = top + ".luckyDraw[" + std::to_string(i) + "]";
                if (!choices[i].contains("operation")) throw MathError(choiceWhere + ": no member \"operation\"");
                math.choices.push_back(readChoice(choices[i], choiceWhere));
            }
            math.luckyDraw = true;
        } else {
            math.choices.push_back(readChoice(freeGame, freeWhere));
        }
    }

    if (file.contains("lockRespin")) {
        if (file.contains("freeGame")) throw MathError(top + ".lockRespin: the respins play the free scene, so no free game beside them");
        math.lockRespin = ReadLockRespin(file["lockRespin"], top + ".lockRespin", names, math);
        math.free = ReadStrips(Member(file, "free", top), top + ".free", names, math.reels, math.rows);
    }
    if (file.contains("potRespin")) {
        if (!file.contains("freeGame") || math.luckyDraw) throw MathError(top + ".potRespin: needs a plain free game beside it");
        math.potRespin = ReadPotRespin(file["potRespin"], top + ".potRespin", names, math);
    }
    if (file.contains("holdAndSpin")) math.holdAndSpin = ReadHoldAndSpin(file["holdAndSpin"], top + ".holdAndSpin", names, math);

    const Json& gamble = Member(file, "gamble", top);
    math.gambleTimes = Int(gamble, "times", top + ".gamble", 0, 100);
    math.gambleLimit = Integer(Member(gamble, "limit", top + ".gamble"), top + ".gamble.limit", 0, std::numeric_limits<int32_t>::max());

    for (const Json& denom : Array(Member(file, "denoms", top), top + ".denoms"))
        math.denoms.push_back(static_cast<int32_t>(Integer(denom, top + ".denoms", 1, 1'000'000)));
    math.defaultDenomIdx = file.contains("defaultDenomIdx")
                               ? Int(file, "defaultDenomIdx", top, 0, static_cast<int64_t>(math.denoms.size()) - 1)
                               : 0;
    const Json& levels = Member(file, "betLevels", top);
    if (!levels.is_object() || levels.empty()) throw MathError(top + ".betLevels: expected bets by level");
    for (const auto& [key, bet] : levels.items()) {
        int32_t level = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        if (error != std::errc() || end != key.data() + key.size() || level < 1)
            throw MathError(top + ".betLevels: \"" + key + "\" is no level");
        math.betLevels.emplace_back(level, static_cast<int32_t>(Integer(bet, top + ".betLevels." + key, 1, 1'000'000)));
    }
    std::sort(math.betLevels.begin(), math.betLevels.end());
    return math;
}

SlotMath SlotMath::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MathError("cannot read " + file.string());
    const Json json = Json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), nullptr, false);
    if (json.is_discarded()) throw MathError(file.string() + " is not valid JSON");
    try {
        return Parse(json);
    } catch (const MathError& e) {
        throw MathError(file.filename().string() + ": " + e.what());
    }
}

int32_t SlotMath::ChoiceFor(int32_t scatters) const {
    int32_t chosen = 0;
    for (size_t i = 1; i < choices.size(); ++i)
        if (choices[i].scatters > 0 && scatters >= choices[i].scatters) chosen = static_cast<int32_t>(i);
    return chosen;
}

int32_t SlotMath::LevelOf(int32_t bet) const {
    for (const auto& [level, levelBet] : betLevels)
        if (levelBet == bet) return level;
    return 0;
}

}  // namespace slotmath
