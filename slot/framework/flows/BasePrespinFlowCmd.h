#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class BalanceProxy;
class GameBridgeProxy;
class GameStateProxy;
class GuideProxy;
class InitProxy;
class NetworkProxy;
class RecoveryProxy;
class ReelProxy;
class SlotAgentProxy;
class SpinProxy;

// The Base scene's Prespin state: starts the reels and gets the round's result from the recorded
// spin, a queued extended round, the tutorial's next reply or the game server. A round the server
// refuses, or whose result cannot be had, gives the stake back and returns to Idle.
class BasePrespinFlowCmd : public ICommand {
public:
    std::shared_ptr<NetworkProxy> networkProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;              // injected
    std::shared_ptr<ReelProxy> reelProxy;              // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;    // injected
    std::shared_ptr<BalanceProxy> balanceProxy;        // injected
    std::shared_ptr<InitProxy> initProxy;              // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;      // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;    // injected
    std::shared_ptr<GameBridgeProxy> gameBridgeProxy;  // injected
    std::shared_ptr<GuideProxy> guideProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    void SendSpinRequest();
    void OnSpinResponse();
    void OnRequestFail();

private:
    engine::Coroutine ProcessPrespin();
    void TakeResult();
    // Returns to Idle, giving back the stake when the press took one.
    void Refuse(const std::string& reason, bool staked);

    bool waitingSpin_ = false;
    bool refused_ = false;
};

}  // namespace Korvane::Slot
