#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace slotmath {

// Pot respins and the level-up free game. A base screen whose wild reel shows a wild (and that
// does not start the free game) respins once: the wild covers its reel, every pot symbol on the
// screen becomes a mystery that holds, the other cells respin on the respin table, and every
// mystery reveals as one pot symbol drawn by weight. A free game climbs levels: its rounds spin
// the table of its level, on which every lower pot symbol shows as the level's; a round whose
// wild reel shows a wild covers the reel and, below the top level, levels up: the level's symbol
// turns into the next higher one, which is the level from then on.
// In the title's `parameters`; without "potRespin" in the file no spin respins with pots and no free game levels up.
struct PotRespin {
    int32_t wildReel = 2;
    int32_t wild = 0;
    int32_t mystery = -1;
    std::vector<int32_t> potSymbols;     // highest paying first; a free game starts at the last
    std::vector<int32_t> revealWeights;  // per pot symbol
    int32_t revealTotal = 0;
    int32_t respinTable = 0;           // the free table the respin spins
    std::vector<int32_t> levelTables;  // per pot symbol: the free table of that level

    // The index of a pot symbol, or -1.
    int32_t PotIndex(int32_t symbol) const {
        for (size_t i = 0; i < potSymbols.size(); ++i)
            if (potSymbols[i] == symbol) return static_cast<int32_t>(i);
        return -1;
    }
    int32_t StartLevel() const { return static_cast<int32_t>(potSymbols.size()) - 1; }
    // Whether the wild reel of a screen of `rows` rows shows the wild.
    bool ShowsWild(const std::array<uint8_t, kMaxCells>& screen, int32_t rows) const {
        const uint8_t* cells = &screen[static_cast<size_t>(wildReel * rows)];
        return std::find(cells, cells + rows, static_cast<uint8_t>(wild)) != cells + rows;
    }
};

// What a round of the pot respin or of the level-up free game shows of the feature; a free round
// of the level-up free game keeps it among its records.
struct PotRound {
    bool showWild = false;      // the wild reel shows a wild, which covers it
    bool changeSymbol = false;  // the round levels up: every symbol of the level before turns into `changed`
    int32_t changed = -1;       // the pot symbol the round's level-up or mysteries turn into
    int32_t table = 0;          // the free table spun
};

}  // namespace slotmath
