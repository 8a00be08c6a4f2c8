#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"

#include <memory>

namespace Korvane::Slot {

// Whether auto play runs and of which kind; the lobby sees a running series as the game hanging.
class AutoPlayProxy : public IProxy {
public:
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    bool isAutoPlayEmgStop = false;                  // the running series stops the reels at once

    bool isAutoPlaying() const { return _isAutoPlaying; }
    // A change is copied to the lobby's record and announced; the same value again does nothing.
    void SetisAutoPlaying(bool value);
    bool isHanging() const { return _isAutoPlaying; }

private:
    bool _isAutoPlaying = false;
};

}  // namespace Korvane::Slot
