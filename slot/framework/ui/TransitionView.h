#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

#include <memory>

namespace Korvane::Slot {

class TransitionViewMediator;

// A full-screen animation that closes over the screen ("show") and opens again ("hide"); its
// animation events report when it covers the screen and when it has opened.
class TransitionView : public engine::Behaviour, public IView {
public:
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<TransitionViewMediator> mediator;  // injected

    TransitionView() = default;
    TransitionView(const TransitionView&) = default;

    engine::Animator* animator() const { return _animator; }
    void Show();
    void Hide();
    void OnShowComplete();
    void OnHideComplete();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
