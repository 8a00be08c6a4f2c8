#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

namespace Korvane::Slot::Ferrowen {

class BackGroundFireWorkView;

// The all-locked celebration sets every background firework off.
class BackGroundFireWorkViewMediator : public IMediator {
public:
    engine::Ref<BackGroundFireWorkView> view;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;
    void OnAllReelLocked();
};

}  // namespace Korvane::Slot::Ferrowen
