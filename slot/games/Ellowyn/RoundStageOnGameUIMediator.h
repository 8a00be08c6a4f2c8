#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

namespace Korvane::Slot::Ellowyn {

class RoundStageOnGameUIView;

// Raises the bottom bar's stage number at each stage change.
class RoundStageOnGameUIMediator : public KeptViewMediator<IMediator, RoundStageOnGameUIView> {
public:
    void ChangeRoundStageOnGameUI();
};

}  // namespace Korvane::Slot::Ellowyn
