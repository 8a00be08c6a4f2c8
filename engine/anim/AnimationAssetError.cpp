/*
 * Reads typed members out of JSON objects and turns each fault into an AnimationAssetError that
 * names the file and the place. ParseObject makes the document, a JsonFields wraps its root, and
 * Objects makes further ones for nested arrays, each carrying a longer path. The typed readers
 * share Find, so they agree on what counts as absent.
 */
#include "engine/anim/AnimationAssetError.h"

#include <cmath>
#include <limits>

namespace engine::detail {

// Keeps a pointer to the object, not a copy, so the parsed document must outlive these fields and
// those made from them.
JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string path)
    : object_(&object), file_(std::move(file)), path_(std::move(path)) {
    if (!object.is_object()) FailHere(path_.empty() ? "must be a JSON object" : "must be an object");
}

nlohmann::json JsonFields::ParseObject(std::string_view text, const std::string& file) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Replaces the library's exception so that callers have one error type to catch for a bad
        // file.
        throw AnimationAssetError(file + ": not valid JSON at byte " + std::to_string(e.byte));
    }
    if (!root.is_object()) throw AnimationAssetError(file + ": must be a JSON object");
    return root;
}

std::string JsonFields::Place(std::string_view member) const {
    if (path_.empty()) return std::string(member);
    return path_ + "." + std::string(member);
}

void JsonFields::Fail(std::string_view member, std::string_view problem) const {
    throw AnimationAssetError(file_ + ": " + Place(member) + " " + std::string(problem));
}

void JsonFields::FailHere(std::string_view problem) const {
    throw AnimationAssetError(file_ + ": " + (path_.empty() ? std::string() : path_ + " ") + std::string(problem));
}

// An explicit null counts as absent: the optional readers then give their fallback and the
// required ones report "is missing".
const nlohmann::json* JsonFields::Find(std::string_view member) const {
    auto it = object_->find(member);
    return it == object_->end() || it->is_null() ? nullptr : &*it;
}

bool JsonFields::Has(std::string_view member) const { return Find(member) != nullptr; }

const nlohmann::json& JsonFields::Value(std::string_view member) const {
    const nlohmann::json* value = Find(member);
    if (!value) Fail(member, "is missing");
    return *value;
}

std::string JsonFields::RequireString(std::string_view member) const {
    const nlohmann::json& value = Value(member);
    if (!value.is_string()) Fail(member, "must be a string");
    return value.get<std::string>();
}

std::string JsonFields::String(std::string_view member, std::string fallback) const {
    return Has(member) ? RequireString(member) : fallback;
}

float JsonFields::RequireNumber(std::string_view member) const {
    const nlohmann::json& value = Value(member);
    if (!value.is_number()) Fail(member, "must be a number");
    const double number = value.get<double>();
    // Checked as a double before narrowing: 1e39 is a valid double but does not fit a float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(member, "is out of range");
    return static_cast<float>(number);
}

float JsonFields::Number(std::string_view member, float fallback) const {
    return Has(member) ? RequireNumber(member) : fallback;
}

int32_t JsonFields::Integer(std::string_view member, int32_t fallback) const {
    if (!Has(member)) return fallback;
    const nlohmann::json& value = Value(member);
    if (!value.is_number()) Fail(member, "must be an integer");
    const double number = value.get<double>();
    // Judged by value, not by spelling: 3.0 is accepted, 3.5 is not. The range test must come
    // before the cast, which is undefined for a double outside int32_t.
    if (number != std::trunc(number) || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        Fail(member, "must be an integer");
    return static_cast<int32_t>(number);
}

bool JsonFields::Bool(std::string_view member, bool fallback) const {
    if (!Has(member)) return fallback;
    const nlohmann::json& value = Value(member);
    if (!value.is_boolean()) Fail(member, "must be true or false");
    return value.get<bool>();
}

std::vector<JsonFields> JsonFields::Objects(std::string_view member) const {
    std::vector<JsonFields> items;
    const nlohmann::json* array = Find(member);
    if (!array) return items;
    if (!array->is_array()) Fail(member, "must be an array");
    // The index goes into the path, so a fault deep in a file reads like "curves[0].keys[2].time
    // is missing". An element that is not an object fails in the constructor.
    for (size_t i = 0; i < array->size(); ++i)
        items.emplace_back((*array)[i], file_, Place(member) + "[" + std::to_string(i) + "]");
    return items;
}

}  // namespace engine::detail
