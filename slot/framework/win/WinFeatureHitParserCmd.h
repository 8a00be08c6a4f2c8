#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinInfo.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// Turns the paid feature hits of a spin (a free game, a respin, a bonus game or a pick starting)
// into scatter wins of the win model, ahead of the line or ways wins already listed for that spin.
class WinSpecialParserCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    int32_t scatterID = 1;

    void Execute(engine::Behaviour* host) override;

protected:
    // The cells a feature hit marks, with the symbol the screen shows there; the first one shows the
    // amount. A title that shows its trigger cells as a symbol of their own overrides it.
    virtual void AddHitCells(WinInfo& info, const Protocol::SpecialFeatureResult& result) const;
    // The credit of a feature hit shown again after the free game: the free game's win.
    virtual int64_t CreditAfterFreeGame() const { return spinProxy->afterAccumulateWinWithoutBaseGameWin; }
};

}  // namespace Korvane::Slot
