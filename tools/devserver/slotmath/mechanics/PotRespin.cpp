// "potRespin": a wild on the wild reel respins the base screen with its pots as mysteries, and the
// free game climbs levels.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::potrespin {

using namespace reader;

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
        feature.revealWeights.push_back(
            static_cast<int32_t>(Integer(weights[i], where + ".revealWeights", 0, 1'000'000)));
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

void Parse(const MechanicInput& input, SlotMath& math) {
    if (!input.file.contains("freeGame") || math.luckyDraw)
        throw MathError(input.where + ": needs a plain free game beside it");
    math.potRespin = ReadPotRespin(input.value, input.where, input.names, math);
}

const MechanicRegistration registration({"potRespin", MechanicStage::AfterFreeGame, 20, &Parse});

}  // namespace slotmath::mechanics::potrespin
