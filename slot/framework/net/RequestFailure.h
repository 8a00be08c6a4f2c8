#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// A request that ended without a reply for the game: refused by the server (its status and
// message) or dropped for want of a token.
struct RequestFailure {
    std::string code;
    int32_t statuscode = 0;
    std::string message;

    // "1002 no win to gamble".
    std::string Describe() const { return std::to_string(statuscode) + " " + message; }
};

}  // namespace Korvane::Slot
