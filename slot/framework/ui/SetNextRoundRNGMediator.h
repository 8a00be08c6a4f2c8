#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class SetNextRoundRNGView;

// Seeds the developer panel from the game's models and keeps its running credit per round.
class SetNextRoundRNGMediator : public IMediator {
public:
    // What the panel reads of the models that the scene binds beside it: the init model's game id,
    // the player's member id, the current spin's random numbers and win, and the auto-play switch.
    struct RoundSource {
        std::function<std::string()> gameID;
        std::function<std::string()> memberID;
        std::function<std::vector<int32_t>()> rngInfo;
        std::function<int64_t()> playerTotalWin;
        std::function<void()> stopAutoPlay;
    };

    std::shared_ptr<NetworkProxy> networkProxy;      // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    RoundSource source;
    engine::Ref<SetNextRoundRNGView> view;
    bool isSetup = false;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetStartParameter();
    void CheckAutoPlay();
    void takeWin();
    void ChangeSkipButtonState();
    void AutoRepeat();
    void SkipFeature();

    bool CheckViewInject() const { return static_cast<bool>(view); }
    bool CheckSymbolSetupCompleted() const { return isSetup; }
    bool IsInBaseGame() const;
    void SubSpinBet();
    void CheckWhetherSwitchAutoPlayButton();
    void ShowCurrentRoundRNG();
};

}  // namespace Korvane::Slot
