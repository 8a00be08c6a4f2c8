#pragma once

#include "slot/framework/ui/FreeBoardView.h"

namespace Korvane::Slot::Brevanor {

// The free game's boards; its start board names the stage (Brevanor_FreeStartBoard).
class Brevanor_FreeBoardView : public FreeBoardView {
public:
    Brevanor_FreeBoardView() = default;
    Brevanor_FreeBoardView(const Brevanor_FreeBoardView&) = default;
};

}  // namespace Korvane::Slot::Brevanor
