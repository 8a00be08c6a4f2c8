/*
 * Keeps a tab's on state and shows it through two buttons, whose clicks call SetOn and SetOff.
 * State changes go through Switch, which stores the flag, reports a tab that came on to its group,
 * raises OnValueChanged and then redraws. OnEnable joins the group and attaches the click
 * listeners, and OnDisable undoes both.
 */
#include "ui/widgets/TabButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/TabButtonGroup.h"

#include <algorithm>

using namespace engine;

struct TabButtonFields {
    static void Describe(TypeBuilder<TabButton>& type) {
        type.Base<UIBehaviour>()
            .Field("_interactable", &TabButton::_interactable)
            .Field("_isOn", &TabButton::_isOn)
            .Field("_group", &TabButton::_group)
            .Field("NormalButton", &TabButton::NormalButton)
            .Field("CheckedButton", &TabButton::CheckedButton)
            .Field("CheckedShowObjects", &TabButton::CheckedShowObjects)
            .Field("ClickSound", &TabButton::ClickSound)
            .Field("soundUrl", &TabButton::soundUrl)
            .Field("soundVersion", &TabButton::soundVersion);
    }
};

ENGINE_TYPE(TabButton, "TabButton") { TabButtonFields::Describe(type); }

// OnValueChanged is left out, so the original's listeners are not carried over, while the copy
// refers to the same group.
TabButton::TabButton(const TabButton& other)
    : UIBehaviour(other),
      NormalButton(other.NormalButton),
      CheckedButton(other.CheckedButton),
      CheckedShowObjects(other.CheckedShowObjects),
      ClickSound(other.ClickSound),
      soundUrl(other.soundUrl),
      soundVersion(other.soundVersion),
      _interactable(other._interactable),
      _isOn(other._isOn),
      _group(other._group) {}

TabButtonGroup* TabButton::Group() const { return _group.Get(); }

void TabButton::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    RefreshUI();
}

// With A on and B clicked in a single-choice group, B's flag is set first, then the group raises
// its event, A goes off with its own event, and only then does B raise true and redraw.
void TabButton::Switch(bool value, bool dispatchEvent) {
    if (_isOn == value) return;
    _isOn = value;
    // Listeners run below may destroy this button; self then tests false and no member is touched
    // afterwards.
    Ref<TabButton> self(this);
    if (value)
        if (TabButtonGroup* group = _group.Get()) group->NotifyChecked(this, dispatchEvent);
    if (!self) return;
    if (dispatchEvent && (!_group || _group->Interactable()) && _interactable) OnValueChanged.Invoke(value);
    if (self) RefreshUI();
}

void TabButton::SetIsOn(bool value) { Switch(value, true); }
void TabButton::SetIsOnWithoutDispatchEvent(bool value) { Switch(value, false); }

void TabButton::SetGroup(TabButtonGroup* value) {
    if (_group.Get() == value) return;
    if (TabButtonGroup* old = _group.Get()) old->RemoveTabButton(this);
    if (value) value->AddTabButton(this, false);
    _group = value;
}

void TabButton::SetOn() {
    PlayAudio();
    SetIsOn(true);
}

void TabButton::SetOff() {
    PlayAudio();
    TabButtonGroup* group = _group.Get();
    // Without AllowAllOff the last checked tab stays on: with A and B both on, A may go off, but B
    // then may not.
    if (!group || group->AllowAllOff || group->HasOtherCheckedExceptButton(this)) SetIsOn(false);
}

// Name lookup before :: skips data members, so the first ClickSound is not the field passed as
// argument.
void TabButton::PlayAudio() { ClickSound::Play(ClickSound, soundUrl, soundVersion); }

void TabButton::RefreshUI() {
    // State changed while inactive is drawn later, by the refresh that OnEnable starts.
    if (!gameObject()->activeInHierarchy()) return;
    TabButtonGroup* group = _group.Get();
    const bool effective = _interactable && (!group || group->Interactable());
    if (Button* normal = NormalButton.Get()) {
        normal->SetInteractable(effective);
        const bool anyChecked = group ? group->CheckedButton() != nullptr : _isOn;
        // A tab that is not effective shows its normal button even while on, and the checked one
        // stays hidden.
        normal->gameObject()->SetActive(!effective || !anyChecked || !_isOn);
    }
    if (Button* checked = CheckedButton.Get()) checked->gameObject()->SetActive(effective && _isOn);
    for (Ref<GameObject>& object : CheckedShowObjects)
        if (GameObject* live = object.Get()) live->SetActive(_isOn);
}

void TabButton::OnEnable() {
    UIBehaviour::OnEnable();
    if (TabButtonGroup* group = _group.Get()) group->AddTabButton(this, true);
    if (Button* normal = NormalButton.Get())
        normal->onClick().AddListener(Delegate<void()>::Bind(this, &TabButton::SetOn));
    if (Button* checked = CheckedButton.Get())
        checked->onClick().AddListener(Delegate<void()>::Bind(this, &TabButton::SetOff));
    StartCoroutine(RefreshNextFrame());
}

void TabButton::OnDisable() {
    if (TabButtonGroup* group = _group.Get()) group->RemoveTabButton(this);
    if (Button* normal = NormalButton.Get())
        normal->onClick().RemoveListener(Delegate<void()>::Bind(this, &TabButton::SetOn));
    if (Button* checked = CheckedButton.Get())
        checked->onClick().RemoveListener(Delegate<void()>::Bind(this, &TabButton::SetOff));
    UIBehaviour::OnDisable();
}

// The one-frame wait lets tabs enabled together join the group before RefreshUI asks it for a
// checked button.
Coroutine TabButton::RefreshNextFrame() {
    co_yield nullptr;
    RefreshUI();
}
