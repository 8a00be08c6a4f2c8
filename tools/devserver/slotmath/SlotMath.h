#pragma once

#include "tools/devserver/slotmath/MechanicParameters.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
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

// Hold and spin: enough value symbols on a base screen lock, and the fifteen cells respin one by
// one with the locks held; a round that locks a new cell sets the respins back. Each locked cell
// pays the total bet times its multiple or one of the fixed jackpots; a full grid adds the Grand.
struct HoldAndSpin {
    static constexpr int32_t kReels = 5;
    static constexpr int32_t kRows = 3;
    static constexpr int32_t kCells = kReels * kRows;
    // Jackpot codes as the cells carry them; values below are multiples of the total bet.
    static constexpr int32_t kGrand = 10000;
    static constexpr int32_t kMajor = 10001;
    static constexpr int32_t kMinor = 10002;
    static constexpr int32_t kMini = 10003;

    std::vector<bool> valueSymbol;      // per symbol: it locks and carries a value
    int32_t triggerCount = 0;           // value symbols on a base screen that start the feature
    int32_t respins = 3;                // the respin counter at the start and after every new lock
    std::vector<int32_t> baseValues;    // the value strip of the base screen: multiples and jackpot codes
    std::vector<int32_t> respinValues;  // the same for the cells of the respins
    std::vector<int32_t> cellStrip;     // the symbol ids every cell spins
    std::array<int32_t, 4> jackpots{};  // multiples of the total bet: Grand, Major, Minor, Mini
    // A value symbol that, in the respin in which it locks, doubles every other locked value cell
    // (not a jackpot) and every one of its kind that doubled before; -1: none does.
    int32_t doublingSymbol = -1;
    // A value symbol that, in the respin in which it locks, adds its value to every other locked
    // value cell (not a jackpot) and to every one of its kind that shared before; several such
    // cells of one respin share in cell order, each also taking the shares of those after it.
    // -1: none shares.
    int32_t sharingSymbol = -1;

    bool IsValueSymbol(int32_t symbol) const {
        return symbol >= 0 && static_cast<size_t>(symbol) < valueSymbol.size() &&
               valueSymbol[static_cast<size_t>(symbol)];
    }
    static bool IsJackpot(int32_t code) { return code >= kGrand && code <= kMini; }
};

// Respins with locked symbols: enough lock symbols on a base screen lock where they stand, and
// the other cells respin on the free strips; a round that locks a new cell sets the respins back.
// After the last respin a wheel may turn every lock into one of the lock symbols, and the final
// screen (the last respin's with the locks laid over it) pays a count win. The base screen pays a
// count win of its own by symbol groups.
struct LockRespin {
    // Wheel segment values: every lock becomes the first or the second lock symbol, or stays.
    static constexpr int32_t kWheelFirst = 0;
    static constexpr int32_t kWheelSecond = 1;
    static constexpr int32_t kWheelNoChange = 2;
    static constexpr int32_t kWheelSegments = 6;
    // The final screen's count groups: the first lock symbol, the second, every lock symbol and wild.
    static constexpr int32_t kFinalGroups = 3;

    std::array<int32_t, 2> lockSymbols{};
    int32_t triggerCount = 0;
    int32_t respins = 3;
    std::vector<std::vector<int32_t>> countGroups;            // base count groups: the symbol ids of each
    std::vector<std::vector<int32_t>> countPays;              // [group][cells counted] multiple of the total bet
    std::vector<std::vector<int32_t>> finalPays;              // [final group][cells counted] multiple of the total bet
    std::vector<std::array<int32_t, kWheelSegments>> wheels;  // layouts of segment values

    bool Locks(int32_t symbol) const { return symbol == lockSymbols[0] || symbol == lockSymbols[1]; }
    // The final screen's count groups as the client counts them: the first lock symbol, the
    // second, every lock symbol and wild.
    bool InFinalGroup(int32_t group, int32_t symbol, const std::vector<bool>& wild) const {
        if (group < 2) return symbol == lockSymbols[static_cast<size_t>(group)];
        return Locks(symbol) || (symbol >= 0 && wild[static_cast<size_t>(symbol)]);
    }
};

// Pot respins and the level-up free game. A base screen whose wild reel shows a wild (and that
// does not start the free game) respins once: the wild covers its reel, every pot symbol on the
// screen becomes a mystery that holds, the other cells respin on the respin table, and every
// mystery reveals as one pot symbol drawn by weight. A free game climbs levels: its rounds spin
// the table of its level, on which every lower pot symbol shows as the level's; a round whose
// wild reel shows a wild covers the reel and, below the top level, levels up: the level's symbol
// turns into the next higher one, which is the level from then on.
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
    // Without "holdAndSpin" in the file no spin carries the feature.
    std::optional<HoldAndSpin> holdAndSpin;
    // Without "lockRespin" in the file no spin respins.
    std::optional<LockRespin> lockRespin;
    // Without "potRespin" in the file no spin respins with pots and no free game levels up.
    std::optional<PotRespin> potRespin;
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
