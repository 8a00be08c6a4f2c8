#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off control. Its graphic (the check mark) is shown while on. In a group, turning one on
// turns the others off, and the last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = Event<bool>;

    Toggle() = default;
    Toggle(const Toggle& other);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* value);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* value);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition value) { toggleTransition_ = value; }
    ToggleEvent& onValueChanged() { return onValueChanged_; }
    const ToggleEvent& onValueChanged() const { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Flips isOn when active and interactable.
    void InternalToggle();

private:
    friend void DescribeFields(TypeBuilder<Toggle>& type);
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);
    void PlayEffect(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    ToggleEvent onValueChanged_;
};

}  // namespace engine
