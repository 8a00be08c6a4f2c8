#pragma once

#include "slot/framework/bases/IView.h"
#include "slot/framework/win/WinViewMediator.h"

namespace Korvane::Slot::Drosmere {

// The game's win mediator: shows or hides the card feature's object and asks for the x32 effect.
class WinViewMediator_Drosmere : public WinViewMediator {
public:
    // Keeps the view for the scatter's completion; the view's own framework mediator answers the bus.
    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void SetFeatureObjVisble(bool visible);
    void Request32XResultEffect();
};

}  // namespace Korvane::Slot::Drosmere
