/*
 * Cuts a text at its underscores in one pass; SplitNumbers wraps SplitNumbersInto with a list of
 * its own.
 */
#include "bingo/common/NumberList.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace RIZori {

std::vector<int32_t> SplitNumbers(const std::string& text) {
    std::vector<int32_t> values;
    SplitNumbersInto(text, values);
    return values;
}

void SplitNumbersInto(std::string_view text, std::vector<int32_t>& values) {
    values.clear();
    size_t begin = 0;
    // The test is <= because begin may stand at the end of the text: for "3_" the last part is
    // empty and skipped, then begin becomes 3 and the loop ends.
    while (begin <= text.size()) {
        const size_t end = std::min(text.find('_', begin), text.size());
        if (end > begin) {
            int32_t value = 0;
            const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
            if (ec != std::errc() || ptr != text.data() + end)
                throw std::invalid_argument("a number list holds a part that is not a number: " +
                                            std::string(text.substr(begin, end - begin)));
            values.push_back(value);
        }
        begin = end + 1;
    }
}

}  // namespace RIZori
