#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Varnholt {

class BackGroundEffectViewMediator;

// The free scene's background, whose animator plays the effect of a high symbol's swap.
class BackGroundEffectView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<BackGroundEffectViewMediator> mediator;  // injected
    engine::Ref<engine::Animator> animator;

    BackGroundEffectView() = default;
    BackGroundEffectView(const BackGroundEffectView&) = default;

    void PlayAnimation(const std::string& animationName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Varnholt
