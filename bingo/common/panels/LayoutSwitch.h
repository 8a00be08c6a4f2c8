#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"

#include <memory>

#include <string>
#include <vector>

namespace Korvane::Bingo::Common {

// A developer panel of four buttons, each loading one layout of the main scene.
class LayoutSwitch : public engine::Behaviour {
public:
    struct Choice {
        const char* label;
        const char* scene;
    };
    static constexpr Choice kChoices[] = {
        {"Type A", "GameBase"}, {"Type B", "GameBase2Row"}, {"Type C", "GameBase2Row4"}, {"Type D", "GameBase2Row22"}};

    LayoutSwitch() = default;
    LayoutSwitch(const LayoutSwitch& other) = default;

    // The buttons the panel shows: all four while no scene is loading, none during a load.
    std::vector<std::string> Buttons() const;
    // The button of that label: loads its scene; a scene that cannot be loaded is logged.
    void Press(const std::string& label);

protected:
    // The buttons in the GUI pass, one under another at the top left.
    void OnGUI() override;

private:
    std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace Korvane::Bingo::Common
