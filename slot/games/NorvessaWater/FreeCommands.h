#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/flows/FreeSpinFlowCmd.h"
#include "slot/framework/win/WinLineParseCmd.h"

#include <memory>

namespace Korvane::Slot {
class ReelProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Water {

class FeatureProxy;

// The free spin starts the reels without their stops: the mystery check hands them over.
class FreeSpinFlowCmd_200044 : public FreeSpinFlowCmd {
public:
    void Execute(engine::Behaviour* host) override;
};

// The round's mystery cells land as water wilds.
class FreeSetSymbolParseCmd_200044 : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

// In a round with mystery wilds the spin waits for the water hits of the last reel.
class FreeWaitWWHitCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnWildHitComplete() { SetisJobComplete(true); }
};

class FreeHideWildViewCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
};

class ResetWildViewCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
};

// The line wins, with every mystery cell and wild of a mystery round counted as a water wild on
// left-to-right lines.
class FreeWinLineParseCmd_200044 : public WinLineParseCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

protected:
    WinInfo& SetWinSymbolInfo_LeftToRight(WinInfo& info) override;
};

}  // namespace Korvane::Slot::Norvessa_Water
