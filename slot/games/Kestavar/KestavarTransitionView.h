/*
 * Declares the curtain view, its Animator and the two drawing positions it can take.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Kestavar {

// A forward declaration is enough here, as the header only holds a pointer to the mediator.
class KestavarTransitionViewMediator;

// The curtain of every ordinary scene change; its canvas draws on round 1's layer during round 1.
class KestavarTransitionView : public engine::Behaviour, public IView {
public:
    // Layer and order belong together: this pair is applied on each enable.
    std::string defaultLayer = "Default";
    int32_t defaultSortingOrder = 0;
    // The pair for round 1. It starts out equal to the default pair, so the curtain draws
    // differently in round 1 only if other values are set.
    std::string OnFreeGameR1Layer = "Default";
    int32_t OnFreeGameR1SortingOrder = 0;
    // Filled in Awake from the same object, so it is empty before that.
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<KestavarTransitionViewMediator> mediator;  // injected

    KestavarTransitionView() = default;
    KestavarTransitionView(const KestavarTransitionView&) = default;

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

}  // namespace Korvane::Slot::Kestavar
