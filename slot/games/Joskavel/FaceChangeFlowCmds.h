#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Joskavel/FeatureProxy_Joskavel.h"

#include <memory>

namespace Korvane::Slot::Joskavel {

// AfterShowWin of a face-change round: the first time it starts the face change and, once it has
// shown, makes the changed result current and goes back to AfterScatter to show its wins; the
// second time it ends the round.
class AfterShowWinCmd_Joskavel : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;       // injected
    std::shared_ptr<SpinProxy> spinProxy;                 // injected

    void Execute(engine::Behaviour* host) override;
    void OnFeatureComplete();

private:
    bool waiting_ = false;
};

// After the changed result is parsed: the first win's cells show the face, the wilds their own.
class AfterShowWinCmd_SetWininfo_Joskavel : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected

    AfterShowWinCmd_SetWininfo_Joskavel() { isLazy = true; }
    void Execute(engine::Behaviour*) override {}
    void SetWininfo();
};

// AfterScatter of a face-change round's first pass: holds the change's win back from the running
// win, unless the round's parse already has.
class AfterScatterCmd_TotalWinChange_Joskavel : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                 // injected
    std::shared_ptr<FeatureProxy_Joskavel> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Joskavel
