/*
 * Checks setting, clearing and testing bits in 8, 32 and 64 bit integers, above all how positions
 * beyond the width and the sign bit behave.
 */
#include "ui/widgets/CSUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(CSUtilsTest, PositionsAreMaskedToTheShiftWidth) {
    struct Case {
        std::vector<int32_t> positions;
        uint8_t byte;
        int32_t word;
        int64_t wide;
    };
    // Duplicates are harmless, as bits are or-ed: {1, 1, 3} gives 2 + 8 = 10. The byte shares the
    // 32 bit mask, so position 8 sets 256, which is cut to 0.
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{1, 1, 3}, 10, 10, 10},
        {{8}, 0, 1 << 8, 1 << 8},
        {{40}, 0, 1 << 8, int64_t{1} << 40},  // 40 & 31 = 8
        {{33}, 2, 2, int64_t{1} << 33},
        {{-1}, 0, INT32_MIN, INT64_MIN},  // -1 & 31 = 31, -1 & 63 = 63
    };
    for (const Case& c : cases) {
        uint8_t byte = 0;
        int32_t word = 0;
        int64_t wide = 0;
        CSUtils::SetBit(byte, c.positions);
        CSUtils::SetBit(word, c.positions);
        CSUtils::SetBit(wide, c.positions);
        EXPECT_EQ(byte, c.byte);
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(wide, c.wide);
    }
}

TEST(CSUtilsTest, ClearAndTestIncludingTheTopBit) {
    // 10 is binary 1010; without bit 3 it leaves 2.
    int32_t word = 10;
    CSUtils::ClearBit(word, {3});
    EXPECT_EQ(word, 2);
    int64_t wide = (int64_t{1} << 40) | 1;
    CSUtils::ClearBit(wide, {0});
    EXPECT_EQ(wide, int64_t{1} << 40);
    EXPECT_TRUE(CSUtils::isBit(wide, 40));
    EXPECT_FALSE(CSUtils::isBit(wide, 41));

    // The sign bit reads as set when it is.
    EXPECT_TRUE(CSUtils::IsBit(INT32_MIN, 31));
    EXPECT_TRUE(CSUtils::isBit(INT64_MIN, 63));
    EXPECT_FALSE(CSUtils::IsBit(INT32_MAX, 31));
    EXPECT_TRUE(CSUtils::IsBit(uint8_t{0x80}, 7));
    // Position 8 is not wrapped to 0 for a byte: it lies past the top bit and reads as clear.
    EXPECT_FALSE(CSUtils::IsBit(uint8_t{0xFF}, 8));
    // 33 & 31 = 1, and bit 1 of 2 is set.
    EXPECT_TRUE(CSUtils::IsBit(int32_t{2}, 33));
}

}  // namespace
