#pragma once

#include "slot/framework/state/GameState.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class SpinProxy;
class WinProxy;

// The symbol most of a win's cells show (the first of equals); a win without cells names its
// `winSymbol`. A trigger's record names no symbol, its cells do.
int32_t MostShownSymbol(const WinInfo& win);

// Every pay of the result shown, one row each, so that the rows add up to what the bar pays: the
// wins of the screens the round showed before this one (`earlierWins`, a cascade's clearings) and
// the wins the reels show ("win: line 4, 3 x H2, 41"), each scatter pay of the round that no win
// carries ("win: scatter 2 x C1, 100"), and, in the base game shown after a free game, what the
// free game paid ("win: free game, 153") or, where the reels show the feature's screen, what the
// base round paid ("win: base game, 42"). Then the round's trigger. Cells are named by the symbol
// the screen shows there. A feature's win or pay (no line) that `featureWords` words reads "win:
// <its words>, 50"; other feature wins read as the scatters that hit them or the bonus game they
// paid.
using FeatureWinWords = std::function<std::optional<std::string>(const WinInfo&)>;
std::vector<std::string> ConsoleWinRows(const WinProxy& win, const SpinProxy& spin, GameScene scene, GameScene backFrom,
                                        const std::function<std::string(int32_t)>& symbolName,
                                        const FeatureWinWords& featureWords = {},
                                        const std::vector<WinInfo>& earlierWins = {});

}  // namespace Korvane::Slot
