// "holdAndSpin": value symbols lock and the fifteen cells respin one by one, with doubling and
// sharing cells.
#include "tools/devserver/slotmath/Mechanic.h"

namespace slotmath::mechanics::holdandspin {

using namespace reader;

// A value strip's entries: multiples of the total bet (1 to 100000) or the names of the jackpots a
// cell may hold ("Major", "Minor", "Mini"; the Grand is the full grid's).
std::vector<int32_t> ReadValues(const Json& values, const std::string& where) {
    std::vector<int32_t> strip;
    for (const Json& value : Array(values, where)) {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            if (name == "Major")
                strip.push_back(HoldAndSpin::kMajor);
            else if (name == "Minor")
                strip.push_back(HoldAndSpin::kMinor);
            else if (name == "Mini")
                strip.push_back(HoldAndSpin::kMini);
            else
                throw MathError(where + ": \"" + name + "\" is no jackpot a cell holds (Major, Minor, Mini)");
        } else {
            strip.push_back(static_cast<int32_t>(Integer(value, where, 1, 100000)));
        }
    }
    return strip;
}

HoldAndSpin ReadHoldAndSpin(const Json& object, const std::string& where, const SymbolNames& names,
                            const SlotMath& math) {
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
        if (!feature.IsValueSymbol(feature.doublingSymbol))
            throw MathError(where + ".doublingSymbol: not one of the value symbols");
    }
    if (object.contains("sharingSymbol")) {
        feature.sharingSymbol = names.Id(object["sharingSymbol"], where + ".sharingSymbol");
        if (!feature.IsValueSymbol(feature.sharingSymbol))
            throw MathError(where + ".sharingSymbol: not one of the value symbols");
        if (feature.sharingSymbol == feature.doublingSymbol)
            throw MathError(where + ".sharingSymbol: it cannot double as well");
    }
    return feature;
}

void Parse(const MechanicInput& input, SlotMath& math) {
    math.holdAndSpin = ReadHoldAndSpin(input.value, input.where, input.names, math);
}

const MechanicRegistration registration({"holdAndSpin", MechanicStage::AfterFreeGame, 30, &Parse});

}  // namespace slotmath::mechanics::holdandspin
