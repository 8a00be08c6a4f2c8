#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/NorvessaWater/FreeWaterFallView.h"
#include "slot/games/NorvessaWater/WinSymbolView_Norvessa_Water.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Norvessa_Water {

class FreeWildViewMediator;

// The mystery reveal of a free round: a mask and waterfalls fade in, the wilds show one by one
// over the reels, first the normal group then the extra one, and the mask clears. The console
// lists the water wilds over the reels by how they came: the round's mystery groups, or a wild
// that landed by itself.
class FreeWildView : public engine::Behaviour, public IView, public IConsoleLines {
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
    engine::Coroutine PlayWildAnimation(Positions position, Positions extraWildPos, std::function<void()> callBack);
    // The random source of the waterfalls' phases; a seeded one makes them repeatable.
    void SetRandom(engine::Random* random) { random_ = random; }
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    WinSymbolView_Norvessa_Water* Overlay(size_t reel, size_t row) const;
    SymbolViewInfo PositionOf(size_t reel, size_t row) const;
    void PlayFX(const char* name);
    // The wait before a wild at `progress` on a curve; the progress then moves on.
    float Step(const engine::AnimationCurve& on, float& progress) const;

    engine::Random* random_ = nullptr;
    std::vector<float> usedStarts_;
};

}  // namespace Korvane::Slot::Norvessa_Water
