#pragma once

// The full JSON library: ReadExtendRecord is a template.
#include "net/DataStruct/RecordMapping.h"

#include <exception>
#include <optional>
#include <string>

namespace Korvane::Protocol {

// The JSON of an extend record sent as its text; throws the parser's parse_error. Out of line, so
// that the parser is compiled once rather than in every game that reads its records.
lobbyrecord::Json ParseExtendText(const std::string& text);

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
        // get_to, not from_json: a list of records (a game's mixed groups) reads as well.
        if (extend.is_string())
            ParseExtendText(extend.get_ref<const std::string&>()).get_to(record);
        else
            extend.get_to(record);
    } catch (const std::exception& e) {
        error = "cannot be read (" + std::string(e.what()) + ")";
        return std::nullopt;
    }
    return record;
}

}  // namespace Korvane::Protocol
