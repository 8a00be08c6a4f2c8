#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// The jackpot codes a hold-and-spin cell carries; below them a cell code is a symbol id.
enum class JackpotSymbolId : int32_t {
    Grand = 10000,
    Major = 10001,
    Minor = 10002,
    Mini = 10003,
};

// "Grand", "Major", "Minor" or "Mini"; empty for any other code.
std::string JackpotSymbolName(int32_t code);

}  // namespace Korvane::Slot
