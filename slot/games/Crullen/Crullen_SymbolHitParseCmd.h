#pragma once

#include "slot/framework/models/InitProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/SymbolHitParseCmd.h"
#include "slot/games/Crullen/ScatterLines.h"

#include <memory>

namespace Korvane::Slot::Crullen {

// Judges landings payline by payline: each line is counted afresh, and the marks of all lines
// add up in the reel model.
class Crullen_SymbolHitParseCmd : public SymbolHitParseCmd {
public:
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    LineTable lineTable;

    void OnSpinDataSetup() override;
};

}  // namespace Korvane::Slot::Crullen
