#pragma once

#include "slot/framework/ui/TransitionView.h"

namespace Korvane::Slot::Ombrettu {

// The transition: it animates into and out of a free game and passes at once for a respin.
class Slot82_TransitionView : public TransitionView {
public:
    Slot82_TransitionView() = default;
    Slot82_TransitionView(const Slot82_TransitionView&) = default;
};

}  // namespace Korvane::Slot::Ombrettu
