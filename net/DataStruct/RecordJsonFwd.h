#pragma once

// The lobby records' JSON type and the declarations of their mappings, without the JSON library:
// a record header declares its mapping here and defines it in its source with RecordMapping.h,
// so that only the code that reads or writes JSON parses the library.

#include "net/DataStruct/MemberMap.h"

#include <nlohmann/json_fwd.hpp>

namespace lobbyrecord {

using Json = nlohmann::basic_json<MemberMap>;

}  // namespace lobbyrecord

// The mapping of a record, defined in a source with one of RecordMapping.h's LOBBY_*RECORD macros.
#define LOBBY_RECORD_DECL(Type)                                  \
    void to_json(::lobbyrecord::Json& j, const Type& v);         \
    void from_json(const ::lobbyrecord::Json& j, Type& v);
