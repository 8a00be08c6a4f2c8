#pragma once

// Mapping of the lobby records to and from the platform's JSON object mapper, its objects kept in
// insertion order and indexed by name (MemberMap): members go out in declaration order, null
// members are written as null, members a record does not have are ignored on reading and absent
// members keep their defaults. A record's header declares its mapping with RecordJsonFwd.h; the
// macros below define it, once, in the record's source.

#include "engine/runtime/CheckedJson.h"
#include "engine/runtime/OrderedMap.h"
#include "net/DataStruct/MemberMap.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace nlohmann {

// A nullable member: JSON null when empty.
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class Json>
    static void to_json(Json& j, const std::optional<T>& value) {
        if (value)
            j = *value;
        else
            j = nullptr;
    }
    template <class Json>
    static void from_json(const Json& j, std::optional<T>& value) {
        if (j.is_null())
            value.reset();
        else
            value = j.template get<T>();
    }
};

// A dictionary: a JSON object whose members keep their order.
template <class V>
struct adl_serializer<engine::OrderedMap<std::string, V>> {
    template <class Json>
    static void to_json(Json& j, const engine::OrderedMap<std::string, V>& map) {
        j = Json::object();
        for (const auto& item : map) j[item.first] = item.second;
    }
    template <class Json>
    static void from_json(const Json& j, engine::OrderedMap<std::string, V>& map) {
        if (!j.is_object()) throw Json::type_error::create(302, "a dictionary must be a JSON object", &j);
        map = engine::OrderedMap<std::string, V>();
        for (const auto& [key, value] : j.items()) map.Set(key, value.template get<V>());
    }
};

}  // namespace nlohmann

namespace lobbyrecord {

[[noreturn]] inline void NotAnObject(const Json& j) {
    throw Json::type_error::create(302, "a record must be a JSON object, but is " + std::string(j.type_name()), &j);
}

// Appends a member; a record's member names are unique, so no search for an equal key is needed.
template <class M>
void Write(Json& j, const char* key, const M& member) {
    j.template get_ptr<Json::object_t*>()->Append(key, Json(member));
}

namespace detail {

// Numbers are checked as the settings readers check them: a number its member's type cannot hold
// exactly is a wrong type, also inside nullable members, lists and dictionaries.
using engine::checkedjson::ReadValue;

}  // namespace detail

// Reads members by name; absent ones keep their values. Throws nlohmann's type_error when the
// value is no object or a member has the wrong type; a number that its member's type cannot hold
// exactly (out of range, a fraction for an integer, a boolean for a number) is a wrong type.
class Reader {
public:
    explicit Reader(const Json& j) : j_(j) {
        if (!j.is_object()) NotAnObject(j);
    }

    template <class M>
    void operator()(const char* key, M& member) {
        const Json::object_t& members = *j_.template get_ptr<const Json::object_t*>();
        // Replies usually list their members in declaration order: try the next one first.
        const auto first = members.begin();
        if (next_ < members.size() && first[static_cast<std::ptrdiff_t>(next_)].first == key) {
            detail::ReadValue(first[static_cast<std::ptrdiff_t>(next_++)].second, member);
            return;
        }
        if (const auto it = members.find(key); it != members.end()) {
            detail::ReadValue(it->second, member);
            next_ = static_cast<size_t>(it - first) + 1;
        }
    }

private:
    const Json& j_;
    size_t next_ = 0;
};

}  // namespace lobbyrecord

#define LOBBY_RECORD_TO(m) ::lobbyrecord::Write(j, #m, v.m);
#define LOBBY_RECORD_FROM(m) read(#m, v.m);

// Mapping of a record that derives from nothing. The Spec forms take what precedes the functions:
// nothing in a record's source, inline in a header that must define the mapping itself.
#define LOBBY_RECORD_SPEC(Spec, Type, ...)                                        \
    Spec void to_json(::lobbyrecord::Json& j, const Type& v) {                    \
        j = ::lobbyrecord::Json::object();                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LOBBY_RECORD_TO, __VA_ARGS__))   \
    }                                                                             \
    Spec void from_json(const ::lobbyrecord::Json& j, Type& v) {                  \
        ::lobbyrecord::Reader read(j);                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LOBBY_RECORD_FROM, __VA_ARGS__)) \
    }
#define LOBBY_RECORD(Type, ...) LOBBY_RECORD_SPEC(, Type, __VA_ARGS__)

// Mapping of a record without members: "{}" out, any object in.
#define LOBBY_EMPTY_RECORD_SPEC(Spec, Type)                                                       \
    Spec void to_json(::lobbyrecord::Json& j, const Type&) { j = ::lobbyrecord::Json::object(); } \
    Spec void from_json(const ::lobbyrecord::Json& j, Type&) {                                    \
        if (!j.is_object()) ::lobbyrecord::NotAnObject(j);                                        \
    }
#define LOBBY_EMPTY_RECORD(Type) LOBBY_EMPTY_RECORD_SPEC(, Type)

// Mapping of a record with a base: the base's members first, then its own.
#define LOBBY_DERIVED_RECORD_SPEC(Spec, Type, Base, ...)                          \
    Spec void to_json(::lobbyrecord::Json& j, const Type& v) {                    \
        to_json(j, static_cast<const Base&>(v));                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LOBBY_RECORD_TO, __VA_ARGS__))   \
    }                                                                             \
    Spec void from_json(const ::lobbyrecord::Json& j, Type& v) {                  \
        from_json(j, static_cast<Base&>(v));                                      \
        ::lobbyrecord::Reader read(j);                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LOBBY_RECORD_FROM, __VA_ARGS__)) \
    }
#define LOBBY_DERIVED_RECORD(Type, Base, ...) LOBBY_DERIVED_RECORD_SPEC(, Type, Base, __VA_ARGS__)

// Mapping of a record with a base and no members of its own.
#define LOBBY_DERIVED_EMPTY_RECORD_SPEC(Spec, Type, Base)                                                 \
    Spec void to_json(::lobbyrecord::Json& j, const Type& v) { to_json(j, static_cast<const Base&>(v)); } \
    Spec void from_json(const ::lobbyrecord::Json& j, Type& v) { from_json(j, static_cast<Base&>(v)); }
#define LOBBY_DERIVED_EMPTY_RECORD(Type, Base) LOBBY_DERIVED_EMPTY_RECORD_SPEC(, Type, Base)
