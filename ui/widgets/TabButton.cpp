#include "ui/widgets/TabButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/ClickSound.h"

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

ENGINE_TYPE(TabButton, "TabButton") { TabButtonFields::Describe(type); }
ENGINE_TYPE(TabButtonGroup, "TabButtonGroup") { TabButtonFields::Describe(type); }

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

void TabButton::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    RefreshUI();
}

void TabButton::Switch(bool value, bool dispatchEvent) {
    if (_isOn == value) return;
    _isOn = value;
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
    if (!group || group->AllowAllOff || group->HasOtherCheckedExceptButton(this)) SetIsOn(false);
}

void TabButton::PlayAudio() { ClickSound::Play(ClickSound, soundUrl, soundVersion); }

void TabButton::RefreshUI() {
    if (!gameObject()->activeInHierarchy()) return;
    TabButtonGroup* group = _group.Get();
    const bool effective = _interactable && (!group || group->Interactable());
    if (Button* normal = NormalButton.Get()) {
        normal->SetInteractable(effective);
        const bool anyChecked = group ? group->CheckedButton() != nullptr : _isOn;
        normal->gameObject()->SetActive(!effective || !anyChecked || !_isOn);
    }
    if (Button* checked = CheckedButton.Get()) checked->gameObject()->SetActive(effective && _isOn);
    for (Ref<GameObject>& object : CheckedShowObjects)
        if (GameObject* live = object.Get()) live->SetActive(_isOn);
}

void TabButton::OnEnable() {
    UIBehaviour::OnEnable();
    if (TabButtonGroup* group = _group.Get()) group->AddTabButton(this, true);
    if (Button* normal = NormalButton.Get()) normal->onClick().AddListener(Delegate<void()>::Bind(this, &TabButton::SetOn));
    if (Button* checked = CheckedButton.Get()) checked->onClick().AddListener(Delegate<void()>::Bind(this, &TabButton::SetOff));
    StartCoroutine(RefreshNextFrame());
}

void TabButton::OnDisable() {
    if (TabButtonGroup* group = _group.Get()) group->RemoveTabButton(this);
    if (Button* normal = NormalButton.Get()) normal->onClick().RemoveListener(Delegate<void()>::Bind(this, &TabButton::SetOn));
    if (Button* checked = CheckedButton.Get()) checked->onClick().RemoveListener(Delegate<void()>::Bind(this, &TabButton::SetOff));
    UIBehaviour::OnDisable();
}

Coroutine TabButton::RefreshNextFrame() {
    co_yield nullptr;
    RefreshUI();
}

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
    const std::vector<Ref<TabButton>> members = _buttons;
    for (const Ref<TabButton>& button : members)
        if (TabButton* live = button.Get()) live->RefreshUI();
}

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

void TabButtonGroup::AddTabButton(TabButton* button, bool onEnable) {
    if (!button || std::any_of(_buttons.begin(), _buttons.end(), [button](const Ref<TabButton>& b) { return b.Get() == button; })) return;
    _buttons.emplace_back(button);
    if (onEnable && DispatchOnEnable && button->IsOn()) OnTabButtonChecked.Invoke(button);
}

void TabButtonGroup::RemoveTabButton(TabButton* button) {
    std::erase_if(_buttons, [button](const Ref<TabButton>& b) { return !b || b.Get() == button; });
}

void TabButtonGroup::NotifyChecked(TabButton* btn, bool dispatchEvent) {
    if (dispatchEvent) {
        PlayAudio();
        OnTabButtonChecked.Invoke(btn);
    }
    if (AllowMultiSelect) return;
    // Over a copy: a member's listener may leave the group.
    const std::vector<Ref<TabButton>> members = _buttons;
    for (const Ref<TabButton>& member : members)
        if (TabButton* live = member.Get(); live && live != btn) live->SetIsOn(false);
}

bool TabButtonGroup::HasOtherCheckedExceptButton(const TabButton* button) const {
    return std::any_of(_buttons.begin(), _buttons.end(), [button](const Ref<TabButton>& b) { return b && b.Get() != button && b->IsOn(); });
}

void TabButtonGroup::PlayAudio() { ClickSound::Play(ClickSound, soundUrl, soundVersion); }
