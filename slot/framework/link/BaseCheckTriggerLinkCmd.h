#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/flows/BaseAfterShowWinCmd.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class AutoPlayProxy;
class LinkProxy;
class ReelProxy;
class SpinProxy;

// AfterShowWin of the base and free scenes: a spin with a feature to play locks its value symbols
// and changes to the Link scene; otherwise the base scene ends its spin as the framework's does
// (the win taken, Idle; a replay's notice) and the free scene goes on.
class BaseCheckTriggerLinkCmd : public BaseAfterShowWinCmd {
public:
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;          // injected

    void Execute(engine::Behaviour* host) override;
    void OnFirstLockCompleted();

protected:
    virtual const char* FirstLockRequest() const;
    virtual const char* ParseLockRequest() const;
    // The locks are shown; the scene change to Link follows.
    virtual void BeforeFeatureStart() {}
};

}  // namespace Korvane::Slot
