#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RIZori {

// The numbers of a packet's text list joined by "_" ("3_15__27_" gives 3, 15, 27: empty parts are
// skipped); throws std::invalid_argument for a part that is not a number.
std::vector<int32_t> SplitNumbers(const std::string& text);
// The same numbers into `values`, which they replace, its room reused.
void SplitNumbersInto(std::string_view text, std::vector<int32_t>& values);

}  // namespace RIZori
