#pragma once

#include "engine/render/Sprite.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class BalanceProxy;
class FreeBoardView_Link;
class LinkProxy;
class SpinProxy;

// Puts the feature's boards on the bus: the start board (or, without one, the tap a second later),
// the wait for the player's tap once the symbols have switched, and the completion board.
class FreeBoardViewMediator_Link : public KeptViewMediator<IMediator, FreeBoardView_Link> {
public:
    bool isMaxTrigger = false;
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<LinkProxy> linkProxy;        // injected

    virtual void ShowStartBoard();
    virtual void ShowCompleteBoard();

    void ChangeReelBoardComplete();
    void OnClickScreen();
    void OnTransitionShowComplete();
    void OnSpinDown();
    // The player's tap on the wait-click board, or what stands for it.
    void BroadcastClickScreenEvent();

protected:
    void AfterRegister() override;

private:
    void OnStartBoardComplete();
    void OnCompleteBoardComplete();
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
