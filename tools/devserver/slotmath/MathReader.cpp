/*
 * Turns parsed JSON into checked values for the slot maths. Member, Integer and Array each make
 * their own check and pass the value on, so calls nest, and the path string grows on the way down
 * until an error can name the exact spot. ReadStrips uses them to load a scene's reel strips and
 * table weights, with SymbolNames turning names into ids. Member and Array return references into
 * the document, which must outlive them.
 */
#include "tools/devserver/slotmath/MathReader.h"

#include <algorithm>
#include <limits>

namespace slotmath::reader {

const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) throw MathError(where + ": no member \"" + key + "\"");
    return object.at(key);
}

int64_t Integer(const Json& value, const std::string& where, int64_t min, int64_t max) {
    // A number written as 3.0 counts as floating point and is refused too.
    if (!value.is_number_integer()) throw MathError(where + ": not an integer");
    const int64_t number = value.get<int64_t>();
    if (number < min || number > max)
        throw MathError(where + ": " + std::to_string(number) + " is outside " + std::to_string(min) + " to " +
                        std::to_string(max));
    return number;
}

int32_t Int(const Json& object, const char* key, const std::string& where, int64_t min, int64_t max) {
    // The cast loses nothing as long as callers keep min and max within int32_t.
    return static_cast<int32_t>(Integer(Member(object, key, where), where + "." + key, min, max));
}

const Json& Array(const Json& value, const std::string& where, size_t minSize) {
    if (!value.is_array() || value.size() < minSize)
        throw MathError(where + ": expected an array of at least " + std::to_string(minSize));
    return value;
}

int32_t SymbolNames::Id(const Json& value, const std::string& where) const {
    if (!value.is_string()) throw MathError(where + ": expected a symbol name");
    // An id is the name's position in the list, so reordering the list changes ids; of two equal
    // names the first answers.
    const auto it = std::find(names_.begin(), names_.end(), value.get<std::string>());
    if (it == names_.end()) throw MathError(where + ": unknown symbol \"" + value.get<std::string>() + "\"");
    return static_cast<int32_t>(it - names_.begin());
}

StripSet ReadStrips(const Json& scene, const std::string& where, const SymbolNames& names, int32_t reels,
                    int32_t rows) {
    StripSet strips;
    const Json& tables = Array(Member(scene, "tables", where), where + ".tables");
    const Json& weights = Array(Member(scene, "weights", where), where + ".weights", tables.size());
    // Array only sets a lower bound, so surplus weights are caught here.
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
        // Zero is allowed and adds nothing to the running sum: weights 3, 0, 2 give cumulative 3,
        // 3, 5.
        const int32_t weight = static_cast<int32_t>(Integer(weights[t], where + ".weights", 0, 1'000'000'000));
        strips.weights.push_back(weight);
        strips.totalWeight += weight;
        strips.cumulative.push_back(strips.totalWeight);
    }
    if (strips.totalWeight <= 0) throw MathError(where + ".weights: no table has a weight");
    // The draw casts the total to uint32_t, where a larger sum would wrap.
    if (strips.totalWeight > std::numeric_limits<uint32_t>::max())
        throw MathError(where + ".weights: their sum passes 2^32");
    return strips;
}

}  // namespace slotmath::reader
