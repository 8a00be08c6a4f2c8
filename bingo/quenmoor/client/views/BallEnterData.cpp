/*
 * Formats the two ball structs as text, the second embedding the first when slow data is present.
 */
#include "bingo/quenmoor/client/views/BallEnterData.h"

#include <fmt/format.h>

namespace Korvane::Bingo::Quenmoor {

namespace {
const char* Bool(bool value) { return value ? "True" : "False"; }
}

std::string ToString(const BallSlowData& slow) {
    return fmt::format("[BallSlowData] patternLen:{}, extraSqueeze:{}", slow.pattern.size(), Bool(slow.extraSqueeze));
}

// A null slow prints as nothing, so a default ball gives "[BallEnterData] id:0, number:0, slow:,
// oneByOne:False".
std::string ToString(const BallEnterData& data) {
    return fmt::format("[BallEnterData] id:{}, number:{}, slow:{}, oneByOne:{}", data.id, data.number,
                       data.slow ? ToString(*data.slow) : std::string(), Bool(data.playBallOneByOne));
}

}  // namespace Korvane::Bingo::Quenmoor
