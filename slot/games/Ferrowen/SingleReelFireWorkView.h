#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace Korvane::Slot::Ferrowen {

class FireWorkAnimationEventView;
class FireWorkParticleView;

// One reel's firework: the flight whose reach-target event inserts the second M1, then the burst
// and the "ShowAddSymbol" effect. The clips' lengths come from the scene.
class SingleReelFireWorkView : public engine::Behaviour {
public:
    std::function<void()> callBack;
    engine::Ref<FireWorkParticleView> particalView;
    engine::Ref<FireWorkAnimationEventView> fireEventView;
    float reachTargetTime = 0.4f;       // "ReelFireWork" until its reach-target event
    float fireWorkDuration = 0.6f;      // "ReelFireWork"
    float symbolEffectDuration = 0.5f;  // "ShowAddSymbol"

    SingleReelFireWorkView() = default;
    SingleReelFireWorkView(const SingleReelFireWorkView& other);
    ~SingleReelFireWorkView() override;

    // The delay is the caller's; the flight starts at once.
    void PlayReelFireWork(float delay, std::function<void()> callBack);
    void PlaySymbolEffect(int32_t mat, std::function<void()> callBack);
    void Hide();
    void OnReachTarget();

    bool IsFireWorkShown() const { return fireWorkShown_; }
    bool IsSymbolShown() const { return symbolShown_; }

protected:
    void Awake() override { fireWorkShown_ = false; }
    void OnDisable() override;

private:
    void KillAll();

    bool fireWorkShown_ = false;
    bool symbolShown_ = false;
    engine::Tween reach_;
    engine::Tween flight_;
    engine::Tween effect_;
};

}  // namespace Korvane::Slot::Ferrowen
