/*
 * Implements a nullable holder of one JSON tree. An empty pointer stands for JSON null, and
 * construction from a null Json allocates nothing. Copies are deep, so two holders do not share a
 * tree, while a move hands the pointer over and leaves the source reading as null.
 */
#include "net/DataStruct/JsonValue.h"

#include "net/DataStruct/MemberMap.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace lobbyrecord {

namespace {
// One shared null, so that reading an empty holder can return a reference without allocating.
const Json& Null() {
    static const Json null;
    return null;
}
}  // namespace

JsonValue::JsonValue() noexcept = default;
JsonValue::JsonValue(std::nullptr_t) noexcept {}
JsonValue::JsonValue(const Json& value) : value_(value.is_null() ? nullptr : std::make_unique<Json>(value)) {}
JsonValue::JsonValue(Json&& value) : value_(value.is_null() ? nullptr : std::make_unique<Json>(std::move(value))) {}
JsonValue::JsonValue(const JsonValue& other) : value_(other.value_ ? std::make_unique<Json>(*other.value_) : nullptr) {}
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<Json>(*other.value_) : nullptr;
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
// Defaulted here because destroying the unique_ptr needs the complete Json type, which the header
// only forward-declares.
JsonValue::~JsonValue() = default;

const Json& JsonValue::operator*() const { return value_ ? *value_ : Null(); }

// Allocates on first use so there is something to write to. The new Json is itself null, which is
// why is_null also looks behind the pointer.
Json& JsonValue::operator*() {
    if (!value_) value_ = std::make_unique<Json>();
    return *value_;
}

bool JsonValue::is_null() const { return !value_ || value_->is_null(); }

std::string JsonValue::dump() const { return (**this).dump(); }

void to_json(Json& j, const JsonValue& v) { j = *v; }

void from_json(const Json& j, JsonValue& v) { v = JsonValue(j); }

}  // namespace lobbyrecord
