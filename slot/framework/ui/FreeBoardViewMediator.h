#pragma once

#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class FreeBoardView;

// Opens the free-game boards on the free-game commands' requests and reports when each is done;
// the commands wait for those reports.
class FreeBoardViewMediator : public KeptViewMediator<IMediator, FreeBoardView> {
public:
    std::shared_ptr<BalanceProxy> balanceProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected: under auto play the start is pressed for the player

    virtual void ShowStartBoard();
    virtual void ShowRetriggerBoard();
    virtual void ShowCompleteBoard();
    void SendClickScreenEvent();

protected:
    void AfterRegister() override;
    void OnClickScreenEvent();
    void OnTransitComplete();
    void OnSpinDown();
    // The start board has closed: the game goes on from the wait-for-click board.
    virtual void OnStartBoardComplete();
    // The wait-for-click board, or the click itself when the scene skips it.
    void ShowWaitClickOrClick();
    // The free spins the retrigger board reads: the round's added spins.
    virtual int32_t AddedRounds() const;
    void Broadcast(const char* name);
    Protocol::RoundInfo Round() const;

private:
    void OnRetriggerBoardComplete();
    void OnCompleteBoardComplete();

    friend struct FreeBoardViewMediatorType;
};

}  // namespace Korvane::Slot
