#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot {

// A mediator over Base for one kind of view: Base goes on the bus first, then the view is kept
// while it is registered. AfterRegister runs after every Register, whichever view came.
template <class Base, class View>
class KeptViewMediator : public Base {
public:
    engine::Ref<View> view;  // the registered view

    void Register(IView* registered) override {
        Base::Register(registered);
        KeepView(view, registered);
        AfterRegister();
    }

    void Deregister(IView* leaving) override {
        Base::Deregister(leaving);
        ForgetView(view, leaving);
    }

protected:
    virtual void AfterRegister() {}
};

}  // namespace Korvane::Slot
