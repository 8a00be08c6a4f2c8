/*
 * Renders ball records as strings through the header's fmt formatters.
 */
#include "bingo/common/client/views/BallEnterData.h"

#include <fmt/format.h>

namespace Korvane::Bingo::Client {

std::string ToString(const BallSlowData& slow) { return fmt::format("{}", slow); }

// A null `slow` prints nothing after "slow:".
std::string ToString(const BallEnterData& data) { return fmt::format("{}", data); }

}  // namespace Korvane::Bingo::Client
