#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "slot/framework/bases/IMediator.h"

#include <memory>

namespace Korvane::Slot {

class BalanceProxy;
class FreeBoardView_Link;
class LinkProxy;
class SpinProxy;

// Puts the feature's boards on the bus: the start board (or, without one, the tap a second later),
// the wait for the player's tap once the symbols have switched, and the completion board.
class FreeBoardViewMediator_Link : public IMediator {
public:
    engine::Ref<FreeBoardView_Link> view;
    bool isMaxTrigger = false;
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<LinkProxy> linkProxy;        // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    virtual void ShowStartBoard();
    virtual void ShowCompleteBoard();

    void ChangeReelBoardComplete();
    void OnClickScreen();
    void OnTransitionShowComplete();
    void OnSpinDown();

private:
    void OnStartBoardComplete();
    void OnCompleteBoardComplete();
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
