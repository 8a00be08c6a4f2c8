#pragma once

#include "tools/devserver/slotmath/MechanicParameters.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace slotmath {

// The most a screen may hold; the evaluator keeps its work in fixed arrays of these sizes.
constexpr int kMaxReels = 8;
constexpr int kMaxRows = 8;
constexpr int kMaxCells = kMaxReels * kMaxRows;
constexpr int kMaxSymbols = 64;

struct MathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The strips of one scene: tables of reels, one drawn per round by its weight.
struct StripSet {
    std::vector<std::vector<std::vector<int32_t>>> tables;  // [table][reel][position] symbol ids
    std::vector<int32_t> weights;                           // one per table
    std::vector<int64_t> cumulative;                        // running sums of the weights
    int64_t totalWeight = 0;
};

// A free game the trigger starts: its rounds, its win multiplier and the free table it plays.
struct FreeGameChoice {
    std::string operation;  // the lucky-draw operation that picks it ("freeGame_01" ...)
    int32_t rounds = 0;
    int32_t multiplier = 1;
    int32_t table = -1;           // -1: drawn by the free tables' weights
    int32_t retriggerRounds = 0;  // rounds a retrigger adds
    int32_t scatters = 0;         // the fewest scatters that start this choice, when the count picks it
    int32_t stages = 0;           // with a free game of stages: the stages the trigger grants
};

// One title's math as its file under content/devserver/slots/ holds it. Ids index `symbols`;
// pay odds index [symbol][count of symbols hit]; rows are counted from the top, cells reel by
// reel (cell = reel * rows + row).
struct SlotMath {
    enum class HitPattern { LeftToRight, WaysGame };

    std::string machineType;
    int32_t rows = 0;
    int32_t reels = 0;
    // Every cell of the screen is a reel of its own, showing one symbol and stopping on its
    // column's strip by a draw of its own; a round's stops are then one per cell.
    bool cellReels = false;
    std::vector<std::string> symbols;
    std::vector<bool> wild;  // per symbol
    int32_t scatter = -1;    // the scatter symbol, -1 for none
    // Scatters count along the lines: a screen's scatter count is the most scatters one line
    // crosses, its scatter cells those of the first line with that many.
    bool scatterLines = false;
    HitPattern hitPattern = HitPattern::LeftToRight;
    std::vector<std::vector<int32_t>> lines;     // [line][reel] row
    int32_t lineWays = 0;                        // lines or ways played
    int32_t lineWayPayment = 1;                  // total bet = payment * bet
    std::vector<std::vector<int32_t>> payTable;  // [symbol][count] odds; the scatter's pay the total bet
    StripSet base;
    StripSet free;
    // Free-game trigger: this many scatters start it; in a free round they add rounds, up to maxRound in all.
    int32_t triggerCount = 0;
    int32_t maxRound = 0;
    // Scatters in a free round that add rounds; 0: as many as trigger the free game.
    int32_t retriggerCount = 0;
    // Without lucky-draw choices the trigger plays the first choice at once.
    std::vector<FreeGameChoice> choices;
    // The parameters of the mechanics that keep their struct in their own file.
    MechanicParameters parameters;
    bool luckyDraw = false;
    int32_t gambleTimes = 0;
    int64_t gambleLimit = 0;
    std::vector<int32_t> denoms;
    int32_t defaultDenomIdx = 0;
    std::vector<std::pair<int32_t, int32_t>> betLevels;  // level -> bet, by level

    // Throws MathError naming the member that is missing or out of range.
    static SlotMath Parse(const nlohmann::json& file);
    static SlotMath Load(const std::filesystem::path& file);

    bool IsScatter(int32_t symbol) const { return symbol == scatter; }
    bool HasWild() const { return std::find(wild.begin(), wild.end(), true) != wild.end(); }
    int32_t Cells() const { return rows * reels; }
    // The reels that stop: the columns, or every cell with one-cell reels.
    int32_t StoppingReels() const { return cellReels ? Cells() : reels; }
    int32_t RetriggerCount() const { return retriggerCount > 0 ? retriggerCount : triggerCount; }
    // The choice a plain trigger of `scatters` starts: the last whose fewest scatters it reaches.
    int32_t ChoiceFor(int32_t scatters) const;
    // The level of a bet, or 0 when the bet is none of the levels'.
    int32_t LevelOf(int32_t bet) const;
};

}  // namespace slotmath
