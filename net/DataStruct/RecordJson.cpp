/*
 * Converts between records and JSON text through function pointers and untyped context pointers.
 */
#include "net/DataStruct/RecordJsonFwd.h"

#include <nlohmann/json.hpp>

namespace lobbyrecord {

// Invalid UTF-8 in a string is replaced with U+FFFD, where a default dump would throw.
std::string TextOf(void (*write)(Json&, const void*), const void* record) {
    Json j;
    write(j, record);
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The parsed Json lives only until use returns, so use must copy what it keeps. Malformed text
// throws before use is called.
void UseParsed(std::string_view text, void (*use)(const Json&, void*), void* context) {
    use(Json::parse(text), context);
}

}  // namespace lobbyrecord
