#pragma once

#include "engine/anim/Animation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

class Kestavar_R1TR2TransitionMediator;

// The animation that plays instead of the curtain when round 1 hands over to round 2; it reports
// its clip's end, at once without a clip.
class Kestavar_R1TR2TransitionView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<Kestavar_R1TR2TransitionMediator> mediator;  // injected
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> reelBoard;

    Kestavar_R1TR2TransitionView() = default;
    Kestavar_R1TR2TransitionView(const Kestavar_R1TR2TransitionView&) = default;

    void AnimationInit();
    void Show();
    void OnComplete();
    bool playing() const { return playing_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool playing_ = false;
};

}  // namespace Korvane::Slot::Kestavar
