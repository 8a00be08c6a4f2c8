#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class LinkCollectPointView;
class LinkProxy;

// Starts the collect of every locked cell on request and reports each arrival and the end.
class LinkCollectPointViewMediator : public KeptViewMediator<IMediator, LinkCollectPointView> {
public:
    std::shared_ptr<LinkProxy> linkProxy;  // injected

    virtual void OnRequestLinkCollect();
    // A cell's value arrived on the board; a game's board may flare differently.
    virtual void ShowLinkCollectEffect();
    // The arrived cell's code is the one being paid; a jackpot's pool restarts.
    void CheckUpdateJPPool(int32_t code);
    virtual void OnCollectPointComplete();
};

}  // namespace Korvane::Slot
