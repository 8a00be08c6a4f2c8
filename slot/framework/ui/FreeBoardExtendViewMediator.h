#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>

namespace Korvane::Slot {

class FreeBoardExtendView;

// Answers the free-game commands' board requests with chains of boards and reports them done
// with the same messages as the single boards, so the commands drive either kind unchanged.
class FreeBoardExtendViewMediator : public KeptViewMediator<IMediator, FreeBoardExtendView> {
public:
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void ShowStartBoard();
    void ShowRetriggerBoard();
    void ShowCompleteBoard();
    void OnTransitComplete();
    void OnSpinDown();
    void OnStartBoardComplete();
    void OnRetriggerBoardComplete();
    void OnCompleteBoardComplete();
    void SendClickScreenEvent();
    void SendOnWaitClickBoardShow();
    void SetStartGroupVisible(bool visible);
    void SetRetriggerGroupVisible(bool visible);
    void SetCompleteGroupVisible(bool visible);

protected:
    void AfterRegister() override;

private:
    Protocol::RoundInfo Round() const;
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot
