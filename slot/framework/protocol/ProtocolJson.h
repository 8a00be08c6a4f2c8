#pragma once

// The full JSON library: records that list their members are read by RecordText's templates.
#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/RecordText.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <string>
#include <string_view>

namespace Korvane::Protocol {

// A wire record as entity text: its declared fields, in declaration order, nulls as null.
template <class T>
std::string ToJsonText(const T& record) {
    return lobbyrecord::ToText(record);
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
        lobbyrecord::FromText(text, record);
        return record;
    }
}

// The spin replies' text readers are large: compiled once, in SpinResponseRecordsJson.cpp.
extern template SpinResult FromJsonText<SpinResult>(std::string_view text);
extern template SpinResponseEntity FromJsonText<SpinResponseEntity>(std::string_view text);

}  // namespace Korvane::Protocol
