/*
 * Implements on/off controls and the group that keeps them exclusive. A change of state goes
 * through Toggle::Set, which stores the value, lets the group turn the others off through their
 * own Set, then fades the graphic and raises the event. The group holds Refs to toggles, which
 * join when enabled and leave when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

// onValueChanged_ is left out, so a copy starts without listeners. The group is copied, but the
// copy joins it only through SetToggleGroup, as OnEnable does.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      isOn_(other.isOn_),
      group_(other.group_),
      graphic_(other.graphic_),
      toggleTransition_(other.toggleTransition_) {}

void Toggle::SetGroup(ToggleGroup* value) {
    SetToggleGroup(value, true);
    PlayEffect(true);
}

void Toggle::SetGraphic(Graphic* value) {
    graphic_ = value;
    PlayEffect(true);
}

// Unregisters from the old group before group_ is overwritten, as the old one could not be reached
// afterwards. An inactive toggle only remembers the group and registers in OnEnable.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    if (setMemberValue) group_ = newGroup;
    if (newGroup && IsActive()) newGroup->RegisterToggle(this);
    if (newGroup && isOn_ && IsActive()) newGroup->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
    // Ends the recursion between toggle and group: a toggle already in the wanted state notifies
    // nobody.
    if (isOn_ == value) return;
    // Stored before the group is asked, so toggles being turned off see this one on and stay off.
    isOn_ = value;
    if (ToggleGroup* g = group_.Get(); g && IsActive()) {
        // Turning off the last toggle that is on, with allowSwitchOff false, puts it back on; the
        // event below is then raised with true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joins the remembered group again without reassigning group_. OnDisable leaves the group but
    // keeps the reference for this.
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Drops entries whose toggle was destroyed before looking for a duplicate.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

// Returns a copy in registration order, so a callback may register or unregister toggles without
// invalidating a caller's loop.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t) out.push_back(t.Get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* other : toggles()) {
        if (other == toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

// Active here means on, not enabled.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Lifted for the loop, as the last toggle on would otherwise turn itself back on.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        // The earliest registered toggle that is on stays on: with B and C on in that order, C
        // goes off.
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

// isOn is written without notifying, so setting it through reflection raises no event. The group
// is written as a bare field, and registration waits for OnEnable.
void DescribeFields(TypeBuilder<Toggle>& type) {
    using T = Toggle;
    type.Base<Selectable>()
        .Property("isOn", &T::isOn, &T::SetIsOnWithoutNotify)
        .Property("toggleTransition", &T::toggleTransition, &T::SetToggleTransition)
        .Field("group", &T::group_)
        .Field("graphic", &T::graphic_);
}

}  // namespace engine

ENGINE_ENUM(engine::Toggle::ToggleTransition, "engine.Toggle.ToggleTransition", {{0, "None"}, {1, "Fade"}});
ENGINE_TYPE(engine::Toggle, "engine.Toggle") { engine::DescribeFields(type); }
ENGINE_TYPE(engine::ToggleGroup, "engine.ToggleGroup") {
    type.Base<engine::UIBehaviour>().Property("allowSwitchOff", &engine::ToggleGroup::allowSwitchOff,
                                              &engine::ToggleGroup::SetAllowSwitchOff);
}
