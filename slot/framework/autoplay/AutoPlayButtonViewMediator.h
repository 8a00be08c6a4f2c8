#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/UIViewMediator.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class AutoPlayButtonView;
class AutoPlayOptionView;

// The auto-play button beside the spin button and its panel of start buttons and stop options:
// both views share the auto-play model's option record, and the buttons follow the model however
// auto-play was started or stopped.
class AutoPlayButtonViewMediator : public UIViewMediator {
public:
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected
    engine::Ref<AutoPlayButtonView> autoPlayButtonView;
    engine::Ref<AutoPlayOptionView> autoPlayOptionView;
    std::shared_ptr<SpinProxy> spinProxy;        // injected: the features a scatter triggered
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected: the credit the default limits follow

    void Register(IView* view) override;
    // The other view keeps the mediator on the bus.
    void Deregister(IView* view) override;
    void DoStateChange() override;

    void UpdateAutoPlayOption();
    void SetAutoPlayState(bool active);
    void SetAutoPlayEmgStop(bool active);
    void ToggleAutoPlayState(bool active);
    void ToggleAutoPlayPanel(bool active);
    // Unless the player fixed them, the credit limits follow the credit by the panel's factors.
    void UpdateCreditLimit();
    void OnAutoPlayClick();

    void OnAutoPlayStateChange();
    void OnBalanceLack();
    void OnScatterTrigger();
    void RequestAddOneRound();
    void RequestCloseAutoPlayButton();
    void RequestOpenAutoPlayButton();

    // credit × factor, the factor widened to double, held to 0 .. the largest credit, truncated.
    static int64_t CreditLimit(int64_t credit, float factor);
};

}  // namespace Korvane::Slot
