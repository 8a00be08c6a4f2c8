/*
 * Declares the settings that describe how a control looks in each state, and the base class that
 * picks the state and applies them. The settings are plain values with defaults and comparison,
 * and the class hands out copies of them. Handlers and lifecycle methods feed private flags, from
 * which IsPressed and IsHighlighted are computed on demand. Derived controls can override the
 * virtual steps, and should call the base versions of the handlers they replace if they want the
 * flags kept up to date.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <string>

namespace engine {

class Image;
template <class T>
class TypeBuilder;

// One tint for each state, with the multiplier applied on top when the state is shown. The
// defaults darken a pressed control to 200 / 255, about 0.78, and a disabled one also drops to
// about half alpha.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    // In the time unit of CrossFadeColor; instant transitions ignore it.
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
    static ColorBlock defaultColorBlock() { return {}; }
};

// Normal has no entry, because that state shows the image without a replacement. Comparison is by
// shared pointer, so two separately created sprites with the same content count as different.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    bool operator==(const SpriteState&) const = default;
};

// Unlike the sprites, Normal needs a name here, since returning to it also records a trigger.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
    bool operator==(const AnimationTriggers&) const = default;
};

// Within Selectable the mode matters in OnPointerDown, where None stops a press from selecting the
// control.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    bool operator==(const Navigation&) const = default;
    static Navigation defaultNavigation() { return {}; }
};

// The base of controls a player can operate. It follows the pointer (inside, pressed) and the
// selection, and shows the resulting state through its transition on the target graphic. It does
// not react while not interactable, or while a canvas group above it forbids interaction.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    // The numbers are repeated in the reflection table in the source file, and the two must agree.
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    Transition transition() const { return transition_; }
    // Only stores the value, as do the setters for colours, sprites and triggers; the new setting
    // shows at the next transition, since an unchanged state is not applied again.
    void SetTransition(Transition value) { transition_ = value; }
    ColorBlock colors() const { return colors_; }
    void SetColors(ColorBlock value) { colors_ = value; }
    SpriteState spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState value) { spriteState_ = std::move(value); }
    AnimationTriggers animationTriggers() const { return animationTriggers_; }
    void SetAnimationTriggers(AnimationTriggers value) { animationTriggers_ = std::move(value); }
    Navigation navigation() const { return navigation_; }
    void SetNavigation(Navigation value) { navigation_ = value; }
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* value) { targetGraphic_ = value; }
    // The target graphic when it is an Image.
    Image* image() const;

    // interactable, and no canvas group above forbids it.
    virtual bool IsInteractable() const;
    // The state applied last, which can trail the flags until the next evaluation, for example
    // while the object is inactive.
    SelectionState currentSelectionState() const { return currentSelectionState_; }
    // The trigger the Animation transition fired last ("" before any).
    const std::string& lastAnimationTrigger() const { return lastAnimationTrigger_; }
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Picks up changes of canvas groups above.
    void LateUpdate() override { EvaluateAndTransitionToSelectionState(false); }

    // Applies a state without checking whether the object is active or the state has changed;
    // those checks belong to the evaluation below.
    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    void EvaluateAndTransitionToSelectionState(bool instant);
    // Needs the pointer inside as well as the button down, so dragging off the control ends the
    // pressed look, and coming back with the button held restores it.
    bool IsPressed() const { return IsActive() && isPointerInside_ && isPointerDown_; }
    // Selection alone is enough, so a control stays highlighted after the pointer leaves. The
    // button must be up, which keeps this apart from IsPressed.
    bool IsHighlighted() const { return IsActive() && (isPointerInside_ || hasSelection_) && !isPointerDown_; }

private:
    friend void DescribeFields(TypeBuilder<Selectable>& type);
    SelectionState ComputeState() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers animationTriggers_;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    SelectionState currentSelectionState_ = SelectionState::Normal;
    // False until currentSelectionState_ has really been applied since the last enable; its
    // default Normal would otherwise pass for a state already shown.
    bool stateShown_ = false;
    std::string lastAnimationTrigger_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
