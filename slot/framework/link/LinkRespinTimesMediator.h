#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

#include <memory>

namespace Korvane::Slot {

class LinkProxy;
class LinkRespinTimesView;

// Shows the respin counter at the feature's start, the respins left after each round, and hides
// it when no respin is left or the grid is full.
class LinkRespinTimesMediator : public IMediator {
public:
    std::shared_ptr<LinkProxy> linkProxy;  // injected
    engine::Ref<LinkRespinTimesView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowPanel();
    void SwitchSpinTime();
    void HidePanel();
    void OnShowCollectBoardComplete();
};

}  // namespace Korvane::Slot
