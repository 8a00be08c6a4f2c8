#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    if (!IsActive() || !IsInteractable()) return;
    // The pressed look is shown for the submit and then the real state again.
    DoStateTransition(SelectionState::Pressed, false);
    EvaluateAndTransitionToSelectionState(true);
}

}  // namespace engine

ENGINE_TYPE(engine::Button, "engine.Button") { type.Base<engine::Selectable>(); }
