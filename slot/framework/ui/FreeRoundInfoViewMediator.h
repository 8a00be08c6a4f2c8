#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/UIViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot {

class FreeRoundInfoView;

// Keeps the free-round counter on the round record of the spin in view and counts the total up
// when a retrigger that stays in the scene adds spins.
class FreeRoundInfoViewMediator : public UIViewMediator {
public:
    engine::Ref<FreeRoundInfoView> freeRoundInfoView;  // the view kept, as its own kind
    std::shared_ptr<SpinProxy> spinProxy;              // injected
    std::shared_ptr<WinProxy> winProxy;                // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void UpdateRoundInfo();
    void OnRetrigger();
    void RequestCloseAutoPlayButton();
    void RequestOpenAutoPlayButton();
    void RequestCloseRespinTextGroup();
    void RequestOpenRespinTextGroup();
    void RequestCloseFreeSpinMaxLabel();
    void RequestOpenFreeSpinMaxLabel();
};

}  // namespace Korvane::Slot
