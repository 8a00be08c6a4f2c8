#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

class TransitionViewMediator_Extra;

// One of a game's transition animations: the base one (no key) or a feature's, chosen by the key
// a command leaves in the transition model. It plays its "Show" and "Hide" states directly.
class TransitionView_Extra : public engine::Behaviour, public IView {
public:
    std::string extraKey;  // empty for the base animation
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<TransitionViewMediator_Extra> mediator;  // injected
    std::shared_ptr<SoundService> soundService;              // injected
    std::string onShowSound;
    std::string onHideSound;
    bool autoPlayShowSound = false;
    bool autoPlayHideSound = false;

    TransitionView_Extra() = default;
    TransitionView_Extra(const TransitionView_Extra&) = default;

    engine::Animator* animator() const { return _animator; }
    void Show();
    void Hide();
    void OnShowComplete();
    void OnHideComplete();
    void PlaySound(const std::string& name);
    void PlayShowSound() { PlaySound(onShowSound); }
    void PlayHideSound() { PlaySound(onHideSound); }
    void RequestScreenShock(int32_t shockIndex);

protected:
    // Registers once, when created: the animations of a scene stay chosen by key while it lives.
    void Awake() override;
    // Leaves the mediator's choice, so a later transition never reaches an animation that has gone.
    void OnDestroy() override;
};

}  // namespace Korvane::Slot
