#pragma once

#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Crullen {

// lineTable[line][reel]: the row each payline crosses on each reel. A line the init reply sends
// with a row off its screen, or too few reels, is kept empty so the lines keep their numbers.
using LineTable = std::vector<std::vector<int32_t>>;

// The payline table of the base or the free scene from the init reply; in any other scene
// `kept` stays as it is.
void TakeLineTable(const InitProxy& init, GameScene scene, LineTable& kept, ZentIoC::ILogger* logger);

// The paylines through every hit cell of `result`, in payline order: each a win of the hit's
// credit on its hit cells along the line (reel by reel, the first showing the credit) with the
// payline's index.
std::vector<WinInfo> ScatterLines(const Protocol::SpecialFeatureResult& result, const SpinProxy::Grid& screen,
                                  const LineTable& lineTable);

}  // namespace Korvane::Slot::Crullen
