#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/LoadingProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IMediator.h"

#include <memory>

namespace Korvane::Slot {

class LoadingView;

// Feeds the loading bar with the game's loading progress and the game's version.
class LoadingViewMediator : public IMediator {
public:
    engine::Ref<LoadingView> view;
    std::shared_ptr<LoadingProxy> loadingProxy;      // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    // True when the lobby loaded the game and shows the loading itself.
    bool IsRelease() const;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetProgress();
    void OnGameVersionSetup();
};

}  // namespace Korvane::Slot
