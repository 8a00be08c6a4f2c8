#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelProxy.h"

#include <memory>

namespace Korvane::Slot {

class HitView;

// Connects the landing view with the bus: landings at each reel stop, an abrupt end when a
// feature trigger is shown, the end clips when the flow allows, and the report once all ended.
class HitViewMediator : public IMediator {
public:
    std::shared_ptr<ReelProxy> reelProxy;             // injected
    std::shared_ptr<IReelDataSource> reelDataSource;  // injected: the result's screen
    engine::Ref<HitView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnSingleReelStop();
    void OnScatterTrigger();
    void OnHitCanStop();
    // Called by the view once no landing plays any more.
    void OnAllSymbolComplete();
};

}  // namespace Korvane::Slot
