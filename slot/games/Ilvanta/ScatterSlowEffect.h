/*
 * Declares the view side of the slow-reel glow. Play and Stop are public for the mediator to call,
 * and both go through SetPlaying so that the animator and the effect object change together.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Ilvanta/ScatterSlowEffectMediator.h"

#include <memory>

namespace Korvane::Slot::Ilvanta {

// The glow over the fourth reel while it turns slowly towards a possible trigger.
class ScatterSlowEffect : public engine::Behaviour, public IView {
public:
    // Must match the name of a bool parameter in the animator's controller.
    static constexpr const char* PLAY_FLAG = "play";

    engine::Ref<engine::GameObject> reelEffect;
    std::shared_ptr<ScatterSlowEffectMediator> mediator;  // injected

    ScatterSlowEffect() = default;
    ScatterSlowEffect(const ScatterSlowEffect&) = default;

    void Play();
    void Stop();
    engine::Animator* animator() const { return _animator.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPlaying(bool playing);

    engine::Ref<engine::Animator> _animator;
};

}  // namespace Korvane::Slot::Ilvanta
