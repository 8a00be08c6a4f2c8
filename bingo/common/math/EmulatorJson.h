#pragma once

// Readers of the replay files' JSON, for sources only: this pulls in nlohmann/json.hpp.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BingoMath::EmulatorProvider {

// A member the file does not give keeps its default, as the object mapper leaves it.
template <class T>
void Take(const nlohmann::json& object, const char* key, T& into) {
    auto it = object.find(key);
    if (it != object.end() && !it->is_null()) into = it->get<T>();
}

// The list under `key`; a file without it, or with something else there, is no replay file.
inline const nlohmann::json& List(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        throw std::runtime_error(std::string("the data file has no \"") + key + "\" list");
    if (!it->is_array()) throw std::runtime_error(std::string("the data file's \"") + key + "\" is not a list");
    return *it;
}

// The sets of the list under `key`, each with its id under `idKey` and the rest read by `read`.
template <class Set, class Id, class Read>
std::vector<Set> Sets(const nlohmann::json& object, const char* key, Id Set::*id, const char* idKey, Read read) {
    std::vector<Set> sets;
    for (const nlohmann::json& entry : List(object, key)) {
        Set set;
        Take(entry, idKey, set.*id);
        read(entry, set);
        sets.push_back(std::move(set));
    }
    return sets;
}

// A set's reader taking one member as it stands in the file.
template <class Set, class Array>
auto Member(const char* key, Array Set::*array) {
    return [key, array](const nlohmann::json& entry, Set& set) { Take(entry, key, set.*array); };
}

}  // namespace BingoMath::EmulatorProvider
