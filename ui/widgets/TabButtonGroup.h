/*
 * Holds the group's rules, its event and its member list. The tabs read Interactable and
 * AllowAllOff from here, so a change to the group's interactable flag has to redraw them, which
 * SetInteractable does.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"
#include "ui/core/TableCellHook.h"
#include "ui/widgets/TabButton.h"

#include <memory>
#include <vector>

// Ties tab buttons together: by default checking one switches the others off.
class TabButtonGroup : public engine::Behaviour {
public:
    using OnTabButtonCheckedEvent = engine::Event<TabButton*>;

    bool AllowMultiSelect = false;
    // Consulted only when a click switches a tab off; SetIsOn(false) can still leave none on.
    bool AllowAllOff = false;
    OnTabButtonCheckedEvent OnTabButtonChecked;
    // Lets a tab that is already on raise OnTabButtonChecked when it joins on being enabled.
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
    friend struct TabButtonGroupFields;
    bool _interactable = true;
    std::vector<engine::Ref<TabButton>> _buttons;
};
