#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Pimmarel {

// Whether a symbol fills the screen: how many cells it and the wilds cover, and its five of a kind.
class FeatureProxy_Pimmarel : public IProxy {
public:
    std::shared_ptr<WinProxy> winProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;  // injected
    int32_t fullSymbol = 0;                // the symbol whose full-screen animation was chosen last
    bool isFullScreen = false;             // one was chosen for this presentation

    // Cells holding `symbolID` or the wild, each once.
    int32_t GetSymbolCountInScreen(int32_t symbolID) const;
    bool GetSymbolIsFiveOfKind(int32_t symbolID) const;
};

}  // namespace Korvane::Slot::Pimmarel
