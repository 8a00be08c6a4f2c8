#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/bases/ICommand.h"

#include <deque>
#include <functional>
#include <memory>

namespace Korvane::Slot {

class AutoPlayProxy;
class BalanceProxy;
class GameBridgeProxy;
class GameStateProxy;
class RecoveryProxy;
class SlotAgentProxy;
class SpinProxy;

// The Base scene's Idle state: waits for a spin press, or goes on by itself under auto play or
// while an item card is in use, takes the stake out of the lobby's credit and starts the round.
// While the lobby holds the game suspended a press is ignored; a continuation waits for the
// release. Only entering Idle continues a series: the spin button presses its first spin.
class BaseIdleFlowCmd : public ICommand {
public:
    static constexpr const char* ON_CARD_USE = "ToGame.ON_CARD_USE";

    std::shared_ptr<GameStateProxy> gameStateProxy;    // injected
    std::shared_ptr<BalanceProxy> balanceProxy;        // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;      // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;      // injected
    std::shared_ptr<GameBridgeProxy> gameBridgeProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;              // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;    // injected
    std::deque<std::function<void()>> actionQueue;     // run, in order, at the next release
    float delayTime = 0.5f;                            // seconds before a round goes on by itself
    engine::Tween timer;                               // the pending continuation, or none

    BaseIdleFlowCmd() = default;
    BaseIdleFlowCmd(const BaseIdleFlowCmd&) = delete;
    BaseIdleFlowCmd& operator=(const BaseIdleFlowCmd&) = delete;
    ~BaseIdleFlowCmd() override;

    void Execute(engine::Behaviour* host) override;
    void Sleep() override;
    void OnSpinDown();
    void OnUnlock();
    void OnCardUse();
    void OnAutoPlayStateChange();

private:
    void CheckContinue();
    void OnDelayEnd();
    void RunOrQueue(std::function<void()> action);
    void KillTimer();
};

}  // namespace Korvane::Slot
