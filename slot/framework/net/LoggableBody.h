#pragma once

#include <string>
#include <string_view>

namespace Korvane::Slot {

// `text` as a log line may hold it: withheld when it carries the token or a member named like a
// credential, so no token reaches a log.
std::string LoggableBody(std::string_view text, std::string_view token);

}  // namespace Korvane::Slot
