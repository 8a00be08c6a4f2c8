#include "net/json/JsonMap.h"

#include "net/json/JsonNode.h"
#include "net/json/JsonNumberScanner.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <utility>

namespace {

size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

// A position key as int.Parse reads it: white space, a leading sign, decimal digits.
bool TryPosition(std::string_view key, int32_t& position) {
    // Most keys spell a position plainly; only the others need the full number scan.
    if (!key.empty() && key.size() <= 9 && JsonNumberScanner::IsDigit(key.front()) &&
        (key.front() != '0' || key.size() == 1)) {
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), position);
        if (ec == std::errc() && end == key.data() + key.size()) return true;
    }
    JsonNumberScanner number;
    return number.Scan(key, true) && number.ToInteger(position);
}

int32_t PositionOf(const std::string& key) {
    int32_t position = 0;
    if (!TryPosition(key, position)) {
        throw Json::FormatError("Json array key is not a decimal position: \"" + key + "\"");
    }
    return position;
}

}  // namespace

size_t JsonMap::Find(std::string_view key) const {
    if (!slots_) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries.KeyAt(i) == key) return i;
        }
        return npos;
    }
    const std::vector<uint32_t>& table = *slots_;
    const size_t mask = table.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = table[i];
        if (slot == 0) return npos;
        if (entries.KeyAt(slot - 1) == key) return slot - 1;
    }
}

void JsonMap::Append(std::string key, Json value, JsonArena* owner) {
    NotePosition(key);
    entries.push_back(std::move(key), std::move(value));
    JsonNode::Disown(entries.ValueAt(entries.size() - 1), owner);
    if (entries.size() <= LinearLimit) return;
    if (!slots_ || slots_->size() < 2 * entries.size()) {
        Reindex();
    } else {
        Index(entries.size() - 1);
    }
}

void JsonMap::Replace(size_t entry, Json value, JsonArena* owner) {
    Json& held = entries.ValueAt(entry);
    JsonNode::Reown(held, owner);
    held = std::move(value);
    JsonNode::Disown(held, owner);
}

Json JsonMap::Take(size_t entry, JsonArena* owner) {
    Json& held = entries.ValueAt(entry);
    JsonNode::Reown(held, owner);
    Json value = std::move(held);
    Erase(entry);
    return value;
}

void JsonMap::Clear(JsonArena* owner) {
    for (size_t i = 0; i < entries.size(); ++i) JsonNode::ForgetDisowned(entries.ValueAt(i), owner);
    entries.Clear();
    slots_.reset();
    positionsKnown_ = false;
}

void JsonMap::Erase(size_t entry) {
    entries.erase(entry);
    positionsKnown_ = false;
    slots_.reset();
    if (entries.size() > LinearLimit) Reindex();
}

void JsonMap::Reindex() {
    if (!slots_) slots_ = std::make_unique<std::vector<uint32_t>>();
    slots_->assign(std::bit_ceil(4 * entries.size()), 0);
    for (size_t i = 0; i < entries.size(); ++i) Index(i);
}

void JsonMap::SetDensePositions() {
    highestPosition_ = static_cast<int32_t>(entries.size()) - 1;
    positionsKnown_ = !entries.empty();
}

int32_t JsonMap::PositionEnd() const {
    if (entries.empty()) return 0;
    if (!positionsKnown_) {
        int32_t highest = std::numeric_limits<int32_t>::min();
        for (size_t i = 0; i < entries.size(); ++i) highest = std::max(highest, PositionOf(entries.KeyAt(i)));
        highestPosition_ = highest;
        positionsKnown_ = true;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(highestPosition_) + 1u);
}

void JsonMap::Index(size_t entry) {
    std::vector<uint32_t>& table = *slots_;
    const size_t mask = table.size() - 1;
    size_t i = Hash(entries.KeyAt(entry)) & mask;
    while (table[i] != 0) i = (i + 1) & mask;
    table[i] = static_cast<uint32_t>(entry + 1);
}

void JsonMap::NotePosition(std::string_view key) {
    if (!entries.empty() && !positionsKnown_) return;
    int32_t position = 0;
    if (!TryPosition(key, position)) {
        positionsKnown_ = false;
    } else if (entries.empty()) {
        highestPosition_ = position;
        positionsKnown_ = true;
    } else {
        highestPosition_ = std::max(highestPosition_, position);
    }
}
