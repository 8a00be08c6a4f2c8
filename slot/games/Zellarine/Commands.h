#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Zellarine/FeatureProxy.h"

#include <memory>
#include <vector>

namespace Korvane::Slot::Zellarine {

class LockWildViewMediator;

// Reads the free round's lock record into the model once the round's data are loaded. A record
// that is missing or does not fit the screen is logged and taken as no locks and no shot, so the
// round plays on.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::vector<std::vector<int32_t>> test;      // not used

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

// The first free round's show: the archer shoots and the wilds the free game starts with fall,
// then the huge bird flies when they cover the middle reels.
class HobrevinShowEffectAtFirstTimeEnterFreeGameCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void PlayHobrevinShowEffect();
    void ShowComplete();
    void OnFallingComplete();
    void OnHugeBirdComplete();

private:
    void Finish();
};

// After a free round's reels stop: the wins through locked cells show the wild, and a round whose
// archer shoots plays the archer, the new wilds' fall and, when they cover the middle reels for
// the first time, the huge bird.
class HobrevinSHowEffectCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    int32_t C2pos = 0;                           // not used

    void Execute(engine::Behaviour*) override;
    void ShowComplete();
    void CheckHugeBirdAnimation();
    void FinishHugeBird();
    void WinDataPase();

private:
    void Finish();
};

// The free game's end: the model forgets its locks and every overlay hides.
class HobrevinFreeCompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;              // injected
    std::shared_ptr<LockWildViewMediator> lockWildMediator;  // injected

    void Execute(engine::Behaviour*) override;
};

// Brings the base images back to the background and the reel frame.
class ZellarineFeatureStartCmd : public ICommand {
public:
    void Execute(engine::Behaviour*) override;
};

}  // namespace Korvane::Slot::Zellarine
