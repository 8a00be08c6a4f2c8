#pragma once

#include "slot/framework/LoadingProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class LoadingView;

// Feeds the loading bar with the game's loading progress and the game's version.
class LoadingViewMediator : public KeptViewMediator<IMediator, LoadingView> {
public:
    std::shared_ptr<LoadingProxy> loadingProxy;      // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    // True when the lobby loaded the game and shows the loading itself.
    bool IsRelease() const;

    void SetProgress();
    void OnGameVersionSetup();
};

}  // namespace Korvane::Slot
