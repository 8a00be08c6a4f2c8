#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SingleReelView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <vector>

namespace Korvane::Slot {

class SlowMotionFXMediator;

// An effect over every reel that rolls on in slow motion, and an end effect when it stops.
class SlowMotionFX : public engine::Behaviour, public IView {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> showfx;  // by reel
    std::vector<engine::Ref<engine::ParticleSystem>> endfx;   // by reel
    std::shared_ptr<SoundService> soundService;               // injected
    std::shared_ptr<SlowMotionFXMediator> mediator;           // injected
    std::vector<engine::Ref<SingleReelView>> singlereelview_;

    SlowMotionFX() = default;
    SlowMotionFX(const SlowMotionFX&) = default;

    // Starts the effect of every reel that is slowing now.
    void ShowSlowMotionFX();
    // Every reel whose effect plays swaps it for its end effect.
    void ShowEndFX();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
