#pragma once

// The full JSON library: the text converters are templates.
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/protocol/RecordText.h"

#include <string>
#include <string_view>

namespace Korvane::Protocol {

// A wire record as entity text: its declared fields, in declaration order, nulls as null.
template <class T>
std::string ToJsonText(const T& record) {
    lobbyrecord::Json j;
    to_json(j, record);
    return j.dump(-1, ' ', false, lobbyrecord::Json::error_handler_t::replace);
}

// A wire record read from entity text: keys it does not declare are ignored, missing ones keep the
// default. Throws the mapper's errors when the text does not map. Records that list their members
// for the text reader are read straight from the text.
template <class T>
T FromJsonText(std::string_view text) {
    if constexpr (recordtext::HasMembers<T>) {
        return recordtext::ReadText<T>(text);
    } else {
        T record{};
        from_json(lobbyrecord::Json::parse(text), record);
        return record;
    }
}

}  // namespace Korvane::Protocol
