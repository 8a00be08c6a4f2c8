/*
 * Turns extend text into a JSON tree, not yet a record.
 */
#include "slot/framework/protocol/ExtendRecord.h"

namespace Korvane::Protocol {

lobbyrecord::Json ParseExtendText(const std::string& text) { return lobbyrecord::Json::parse(text); }

}  // namespace Korvane::Protocol
