/*
 * Looks up a key in a packet dictionary and hands its boxed value back only when the stored type
 * matches the read asked for. Integer is the one read that accepts several types, and Int32
 * narrows its result. The pointer reads look into the packet, while the optional reads copy out of
 * it.
 */
#include "bingo/base/PacketReader.h"

#include <limits>

namespace {
const engine::Any* Find(const MessageDictionary& d, uint8_t key) { return d.Find(key); }
}  // namespace

// Every accepted type fits int64 without loss except uint64, which is checked before its cast:
// 9223372036854775808 gives none instead of turning negative.
std::optional<int64_t> PacketReader::Integer(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = Find(d, key);
    if (!v) return std::nullopt;
    if (auto p = v->TryAs<int32_t>()) return *p;
    if (auto p = v->TryAs<uint8_t>()) return *p;
    if (auto p = v->TryAs<uint32_t>()) return *p;
    if (auto p = v->TryAs<int64_t>()) return *p;
    if (auto p = v->TryAs<uint64_t>()) {
        if (*p <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(*p);
    }
    return std::nullopt;
}

std::optional<int32_t> PacketReader::Int32(const MessageDictionary& d, uint8_t key) {
    auto v = Integer(d, key);
    // The range test runs on the 64-bit value, before the cast could wrap it: a boxed 3000000000
    // passes Integer but gives none here.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<bool> PacketReader::Bool(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = Find(d, key);
    // Only a boxed bool counts; a boxed number 1 gives none.
    if (v && v->Is<bool>()) return v->As<bool>();
    return std::nullopt;
}

std::optional<std::string> PacketReader::Text(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = Find(d, key);
    if (v && v->Is<std::string>()) return v->As<std::string>();
    return std::nullopt;
}

const std::string* PacketReader::TextOf(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = Find(d, key);
    return v ? v->TryAs<std::string>() : nullptr;
}

std::optional<std::vector<int32_t>> PacketReader::Int32Array(const MessageDictionary& d, uint8_t key) {
    // Copies the packet's array, so the result may outlive the packet.
    if (const std::vector<int32_t>* values = Int32ArrayOf(d, key)) return *values;
    return std::nullopt;
}

const std::vector<int32_t>* PacketReader::Int32ArrayOf(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = Find(d, key);
    return v ? v->TryAs<std::vector<int32_t>>() : nullptr;
}

std::optional<std::vector<bool>> PacketReader::BoolArray(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = Find(d, key);
    if (v && v->Is<std::vector<bool>>()) return v->As<std::vector<bool>>();
    return std::nullopt;
}
