#pragma once

#include "net/json/JsonEntryList.h"
#include "net/json/JsonPositionText.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonArena;

// Members in insertion order; beyond a few entries an open-addressing index finds keys.
// It also keeps one past the highest position key, so an array's count needs no scan: appends
// keep it up to date, removals forget it until the next count.
// `owner` is the document of the node that holds the map (null for a heap node): values in that
// same document are held without a count on it (JsonNode::Disown).
class JsonMap {
public:
    // Up to this many entries a linear search beats hashing.
    static constexpr size_t LinearLimit = 8;

    JsonEntryList entries;

    // Find's answer for a key no entry has.
    static constexpr size_t npos = static_cast<size_t>(-1);

    // The entry number of `key`, or npos.
    size_t Find(std::string_view key) const;
    void Append(std::string key, Json value, JsonArena* owner);
    void Replace(size_t entry, Json value, JsonArena* owner);
    // Removes the entry and gives back its value.
    Json Take(size_t entry, JsonArena* owner);
    // Releases every value, as the node that holds the map goes.
    void Clear(JsonArena* owner);
    // Builds the key index afresh (after entries were adopted or removed).
    void Reindex();
    // Entries keyed 0, 1, ... count - 1, as a parsed array has them.
    void SetDensePositions();
    // One past the highest position key (wrapping as int arithmetic does); 0 when empty.
    // Throws Json::FormatError when a key is not a decimal position.
    int32_t PositionEnd() const;

private:
    void Erase(size_t entry);
    void Index(size_t entry);
    // Called before `key` joins the entries.
    void NotePosition(std::string_view key);

    std::unique_ptr<std::vector<uint32_t>> slots_;  // entry index + 1; 0 is free
    mutable int32_t highestPosition_ = 0;
    mutable bool positionsKnown_ = false;
};
