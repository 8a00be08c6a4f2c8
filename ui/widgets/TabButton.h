/*
 * Declares the tab's state, its visuals and the calls that change it. SetOn and SetOff are the
 * click handlers with sound, while SetIsOn and SetIsOnWithoutDispatchEvent change the state
 * silently as far as the tab's own click sound goes.
 */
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

// Only declared here, because TabButtonGroup.h includes this header.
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
    // Raised with the new state, and only while both the tab and its group, if it has one, are
    // interactable.
    OnValueChangedEvent OnValueChanged;

    TabButton() = default;
    TabButton(const TabButton& other);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    virtual bool IsOn() const { return _isOn; }
    virtual void SetIsOn(bool value);
    virtual void SetIsOnWithoutDispatchEvent(bool value);
    TabButtonGroup* Group() const;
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
    // Does nothing when the value is unchanged, which also ends repeated calls from listeners.
    void Switch(bool value, bool dispatchEvent);
    engine::Coroutine RefreshNextFrame();

    bool _interactable = true;
    bool _isOn = false;
    engine::Ref<TabButtonGroup> _group;
};
