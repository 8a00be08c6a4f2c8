#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

namespace Korvane::Slot::Quastel {

class BackGroundView;

// Plays the free game's background on the flow's requests and reports the end of its opening.
class BackGroundMediator : public KeptViewMediator<IMediator, BackGroundView> {
public:
    void PlayBackGround();
    void PlayBackGround2();
    void EndOfStartingPlay();
};

}  // namespace Korvane::Slot::Quastel
