/*
 * Keeps pointer and selection flags, derives one visible state from them and shows it as a tint, a
 * sprite or a recorded trigger name. The event handlers change a flag and then call
 * EvaluateAndTransitionToSelectionState, which hands a changed state to DoStateTransition.
 * LateUpdate runs the same evaluation, so a change that arrives without an event is noticed too.
 * Disabling clears the flags, and enabling reads the selection back from the event system and
 * shows the state at once. The type descriptions at the end expose the settings but not these
 * runtime flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/input/EventSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

// Copies settings only. The pointer flags, selection, shown state and last trigger keep their
// defaults, since they describe what is happening to the source object and not how it is set up.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      animationTriggers_(other.animationTriggers_),
      navigation_(other.navigation_),
      targetGraphic_(other.targetGraphic_) {}

// The cast also gives null when there is no target graphic, so callers need just one check.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A control that can no longer be operated must not stay selected. The selection is given up
    // only if this object holds it, so another object's selection is left alone.
    if (!interactable_ && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState(false);
}

// The control's own flag is tested first, so the canvas groups are not consulted when it is
// already off.
bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing without an event system, or while one is in the middle of changing the
    // selection, so a call made during such a change does not start another.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

// The order of the tests is the priority: Disabled hides any pointer state. If the button is held
// and the pointer has left, both later tests fail, so the result is Normal even while the object
// is selected.
Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    if (!IsActive()) return;
    const SelectionState state = ComputeState();
    // Without this test the call from LateUpdate would restart the colour fade every frame. An
    // instant request always passes, and so does the first evaluation after stateShown_ was reset.
    if (stateShown_ && state == currentSelectionState_ && !instant) return;
    currentSelectionState_ = state;
    stateShown_ = true;
    DoStateTransition(state, instant);
}

// The first switch picks the tint, sprite and trigger of the state, and the second applies the one
// that the transition kind uses. For Normal the sprite stays null, so SpriteSwap passes a null
// override then.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Color tint = colors_.normalColor;
    std::shared_ptr<Sprite> sprite;
    // Points into animationTriggers_ to avoid copying a string that most transition kinds do not
    // need.
    const std::string* trigger = &animationTriggers_.normalTrigger;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            sprite = spriteState_.highlightedSprite;
            trigger = &animationTriggers_.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            sprite = spriteState_.pressedSprite;
            trigger = &animationTriggers_.pressedTrigger;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            sprite = spriteState_.disabledSprite;
            trigger = &animationTriggers_.disabledTrigger;
            break;
    }
    switch (transition_) {
        case Transition::None: break;
        case Transition::ColorTint:
            // Every channel is scaled by the multiplier, alpha included if the colour product
            // covers it; an instant change uses a duration of 0 in place of fadeDuration.
            if (Graphic* graphic = targetGraphic())
                graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true,
                                        true);
            break;
        case Transition::SpriteSwap:
            if (Image* target = image()) target->SetOverrideSprite(sprite);
            break;
        // The name is only recorded here, for reading through lastAnimationTrigger().
        case Transition::Animation: lastAnimationTrigger_ = *trigger; break;
    }
}

void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    currentSelectionState_ = SelectionState::Normal;
    // Calls DoStateTransition directly, because the evaluation would stop on an inactive object
    // and could also choose Disabled. This way the target gets its normal look whatever the
    // control's settings are.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Awake() {
    // Falls back to a graphic on the same object, and keeps a target that was assigned earlier.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // OnDisable cleared hasSelection_, so it is restored here if the event system still has this
    // object selected.
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    isPointerDown_ = false;
    // Reset together with the instant request so that the state is applied even if it equals the
    // one remembered.
    stateShown_ = false;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    InstantClearState();
    // Set after the clear, so the next evaluation does not take the remembered Normal for a state
    // already on show.
    stateShown_ = false;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    // Navigation mode None keeps a press from selecting the control, but the press is still
    // tracked below. It is tracked while not interactable too, so a control that is enabled under
    // a held button shows Pressed.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None) Select();
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    // Cleared wherever the pointer is at that moment; if it is still inside, the state goes from
    // Pressed to Highlighted.
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState(false);
}

}  // namespace engine

// These tables repeat the enumerator values from the header, so a new or renumbered enumerator
// must be changed in both places.
ENGINE_ENUM(engine::Selectable::Transition, "engine.Selectable.Transition",
            {{0, "None"}, {1, "ColorTint"}, {2, "SpriteSwap"}, {3, "Animation"}});
ENGINE_ENUM(engine::Selectable::SelectionState, "engine.Selectable.SelectionState",
            {{0, "Normal"}, {1, "Highlighted"}, {2, "Pressed"}, {3, "Disabled"}});
ENGINE_ENUM(engine::Navigation::Mode, "engine.Navigation.Mode",
            {{0, "None"}, {1, "Horizontal"}, {2, "Vertical"}, {3, "Automatic"}, {4, "Explicit"}});

// The settings structs are described by member, unlike the control below, because they have no
// setters with side effects.
ENGINE_TYPE(engine::ColorBlock, "engine.ColorBlock") {
    using C = engine::ColorBlock;
    type.Field("normalColor", &C::normalColor)
        .Field("highlightedColor", &C::highlightedColor)
        .Field("pressedColor", &C::pressedColor)
        .Field("disabledColor", &C::disabledColor)
        .Field("colorMultiplier", &C::colorMultiplier)
        .Field("fadeDuration", &C::fadeDuration);
}
ENGINE_TYPE(engine::SpriteState, "engine.SpriteState") {
    using S = engine::SpriteState;
    type.Field("highlightedSprite", &S::highlightedSprite)
        .Field("pressedSprite", &S::pressedSprite)
        .Field("disabledSprite", &S::disabledSprite);
}
ENGINE_TYPE(engine::AnimationTriggers, "engine.AnimationTriggers") {
    using A = engine::AnimationTriggers;
    type.Field("normalTrigger", &A::normalTrigger)
        .Field("highlightedTrigger", &A::highlightedTrigger)
        .Field("pressedTrigger", &A::pressedTrigger)
        .Field("disabledTrigger", &A::disabledTrigger);
}
ENGINE_TYPE(engine::Navigation, "engine.Navigation") { type.Field("mode", &engine::Navigation::mode); }

namespace engine {
// Settings go through their accessors, so writing "interactable" also drops the selection and
// re-evaluates the state. targetGraphic is bound to the member itself, which holds a Ref, while
// its accessors deal in raw pointers.
void DescribeFields(TypeBuilder<Selectable>& type) {
    using S = Selectable;
    type.Base<UIBehaviour>()
        .Property("interactable", &S::interactable, &S::SetInteractable)
        .Property("transition", &S::transition, &S::SetTransition)
        .Property("colors", &S::colors, &S::SetColors)
        .Property("spriteState", &S::spriteState, &S::SetSpriteState)
        .Property("animationTriggers", &S::animationTriggers, &S::SetAnimationTriggers)
        .Property("navigation", &S::navigation, &S::SetNavigation)
        .Field("targetGraphic", &S::targetGraphic_);
}
}  // namespace engine

ENGINE_TYPE(engine::Selectable, "engine.Selectable") { engine::DescribeFields(type); }
