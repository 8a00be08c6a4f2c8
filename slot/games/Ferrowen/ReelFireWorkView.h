#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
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
// materials, and the reel layer's swell in the all-locked celebration. Drawn as per-reel state with
// the clips' lengths from the scene.
class ReelFireWorkView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<ReelFireWorkViewMediator> mediator;                        // injected
    std::vector<engine::Ref<SingleReelFireWorkView>> singleReelFireWorkViews;  // reel 0 first
    int32_t materialCount = 4;
    float fireWorkDelay = 0.2f;
    int32_t randomMaterialIndex = 0;
    float onAllReelLockScaleValue = 1.2f;
    float onAllReelLockScaleDuration = 0.2f;
    float onAllReelLockScaleBackDuration = 0.2f;

    ReelFireWorkView() = default;
    ReelFireWorkView(const ReelFireWorkView& other);
    ~ReelFireWorkView() override;

    void ShuffleMaterial();
    void PlayReelFireWork(const std::vector<bool>& needShowReels);
    void PlayReelFireWork(int32_t reelIndex);
    void PlaySymbolEffect(int32_t index);
    void Hide();
    void PlayAllReelLockFireWork(std::function<void()> onComplete);

    // The material reel `index` bursts with.
    int32_t MaterialOf(int32_t index) const;
    // The material of each reel's burst on show, -1 for none since the last hide.
    std::vector<int32_t> Bursts() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KillAll();
    SingleReelFireWorkView* At(int32_t reel) const;

    std::vector<engine::Tween> starts_;
    engine::Tween celebration_;
};

}  // namespace Korvane::Slot::Ferrowen
