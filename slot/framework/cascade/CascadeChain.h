#pragma once

#include "slot/framework/protocol/SpinResponseRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A round whose winning cells clear and refill: the round's own screen S(0) with its ways W(0), and
// the chain the server sends after it, C(k) being the screen after the (k + 1)-th clearing with its
// ways and its step win. Step r shows the wins of S(r) and clears them into S(r + 1); the chain's
// last screen is never shown winning. Sums wrap as the server's 64-bit sums do.
class CascadeChain {
public:
    using Grid = std::vector<std::vector<int32_t>>;
    struct Step {
        Grid screenSymbol;
        Protocol::WayGameResult waysGameResult;
        int64_t win = 0;
    };

    // A chain of `steps` after a first screen of `shape` paying `firstWin`; none, with the reason in
    // `error`, when a step's screen is not shaped like the first or a win marks a cell beyond it.
    static std::optional<CascadeChain> Make(const Grid& shape, int64_t firstWin, std::vector<Step> steps,
                                            std::string& error);

    int32_t Length() const { return static_cast<int32_t>(steps_.size()); }
    // C(k); k from 0 to Length() - 1.
    const Step& At(int32_t k) const { return steps_[static_cast<size_t>(k)]; }
    // The wins shown through step r: the first screen's and the step wins of C(0) to C(r - 1).
    int64_t WinThrough(int32_t r) const;
    // The step wins of C(from) to the chain's end: what the steps not yet shown pay.
    int64_t WinFrom(int32_t from) const;
    // The win step r shows: the first screen's for r = 0, else C(r - 1)'s.
    int64_t StepWin(int32_t r) const;
    // Whether a win of `ways` marks only cells of a screen shaped like `shape`.
    static bool MarksWithin(const Protocol::WayGameResult& ways, const Grid& shape);

private:
    int64_t firstWin_ = 0;
    std::vector<Step> steps_;
};

}  // namespace Korvane::Slot
