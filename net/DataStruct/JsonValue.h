#pragma once

// A JSON value a record keeps as the server sent it (an extend record, lobby data passed on), held
// behind a pointer so that a record's header needs no JSON library; no value reads as JSON null.
// Code that reads or builds the value includes nlohmann/json.hpp.

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstddef>
#include <memory>
#include <string>

namespace lobbyrecord {

class JsonValue {
public:
    JsonValue() noexcept;
    JsonValue(std::nullptr_t) noexcept;
    JsonValue(const Json& value);
    JsonValue(Json&& value);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    const Json& operator*() const;
    Json& operator*();
    const Json* operator->() const { return &**this; }
    Json* operator->() { return &**this; }
    operator const Json&() const { return **this; }

    bool is_null() const;
    // The value's text, as Json::dump() writes it.
    std::string dump() const;

private:
    std::unique_ptr<Json> value_;
};

void to_json(Json& j, const JsonValue& v);
void from_json(const Json& j, JsonValue& v);

}  // namespace lobbyrecord
