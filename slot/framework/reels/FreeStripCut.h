#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The free-spin strip shortening and delayed stop that several titles share. Before each free
// spin every cut reel's strip loses its last `cut` symbols (the server's per-round count); the
// reels roll on from the end of what is left, and the round's stops are handed to them after
// (added + minRollingCount) / normalSpeed seconds, `added` being the symbols this round keeps
// beyond the first free round's. The strips are fresh full-length copies each round, so cuts
// never add up. A title states only where it differs from the others:
//   firstReel      reels before it keep their strips and their start positions (0: every reel)
//   startFromEnd   a cut reel starts rolling at its strip's length minus this (1: the last symbol)
//   addedCap       the most `added` may be (kNoCap: no bound)
//   dampingSymbol  drawn in every reel's hidden cell above the window as the reels start
//                  (kNoDamping: none)
// FreeStripCutCmd and FreeDelayStopCmd are the two commands; a title derives them to say where its
// counts come from and which message starts the cut.
class FreeStripCut {
public:
    using Grid = std::vector<std::vector<int32_t>>;
    static constexpr int32_t kNoCap = -1;
    static constexpr int32_t kNoDamping = -1;

    int32_t firstReel = 0;
    int32_t startFromEnd = 2;
    int32_t addedCap = kNoCap;
    int32_t dampingSymbol = kNoDamping;

    // Why `cut` cannot be applied to `strips`, or empty: a negative count, or one that leaves a
    // cut reel fewer symbols than its start position needs.
    std::string CheckCut(const Grid& strips, int32_t cut) const;
    // Cuts every cut reel's strip in place; a cut CheckCut refuses leaves the strips whole.
    bool Cut(Grid& strips, int32_t cut, std::string& error) const;
    // Writes every cut reel's start position into `positions` (sized to the strips; the entries
    // of the reels before firstReel keep their values).
    void StartPositions(const Grid& strips, std::vector<int32_t>& positions) const;
    // The symbols this round keeps beyond the first round's: never negative, at most addedCap.
    int32_t AddedCount(int32_t firstRoundCut, int32_t cut) const;
    // Seconds the reels roll before the stops are handed over; 0 when normalSpeed is not above 0.
    static float Delay(int32_t symbols, float normalSpeed);
};

}  // namespace Korvane::Slot
