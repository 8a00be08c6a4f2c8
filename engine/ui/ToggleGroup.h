#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, exactly one once any is on.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    // A copy starts with no toggles: its toggles register as they are enabled.
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With allowSwitchOff false: turns the first toggle on when none is, and all but the first
    // on toggle off when several are.
    void EnsureValidState();
    std::vector<Toggle*> toggles() const;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
