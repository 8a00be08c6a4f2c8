/*
 * Declares the wild overlays, the reel waterfalls, the view that holds them together and the
 * mediator that links that view to the game's proxies. FreeWildView keeps overlays and symbol
 * positions as nested lists, looked up by reel and then row, and takes two position lists for a
 * reveal, normal and extra. Timed steps accept a callback or return a coroutine, so completion is
 * handed along instead of polled. View and mediator refer to each other: the view shares ownership
 * of the mediator, which holds a Ref back to the view.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {
// Names are enough here because the mediator holds these through shared_ptr, which accepts an
// incomplete type as a member. Code that calls into a proxy needs its full definition first.
class CameraProxy;
class GameStateProxy;
class ReelProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Water {

class FeatureProxy;
// Declared ahead because FreeWildView and its mediator each name the other, so one has to be
// mentioned before its definition.
class FreeWildViewMediator;

// One wild overlay above the reels.
class WinSymbolView_Norvessa_Water : public WinSymbolView {
public:
    bool isShow = false;
    bool hasHit = false;

    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // explicitly. The member-wise copy takes callBack_ along with both flags.
    WinSymbolView_Norvessa_Water() = default;
    WinSymbolView_Norvessa_Water(const WinSymbolView_Norvessa_Water&) = default;

    void ShowView(const SymbolViewInfo& symbolInfo);
    void PlayWWHit(const std::string& WWHitName, std::function<void()> callBack);
    void Hide() override;
    void SetAlpha(bool value);

private:
    std::function<void()> callBack_;  // the completion of the hit playing
};

// A waterfall over one reel.
class FreeWaterFallView : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> waterFallSprite;
    engine::Ref<engine::ParticleSystem> leftLine;
    engine::Ref<engine::ParticleSystem> rightLine;
    // By default both colours are white and differ only in alpha, 1 against 0, so blending between
    // them fades the sprite without tinting it; halfway gives alpha 0.5.
    engine::Color openWaterFall{1, 1, 1, 1};
    engine::Color closeWaterFall{1, 1, 1, 0};

    FreeWaterFallView() = default;
    FreeWaterFallView(const FreeWaterFallView&) = default;

    bool isPlaying() const { return isPlaying_; }
    void SetWaterFallAlpha(bool active, float duration, std::function<void()> callBack);
    void PlayAnimation(const std::string& name, float frame);
    void StopAnimation();
    void PlayWaterFallEnterEffect();
    void StopWaterFallEnterEffect();
    // The length of the last state of that name in the animator's controller, 0 without one.
    float ClipLength(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The callback is taken by value because the coroutine's frame outlives the call that starts
    // it; a reference to the caller's argument could dangle after the first suspension.
    engine::Coroutine TweenWaterFallAlpha(bool active, float duration, std::function<void()> callBack);

    bool isPlaying_ = false;
};

// The mystery reveal of a free round: a mask and waterfalls fade in, the wilds show one by one
// over the reels, first the normal group then the extra one, and the mask clears.
class FreeWildView : public engine::Behaviour, public IView {
public:
    using Positions = std::vector<engine::Vector2>;

    std::shared_ptr<SoundService> soundService;      // injected
    std::shared_ptr<FreeWildViewMediator> mediator;  // injected
    engine::Ref<engine::Animator> animator;
    engine::Ref<WinSymbolView_Norvessa_Water> symbolPrefab;
    engine::Ref<engine::GameObject> singleWildViewRoot;
    engine::Ref<engine::ParticleSystem> bubbleParticle;
    engine::Ref<engine::ParticleSystem> fortuneParticle;
    std::vector<engine::Ref<FreeWaterFallView>> freeWaterFallView;
    engine::Ref<engine::SpriteRenderer> mysteryMask;
    std::string layer;
    engine::AnimationCurve curve;
    engine::AnimationCurve extraCurve;
    // The curves' keys as the scene gives them, (time, value) each; they build the curves.
    std::vector<engine::Vector2> curveKeys;
    // Same pair layout as curveKeys: an entry (0.5, 0.2) is a key at time 0.5 with value 0.2.
    std::vector<engine::Vector2> extraCurveKeys;
    std::vector<std::vector<engine::Ref<WinSymbolView_Norvessa_Water>>> singleWildViews;
    std::vector<std::vector<SymbolViewInfo>> symbolPositions;
    int32_t numberToInstantiate = 1;
    int32_t fortuneCount = 0;
    std::string showingWildLayer;
    std::string showCompleteLayer;
    std::string showAllCompleteLayer;
    float beforeShowWildTime = 0;
    float afterShowWildTime = 0;
    float beforeShowExtraWild = 0;
    float afterShowExtraWild = 0;
    float mysteryMaskTime = 0;
    engine::Color mysteryMaskColor{1, 1, 1, 1};
    // With the defaults this shares its white with mysteryMaskColor and differs in alpha alone, so
    // moving between the two only fades the mask.
    engine::Color mysteryMaskOriginalColor{1, 1, 1, 0};

    FreeWildView() = default;
    FreeWildView(const FreeWildView&) = default;

    void InitView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo);
    void ResetView();
    void HideAllViews();
    void StopAllAnimation();
    void ShowSingleWildViews(const Positions& position, const Positions& extraWildPos, std::function<void()> callBack);
    void PlayBubbleEffect();
    void PlayFortuneEffect();
    void PlayWaterFallEnterEffect();
    void SwitchMaskState(bool active, std::function<void()> callBack);
    void SetWaterFallAnimation(bool active, std::function<void()> callBack = {});
    void SetWaterFallAlpha(bool active, float time, std::function<void()> callBack);
    void SetAllSingleWildViewLayer(const std::string& layerName);
    void SetReelAphla(int32_t reelIndex, bool alpha);
    void RequestShowWWHit(int32_t x, int32_t y, std::function<void()> callBack);
    // Both lists and the callback are by value, so the coroutine's frame owns them while
    // suspended. References like those of ShowSingleWildViews would tie the running coroutine to
    // lists its caller may already have dropped.
    engine::Coroutine PlayWildAnimation(Positions position, Positions extraWildPos, std::function<void()> callBack);
    // The random source of the waterfalls' phases; a seeded one makes them repeatable.
    void SetRandom(engine::Random* random) { random_ = random; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Const, yet it returns a mutable overlay: constness covers the view's own members, not the
    // objects its Refs point to.
    WinSymbolView_Norvessa_Water* Overlay(size_t reel, size_t row) const;
    // Returned by value, so a caller's result stays usable after symbolPositions is replaced.
    SymbolViewInfo PositionOf(size_t reel, size_t row) const;
    void PlayFX(const char* name);
    // The wait before a wild at `progress` on a curve; the progress then moves on.
    float Step(const engine::AnimationCurve& on, float& progress) const;

    // SetRandom stores the bare pointer without copying, so the caller's object must live as long
    // as this view may draw from it. Starts null.
    engine::Random* random_ = nullptr;
    std::vector<float> usedStarts_;
};

// Register and Deregister receive the general IView while view is typed as FreeWildView, so a
// registration has to be turned into the concrete type before the reveal methods can be reached.
class FreeWildViewMediator : public IMediator {
public:
    engine::Ref<FreeWildView> view;
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<CameraProxy> cameraProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnReelSymbolSetup();
    void ShowSingleWildViews();
    void OnReelCanStop();
    void OnSingleReelStop();
    void RequestShowWildHit();
    void RequestResetWildView();
    void HideAllWildViews();
    void OnWildShowComplete();
    void ShakeCamera();

private:
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot::Norvessa_Water
