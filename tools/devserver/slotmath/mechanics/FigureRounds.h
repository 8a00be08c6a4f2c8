#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>

namespace slotmath {

struct SlotMath;
struct FreeRound;

// A free game in two rounds of figures. Round 1: every wild that lands becomes a figure standing on
// its cell; at the start of each later round every standing figure throws a dart, ten darts fill a
// scroll, five at most; a standing figure may be hit, and then pays as the wild on its cell in that
// round and is gone. Round 1 ends after its rounds, or as soon as the darts reach five scrolls; with
// a scroll filled, round 2 follows: its first round has one figure per scroll on cells drawn at
// random, each paying as the wild, and every figure on a winning line stands as two in the next.
struct FigureRounds {
    static constexpr int32_t kDartsPerScroll = 10;
    static constexpr int32_t kMostScrolls = 5;
    static constexpr int32_t kMostDarts = kDartsPerScroll * kMostScrolls;

    int32_t figure = 0;        // the wild a figure stands for; the client knows it as id 0
    int32_t hitChance = 0;     // in a thousand, per standing figure and round-1 round
    int32_t firstTable = 0;    // the free table round 1 spins
    int32_t secondTable = 0;   // the free table round 2 spins
    int32_t secondRounds = 5;  // round 2's rounds, and those round 1 did not play when it ended early
    int32_t mostFigures = 15;  // the most figures round 2 stands at once

    static int32_t Scrolls(int32_t darts) { return darts >= kMostDarts ? kMostScrolls : darts / kDartsPerScroll; }
};

// A free round of the figure rounds. Grid cells are cell = reel * rows + row, as the screens'.
struct FigureRound {
    int32_t stage = 0;              // 1 or 2; 0: no figure rounds
    std::array<int8_t, 64> grid{};  // 0 empty, 1 a figure, -1 a figure hit in this round
    int32_t figures = 0;            // figures on the board in this round
    // Round 1: the darts counted once the figures standing after this round have thrown at the
    // next one; round 2: the darts round 1 ended with.
    int32_t darts = 0;
};

// The round's extend info as the client reads it.
nlohmann::ordered_json FigureRoundRecord(const SlotMath& math, const FreeRound& round);

}  // namespace slotmath
