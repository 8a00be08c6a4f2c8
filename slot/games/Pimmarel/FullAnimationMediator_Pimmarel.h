#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Pimmarel/FeatureProxy_Pimmarel.h"
#include "slot/games/Pimmarel/FullAnimationView_Pimmarel.h"

#include <memory>

namespace Korvane::Slot::Pimmarel {

// Chooses the first symbol that fills the screen with its wilds and wins five of a kind, and
// plays its full-screen animation before the wins show.
class FullAnimationMediator_Pimmarel : public IMediator {
public:
    std::shared_ptr<FeatureProxy_Pimmarel> featureProxy;  // injected
    engine::Ref<FullAnimationView_Pimmarel> myView;

    void Register(IView* registered) override;
    void Deregister(IView* leaving) override;
    void OnStartFullAnimation();
    void OnFullAnimationComplete();
};

}  // namespace Korvane::Slot::Pimmarel
