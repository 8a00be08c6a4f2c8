#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Wexalon/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Slot::Wexalon {

class WildMultiplierViewMediator;
class LockWildViewMediator;

using SymbolPositions = std::vector<std::vector<SymbolViewInfo>>;

// The base game's wild multiplier: one symbol moved onto the first wild of the screen, playing the
// multiplier's clip.
class WildMultiplierView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<WildMultiplierViewMediator> mediator;  // injected
    SymbolPositions symbolPosition;                        // [reel][row]
    engine::Ref<SymbolView> symbol;

    void SetUpSymbolPosition(const SymbolPositions& table) { symbolPosition = table; }
    // Shows the clip at that cell and reports to the mediator when it ends.
    void ShowMultiplier(std::pair<int32_t, int32_t> cell, const std::string& clip);
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string shownClip_;  // the clip playing, for the console
};

class WildMultiplierViewMediator : public IMediator {
public:
    engine::Ref<WildMultiplierView> view;
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnSymbolSetup();
    void ShowWildMultiplier();
    void OnWildMultiplierComplete();
};

// The free game's locked wilds laid over the reel cells: held ones still, new ones playing their
// lock first.
class LockWildView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<LockWildViewMediator> mediator;  // injected
    engine::Ref<SymbolView> symbolViewPrefab;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::vector<std::vector<engine::Ref<SymbolView>>> symbols;  // [reel][row]
    SymbolPositions symbolPosition;
    std::shared_ptr<engine::Sprite> lockWildSymbolSprite;
    std::string newLockWildlayer = "Game4";
    std::string normalLockWildlayer = "Game2";

    // Builds the overlay once; a later call does nothing.
    void SetUpSymbolPosition(const SymbolPositions& table);
    void ShowLockWild(const FeatureProxy::Grid& grid);
    // Plays the lock on every marked cell; the first one's end reports to the mediator, at once
    // when it cannot play.
    void ShowNewLock(const FeatureProxy::Grid& grid);
    void HideAllSymbols();
    SymbolView* Cell(int32_t reel, int32_t row) const;
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class LockWildViewMediator : public IMediator {
public:
    engine::Ref<LockWildView> view;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnSymbolSetup();
    void OnFeatureDataComplete();
    void ShowNewLockWild();
    void OnShowNewLockComplete();
};

}  // namespace Korvane::Slot::Wexalon
