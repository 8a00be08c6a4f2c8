#pragma once

#include "bingo/common/math/PBBall.h"

#include <array>
#include <bit>
#include <cstdint>

namespace BingoMath {

class Utility {
public:
    // Column (number - 1) / 12; 0 for number 0.
    static void ClassifyBallNumber(int32_t iBallNumber, int32_t iType, int32_t iSeq, PBBall& cBall) {
        cBall.SetBallNumber(iBallNumber);
        cBall.SetColumnID(iBallNumber >= 1 ? (iBallNumber - 1) / 12 : 0);
        cBall.SetType(iType);
        cBall.SetSeq(iSeq);
    }
    // Ball sets as bit b - 1 for ball b. The k-th ball of a set (from 0, smallest first), or 0
    // when the set holds k or fewer.
    // Without a loop over the balls before it: the draws pick k at random, so a loop of k steps
    // ends on a mispredicted branch. The byte holding the ball is found from the bytes' running
    // counts, the ball within it by a table.
    static int32_t NthBall(uint64_t balls, uint32_t k) {
        if (k >= 64) return 0;
        constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        uint64_t counts = balls - ((balls >> 1) & 0x5555555555555555ull);
        counts = (counts & 0x3333333333333333ull) + ((counts >> 2) & 0x3333333333333333ull);
        counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        // Byte i: the balls in bytes 0 .. i (at most 64, so no byte carries into the next).
        const uint64_t running = counts * kOnes;
        // A high bit for each byte whose running count is k or less: the bytes before the ball's.
        const uint64_t before = ((k * kOnes | kHighs) - running) & kHighs;
        const auto byte = static_cast<uint32_t>(((before >> 7) * kOnes) >> 56);
        if (byte >= 8) return 0;
        const uint32_t skipped = byte == 0 ? 0 : static_cast<uint32_t>(running >> (8 * byte - 8) & 0xFF);
        const auto bits = static_cast<uint32_t>(balls >> (8 * byte) & 0xFF);
        return static_cast<int32_t>(8 * byte) + kNthInByte[bits][k - skipped] + 1;
    }
    // In a few operations: the target has no popcount instruction, and std::popcount would be a
    // library call.
    static int32_t BallCount(uint64_t balls) {
        balls = balls - ((balls >> 1) & 0x5555555555555555ull);
        balls = (balls & 0x3333333333333333ull) + ((balls >> 2) & 0x3333333333333333ull);
        return static_cast<int32_t>((((balls + (balls >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull) >> 56);
    }

private:
    // The position of each byte's k-th set bit (k below its count).
    static constexpr auto kNthInByte = [] {
        std::array<std::array<uint8_t, 8>, 256> table{};
        for (uint32_t b = 0; b < 256; ++b)
            for (uint32_t bit = 0, k = 0; bit < 8; ++bit)
                if ((b >> bit & 1) != 0) table[b][k++] = static_cast<uint8_t>(bit);
        return table;
    }();
};

}  // namespace BingoMath
