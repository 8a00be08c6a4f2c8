/*
 * Keeps the list of tabs that joined and enforces the choice among them. Tabs add and remove
 * themselves, and a tab that comes on calls NotifyChecked, which raises the group's event and
 * switches the others off unless several may be on. The on state lives in the tabs, so each query
 * walks the list and asks them.
 */
#include "ui/widgets/TabButtonGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/ClickSound.h"

#include <algorithm>

using namespace engine;

struct TabButtonGroupFields {
    static void Describe(TypeBuilder<TabButtonGroup>& type) {
        type.Base<Behaviour>()
            .Field("_interactable", &TabButtonGroup::_interactable)
            .Field("AllowMultiSelect", &TabButtonGroup::AllowMultiSelect)
            .Field("AllowAllOff", &TabButtonGroup::AllowAllOff)
            .Field("DispatchOnEnable", &TabButtonGroup::DispatchOnEnable)
            .Field("ClickSound", &TabButtonGroup::ClickSound)
            .Field("soundUrl", &TabButtonGroup::soundUrl)
            .Field("soundVersion", &TabButtonGroup::soundVersion);
    }
};

ENGINE_TYPE(TabButtonGroup, "TabButtonGroup") { TabButtonGroupFields::Describe(type); }

// Neither the listeners nor the member list is copied; tabs enter a group's list through
// AddTabButton.
TabButtonGroup::TabButtonGroup(const TabButtonGroup& other)
    : Behaviour(other),
      AllowMultiSelect(other.AllowMultiSelect),
      AllowAllOff(other.AllowAllOff),
      DispatchOnEnable(other.DispatchOnEnable),
      ClickSound(other.ClickSound),
      soundUrl(other.soundUrl),
      soundVersion(other.soundVersion),
      _interactable(other._interactable) {}

void TabButtonGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // RefreshUI activates and deactivates objects, which can make tabs join or leave, so the loop
    // runs over a copy.
    const std::vector<Ref<TabButton>> members = _buttons;
    for (const Ref<TabButton>& button : members)
        if (TabButton* live = button.Get()) live->RefreshUI();
}

// With several tabs on, the one that joined first wins.
TabButton* TabButtonGroup::CheckedButton() const {
    for (const Ref<TabButton>& button : _buttons)
        if (button && button->IsOn()) return button.Get();
    return nullptr;
}

std::vector<TabButton*> TabButtonGroup::CheckedButtons() const {
    std::vector<TabButton*> on;
    for (const Ref<TabButton>& button : _buttons)
        if (button && button->IsOn()) on.push_back(button.Get());
    return on;
}

// A tab may arrive twice, from SetGroup and again from OnEnable; the second call changes nothing
// and raises no event.
void TabButtonGroup::AddTabButton(TabButton* button, bool onEnable) {
    if (!button ||
        std::any_of(_buttons.begin(), _buttons.end(), [button](const Ref<TabButton>& b) { return b.Get() == button; }))
        return;
    _buttons.emplace_back(button);
    if (onEnable && DispatchOnEnable && button->IsOn()) OnTabButtonChecked.Invoke(button);
}

void TabButtonGroup::RemoveTabButton(TabButton* button) {
    // References whose tab is gone are dropped in the same pass.
    std::erase_if(_buttons, [button](const Ref<TabButton>& b) { return !b || b.Get() == button; });
}

// The caller must have set its own flag already. The event comes before the others go off: if A
// was on and B is checked, a listener calling CheckedButtons still gets both.
void TabButtonGroup::NotifyChecked(TabButton* btn, bool dispatchEvent) {
    if (dispatchEvent) {
        PlayAudio();
        OnTabButtonChecked.Invoke(btn);
    }
    if (AllowMultiSelect) return;
    // Over a copy: a member's listener may leave the group.
    const std::vector<Ref<TabButton>> members = _buttons;
    // SetIsOn is used rather than SetOff, so the tabs going off play no click sound and skip the
    // AllowAllOff test.
    for (const Ref<TabButton>& member : members)
        if (TabButton* live = member.Get(); live && live != btn) live->SetIsOn(false);
}

bool TabButtonGroup::HasOtherCheckedExceptButton(const TabButton* button) const {
    return std::any_of(_buttons.begin(), _buttons.end(),
                       [button](const Ref<TabButton>& b) { return b && b.Get() != button && b->IsOn(); });
}

void TabButtonGroup::PlayAudio() { ClickSound::Play(ClickSound, soundUrl, soundVersion); }
