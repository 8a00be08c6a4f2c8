#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/GambleResultProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/GambleViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// Reveals the duel, settles it and decides what follows: another duel after a win or a tie
// while the series' limits allow one, otherwise back to the base game.
//
// The gambled win was credited when its round ended, as the server credits it with the round; a
// duel moves the credit by what it made of that win (doubled, kept or lost), as the server does,
// so the credit the lobby shows and the server's agree at every step.
class GambleAfterShowWinFlowCmd : public ICommand {
public:
    static constexpr float kNextDuelDelay = 1;
    static constexpr float kLeaveDelay = 2;

    std::shared_ptr<GameStateProxy> gameStateProxy;          // injected
    std::shared_ptr<GambleViewMediator> gambleViewMediator;  // injected
    std::shared_ptr<GambleResultProxy> gambleResultProxy;    // injected
    std::shared_ptr<BalanceProxy> balanceProxy;              // injected
    std::shared_ptr<InitProxy> initProxy;                    // injected
    engine::Ref<engine::Behaviour> monoBehaviour;            // the host of the waits

    void Execute(engine::Behaviour* host) override;
    void OnGambleComplete();
    void OnAllCardFlipComplete();

private:
    void Settle(const Protocol::GambleResultEntity& duel);
    bool MayContinue(const Protocol::GambleResultEntity& duel) const;
    engine::Coroutine FlipBackLater();
    engine::Coroutine LeaveLater();
    void Leave();

    bool settled_ = false;  // a repeated end of the reveal settles nothing more
    bool flippingBack_ = false;
};

}  // namespace Korvane::Slot
