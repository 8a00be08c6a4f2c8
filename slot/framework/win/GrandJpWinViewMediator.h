#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/link/LinkProxy.h"

#include <memory>

namespace Korvane::Slot {

class GrandJpWinView;

// Shows the grand jackpot board on the link feature's request and tells it when the amount has
// been handed over and when the board is done.
class GrandJpWinViewMediator : public IMediator {
public:
    std::shared_ptr<LinkProxy> linkProxy;  // injected
    engine::Ref<GrandJpWinView> jpWinView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void ReqShowGrangdWin();
    // The grand pool restarts and the collect board lights its first point.
    void ShowFirstCollectEffect();
    void ShowComplete();

private:
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
