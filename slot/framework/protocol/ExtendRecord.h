#pragma once

// The full JSON library: ReadExtendRecord is a template.
#include "net/DataStruct/RecordMapping.h"

#include <exception>
#include <optional>
#include <string>

namespace Korvane::Protocol {

// A game's extend record from a reply or a setting, sent as an object or as its JSON text; none,
// with the reason in `error`, when it is missing or does not read as the record.
template <class Record>
std::optional<Record> ReadExtendRecord(const lobbyrecord::Json& extend, std::string& error) {
    Record record;
    try {
        if (extend.is_null()) {
            error = "is missing";
            return std::nullopt;
        }
        if (extend.is_string())
            from_json(lobbyrecord::Json::parse(extend.get<std::string>()), record);
        else
            from_json(extend, record);
    } catch (const std::exception& e) {
        error = "cannot be read (" + std::string(e.what()) + ")";
        return std::nullopt;
    }
    return record;
}

}  // namespace Korvane::Protocol
