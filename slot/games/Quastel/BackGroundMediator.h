#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

namespace Korvane::Slot::Quastel {

class BackGroundView;

// Plays the free game's background on the flow's requests and reports the end of its opening.
class BackGroundMediator : public IMediator {
public:
    engine::Ref<BackGroundView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void PlayBackGround();
    void PlayBackGround2();
    void EndOfStartingPlay();
};

}  // namespace Korvane::Slot::Quastel
