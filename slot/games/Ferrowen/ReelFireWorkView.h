#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ferrowen {

class ReelFireWorkViewMediator;
class SingleReelFireWorkView;

// The fireworks that fly to the open reels and insert the second M1 with a burst of one of several
// materials, and the reel layer's burst and swell in the all-locked celebration.
class ReelFireWorkView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<ReelFireWorkViewMediator> mediator;                        // injected
    std::vector<engine::Ref<SingleReelFireWorkView>> singleReelFireWorkViews;  // reel 0 first
    std::vector<std::shared_ptr<engine::Material>> materials;                  // of the bursts
    float fireWorkDelay = 0.2f;
    engine::Ref<engine::ParticleSystem> allReelLockFireWork;
    int32_t randomMaterialIndex = 0;
    float onAllReelLockScaleValue = 1.2f;
    float onAllReelLockScaleDuration = 0.2f;
    float onAllReelLockScaleBackDuration = 0.2f;
    engine::AnimationCurve onAllReelLockScaleCurve, onAllReelLockScaleBackCurve;
    // The scene's keys of the two curves.
    std::vector<engine::Vector2> onAllReelLockScaleCurveKeys, onAllReelLockScaleBackCurveKeys;

    ReelFireWorkView() = default;
    ReelFireWorkView(const ReelFireWorkView& other);
    ~ReelFireWorkView() override;

    void ShuffleMaterial();
    void PlayReelFireWork(const std::vector<bool>& needShowReels);
    void PlayReelFireWork(int32_t reelIndex);
    void PlaySymbolEffect(int32_t index);
    void Hide();
    void PlayAllReelLockFireWork(std::function<void()> onComplete);

    // Which of the materials reel `index` bursts with.
    int32_t MaterialOf(int32_t index) const;
    // Which of the materials each reel's burst on show has, -1 for none since the last hide.
    std::vector<int32_t> Bursts() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillAll();
    SingleReelFireWorkView* At(int32_t reel) const;

    std::vector<engine::Tween> starts_;
    engine::Sequence celebration_;
};

}  // namespace Korvane::Slot::Ferrowen
