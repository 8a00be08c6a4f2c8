#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/ResponseRecords.h"

#include <deque>
#include <memory>

namespace Korvane::Slot {

class SlotAgentProxy;

// Tutorial mode: the spins of a tutorial play canned replies from the lobby instead of asking
// the game server.
class GuideProxy : public IProxy {
public:
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;         // injected
    std::deque<Protocol::SpinResponse> dummySpinResponses;  // consumed from the front
    bool isInGuide = false;

    // Takes the lobby's canned replies and clears them there, so a later game is no tutorial.
    void Setup() override;
    // The next canned reply; with none left it throws QORException.
    Protocol::SpinResponse GetSpinResponse();
};

}  // namespace Korvane::Slot
