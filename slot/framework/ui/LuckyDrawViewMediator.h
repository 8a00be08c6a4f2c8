#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/LuckyDrawProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

class LuckyDrawView;

// Turns a tap on a pick screen into the operation the server resolves, picks the first option by
// itself during auto-play, and reports the end of the reveal. A pick is taken only while the
// flow asks for one and within the options the spin result offers; the server resolves it.
class LuckyDrawViewMediator : public KeptViewMediator<IMediator, LuckyDrawView> {
public:
    static constexpr float kAutoSelectDelay = 10;
    static constexpr const char* kWaitingForClient = Protocol::SpecialHitInfo::waitingForClient;

    std::shared_ptr<LuckyDrawProxy> luckyDrawProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected: the special features of the spin result
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;    // injected: auto-play picks by itself
    engine::Tween autoSelectTween;

    // The pick screen leaves with its feature: the next feature takes its own operations.
    void Deregister(IView* view) override;

    // False, with a warning, when the pick is refused.
    virtual bool OnPlayerClickCallback(int32_t selectIndex);
    virtual void RequestStartSelect();
    void OnRequestCanSelect();
    void OnAutoSelect();
    void OnViewSelectComplete();

protected:
    void AfterRegister() override;

private:
    bool TakeOperations();
    void KillAutoSelect();
};

}  // namespace Korvane::Slot
