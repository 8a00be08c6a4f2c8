#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class LinkProxy;
class LinkRespinTimesView;

// Shows the respin counter at the feature's start, the respins left after each round, and hides
// it when no respin is left or the grid is full.
class LinkRespinTimesMediator : public KeptViewMediator<IMediator, LinkRespinTimesView> {
public:
    std::shared_ptr<LinkProxy> linkProxy;  // injected

    void ShowPanel();
    void SwitchSpinTime();
    void HidePanel();
    void OnShowCollectBoardComplete();
};

}  // namespace Korvane::Slot
