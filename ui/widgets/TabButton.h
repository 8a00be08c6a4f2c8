#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "ui/core/TableCellHook.h"

#include <memory>
#include <vector>

class TabButtonGroup;

// A two-state tab: the normal button shows the off state and switches it on, the checked button
// shows the on state and switches it off.
class TabButton : public engine::UIBehaviour {
public:
    using OnValueChangedEvent = engine::Event<bool>;

    engine::Ref<engine::Button> NormalButton;
    engine::Ref<engine::Button> CheckedButton;
    std::vector<engine::Ref<engine::GameObject>> CheckedShowObjects;
    std::shared_ptr<engine::AudioClip> ClickSound;
    TableCellRef soundUrl;
    TableCellRef soundVersion;
    OnValueChangedEvent OnValueChanged;

    TabButton() = default;
    TabButton(const TabButton& other);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    virtual bool IsOn() const { return _isOn; }
    virtual void SetIsOn(bool value);
    virtual void SetIsOnWithoutDispatchEvent(bool value);
    TabButtonGroup* Group() const { return _group.Get(); }
    void SetGroup(TabButtonGroup* value);

    void SetOn();
    void SetOff();
    void PlayAudio();
    virtual void RefreshUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct TabButtonFields;
    void Switch(bool value, bool dispatchEvent);
    engine::Coroutine RefreshNextFrame();

    bool _interactable = true;
    bool _isOn = false;
    engine::Ref<TabButtonGroup> _group;
};

// Ties tab buttons together: by default checking one switches the others off.
class TabButtonGroup : public engine::Behaviour {
public:
    using OnTabButtonCheckedEvent = engine::Event<TabButton*>;

    bool AllowMultiSelect = false;
    bool AllowAllOff = false;
    OnTabButtonCheckedEvent OnTabButtonChecked;
    bool DispatchOnEnable = false;
    std::shared_ptr<engine::AudioClip> ClickSound;
    TableCellRef soundUrl;
    TableCellRef soundVersion;

    TabButtonGroup() = default;
    TabButtonGroup(const TabButtonGroup& other);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    TabButton* CheckedButton() const;
    std::vector<TabButton*> CheckedButtons() const;

    void AddTabButton(TabButton* button, bool onEnable);
    void RemoveTabButton(TabButton* button);
    void NotifyChecked(TabButton* btn, bool dispatchEvent);
    bool HasOtherCheckedExceptButton(const TabButton* button) const;
    void PlayAudio();

private:
    friend struct TabButtonFields;
    bool _interactable = true;
    std::vector<engine::Ref<TabButton>> _buttons;
};
