#pragma once

#include <cstdint>
#include <vector>

// Cards and ball lists that a mark table must mark as a card's own ball-by-ball marking does: a
// plain card (number k of cell c at 18 * column + row + 1), one holding a number twice, one with
// numbers outside 1..90 and one shifted; empty, plain, repeating and stray ball lists.
namespace bingotest {

struct MarkTableCases {
    std::vector<std::vector<uint32_t>> cards;
    std::vector<std::vector<int32_t>> lists;
};

inline MarkTableCases MarkTableCasesOnColumnsOf18() {
    std::vector<uint32_t> plain;
    for (uint32_t cell = 0; cell < 15; ++cell) plain.push_back(18 * (cell / 3) + cell % 3 + 1);
    std::vector<uint32_t> repeats = plain;
    repeats[4] = repeats[1];
    repeats[14] = repeats[1];
    std::vector<uint32_t> strays = plain;
    strays[0] = 0;
    strays[7] = 91;
    strays[9] = 127;
    strays[10] = 65;
    strays[11] = 90;
    std::vector<uint32_t> high = plain;
    for (auto& n : high) n += 3;
    return {{plain, repeats, strays, high, repeats, plain},
            {
                {},
                {1, 2, 3, 19, 20, 21, 37, 38, 39, 55, 56, 57, 73, 74, 75},
                {2, 2, 2, 0, -5, 91, 127, 128, 129, 64, 65, 90},
                {1, 64, 65, 90, 37, 37, 73, 20, 4, 5, 6, 22},
            }};
}

}  // namespace bingotest
