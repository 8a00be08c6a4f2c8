#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

namespace Korvane::Slot {

// A mediator keeps the last view of its own kind that registered (none for another kind), and
// forgets it when that view leaves, so nothing reaches a view that has gone.
template <class View>
void KeepView(engine::Ref<View>& kept, IView* registered) {
    kept = dynamic_cast<View*>(registered);
}

template <class View>
void ForgetView(engine::Ref<View>& kept, IView* leaving) {
    if (leaving && kept.Get() == dynamic_cast<View*>(leaving)) kept = nullptr;
}

}  // namespace Korvane::Slot
