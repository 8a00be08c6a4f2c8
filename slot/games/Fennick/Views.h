#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/win/WinProxy.h"
#include "slot/games/Fennick/FeatureModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Fennick {

class MultipllierMediator;
class ScatterMediator;

// The free game's multiplier panel: its number followed by " X", animated on every change.
class MultipllierView : public engine::Behaviour, public IView {
public:
    static constexpr const char* MULTIPLIER_START = "MultiplierStart";

    std::shared_ptr<MultipllierMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;     // injected
    std::vector<std::string> updateSoundList;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Text> numberLight;
    engine::Ref<SymbolView> animatorView;
    int32_t count = 1;

    MultipllierView() = default;
    MultipllierView(const MultipllierView&) = default;

    // Shows the multiplier and, when `animate`, plays the panel and its sound, then reports.
    void UpdateMultiplier(int32_t multiplier, bool animate = false);
    void OnUpdateComplete();
    // The sound of a change to `multiplier`; none for a change below 2 or an empty list.
    std::string UpdateSoundOf(int32_t multiplier) const;
    static std::string Text(int32_t multiplier) { return std::to_string(multiplier) + " X"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class MultipllierMediator : public IMediator {
public:
    engine::Ref<MultipllierView> view;
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;          // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;      // injected
    int32_t curMultiplier = 0;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnFreeGameInit();
    void CheckNeedUpdate();
    void UpdateComplete();
};

// The retrigger balls: one on every scatter, shown one after another, then all flying to the
// free-spin counter together.
class ScatterView : public engine::Behaviour, public IView {
public:
    static constexpr int32_t kPoolSize = 8;
    static constexpr const char* RETRIGGERED = "Free_Retriggered";
    static constexpr int32_t kBallSortingBase = 100;

    std::shared_ptr<ScatterMediator> mediator;   // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<engine::GameObject> symbolRoot;
    engine::Ref<SymbolView> prefab;
    engine::Ref<engine::GameObject> tweenTarget;
    float moveDuration = 1;
    float showInterval = 0.1f;
    float soundDelayTime = 0.8f;
    std::vector<std::string> soundList;
    std::vector<engine::Ref<SymbolView>> symbolList;
    std::vector<std::vector<SymbolViewInfo>> symbolsPos;
    int32_t curIndex = 0;
    int32_t targetIndex = 0;

    ScatterView() = default;
    ScatterView(const ScatterView&) = default;

    void InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbols);
    void ShowBallAndMove(const SpinProxy::Grid& screen);
    // The trigger's sound for `scatterCount` scatters, after `soundDelayTime`; none outside the list.
    void PlaySound(int32_t scatterCount);
    int32_t ActiveBalls() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBallShown();
    void OnBallArrived(SymbolView* ball);
};

class ScatterMediator : public IMediator {
public:
    engine::Ref<ScatterView> view;
    std::shared_ptr<SpinProxy> spinProxy;                // injected
    std::shared_ptr<ReelProxy> reelProxy;                // injected
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;                  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void InitViewSymbol();
    void PlaySound();
    void ShowBallAndMove();
    void RetriggerComplete();
};

// Where the retrigger balls fly when a scatter view names no target of its own.
// The free-game boards; the retrigger board reads the spins the retrigger adds while the balls
// hold them back from the round.
class FreeBoardViewMediator_Fennick : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy_Fennick> featureProxy;  // injected

protected:
    int32_t AddedRounds() const override;
};

class ScatterTweenTarget : public engine::Behaviour {
public:
    static ScatterTweenTarget* Instance();
    engine::Ref<engine::GameObject> tweenTarget;

    ScatterTweenTarget() = default;
    ScatterTweenTarget(const ScatterTweenTarget&) = default;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Korvane::Slot::Fennick
