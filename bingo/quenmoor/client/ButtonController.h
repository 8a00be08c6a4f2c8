#pragma once

#include "bingo/quenmoor/client/ButtonMessage.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace Korvane::Bingo::Quenmoor {

// The lower panel "UI_BoardUnder": passes button presses up towards the scene controller and
// offers the states its panel operations (dim, move, switch the extra-ball and auto-play sets).
class ButtonController : public engine::Behaviour {
public:
    static constexpr float kBringOffset = 84.0f;

    // Where plain presses go; the panel's parent when unset.
    engine::Ref<engine::Transform> parent;
    std::vector<std::string> SwitchButtonNames;

    void ButtonClicked(ButtonMessage message);
    void ButtonLongPressed(ButtonMessage message);
    void DimButton(const std::vector<std::string>& names) { DimButton(true, names); }
    void UnDimButton(const std::vector<std::string>& names) { DimButton(false, names); }
    void DimButton(bool dim, const std::vector<std::string>& names);
    void ToggleButton(const std::vector<std::string>& names);
    void BringButtonUp(const std::vector<std::string>& names) { BringButton(true, names); }
    void BringButtonDown(const std::vector<std::string>& names) { BringButton(false, names); }
    void BringButton(bool up, const std::vector<std::string>& names);
    void SwitchButtons(bool enable);
    void ControllerExtraBallAndCancelButton(bool r_bIsExtraBallState);
    void SwitchAutoPlay(bool enable);
    void SendSpinToParent();

    // Dimmed buttons take no touch: the stand-in for their disabled colliders.
    bool IsDimmed(const std::string& path) const { return dimmed_.contains(path); }

protected:
    void Start() override;

private:
    engine::GameObject* Child(const std::string& path) const;
    void SendToParent(std::string_view message, const engine::Any& value = {});
    void SetActive(const std::string& path, bool active) const;

    std::set<std::string> dimmed_;
};

}  // namespace Korvane::Bingo::Quenmoor
