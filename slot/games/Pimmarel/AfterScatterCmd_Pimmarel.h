#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Pimmarel/FeatureProxy_Pimmarel.h"

#include <memory>

namespace Korvane::Slot::Pimmarel {

// Before the wins show: wild scatters show as wilds, the full-screen choice plays, and the chosen
// symbol's first win is drawn with its full-screen pictures.
class AfterScatterCmd_Pimmarel : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Pimmarel> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected

    void Execute(engine::Behaviour* host) override;
    void WininfoParser();
    void OnFullAnimationComplete();
    void ChangeSymbolIDToFullSymbol();

private:
    bool waiting_ = false;
};

}  // namespace Korvane::Slot::Pimmarel
