#pragma once

// The lobby records' JSON type and the declarations of their mappings, without the JSON library:
// a record header declares its mapping here and defines it in its source with RecordMapping.h,
// so that only the code that reads or writes JSON parses the library.

#include "net/DataStruct/MemberMap.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace lobbyrecord {

using Json = nlohmann::basic_json<MemberMap>;

// The JSON text that `write` makes of `record`, invalid UTF-8 replaced: what every request sends.
std::string TextOf(void (*write)(Json&, const void*), const void* record);
// Parses `text` and hands the value to `use` with `context`; throws the parser's errors and
// whatever `use` throws.
void UseParsed(std::string_view text, void (*use)(const Json&, void*), void* context);

// A record as JSON text, through its mapping.
template <class T>
std::string ToText(const T& record) {
    return TextOf([](Json& j, const void* r) { to_json(j, *static_cast<const T*>(r)); }, &record);
}

// Maps JSON text onto `record`; throws the mapper's errors when it does not map.
template <class T>
void FromText(std::string_view text, T& record) {
    UseParsed(
        text, [](const Json& j, void* r) { from_json(j, *static_cast<T*>(r)); }, &record);
}

}  // namespace lobbyrecord

// The mapping of a record, defined in a source with one of RecordMapping.h's LOBBY_*RECORD macros.
#define LOBBY_RECORD_DECL(Type)                          \
    void to_json(::lobbyrecord::Json& j, const Type& v); \
    void from_json(const ::lobbyrecord::Json& j, Type& v);
