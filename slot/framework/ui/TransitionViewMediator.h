#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/ui/TransitionView.h"

namespace Korvane::Slot {

// Plays the registered transition on request and reports its animation's ends.
class TransitionViewMediator : public KeptViewMediator<IMediator, TransitionView> {
public:
    void ShowTransition();
    void HideTransition();
    void OnShowComplete();
    void OnHideComplete();

protected:
    // A title may pass some of its scene changes without the animation: the request is then
    // answered at once.
    virtual bool ShowsTransition() const { return true; }
};

}  // namespace Korvane::Slot
