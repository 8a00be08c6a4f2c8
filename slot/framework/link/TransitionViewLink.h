#pragma once

#include "slot/framework/ui/TransitionView.h"
#include "slot/framework/ui/TransitionViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class TransitionViewLinkMediator;

// The curtain between the base or free scene and the Link scene: the framework's, and a pending
// "hide" can be taken back before the curtain closes again.
class TransitionViewLink : public TransitionView {
public:
    std::shared_ptr<TransitionViewLinkMediator> mediator_Link;  // injected; the curtain reports to it

    TransitionViewLink() = default;
    TransitionViewLink(const TransitionViewLink&) = default;

    void ResetHide();

protected:
    void Awake() override;
};

class TransitionViewLinkMediator : public TransitionViewMediator {
public:
    void ResetHideTransition();
};

}  // namespace Korvane::Slot
