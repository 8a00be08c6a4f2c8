/*
 * Draws one button per entry of a fixed table and starts an asynchronous scene load for the one
 * pressed. The last load is the only state: until it is done, nothing is drawn or listed and a
 * press is ignored.
 */
#include "bingo/common/panels/LayoutSwitch.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/GUI.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::LayoutSwitch, "Korvane.Bingo.Common.LayoutSwitch") {
    type.Base<Behaviour>().Method("Press", &Korvane::Bingo::Common::LayoutSwitch::Press);
}

namespace Korvane::Bingo::Common {

std::vector<std::string> LayoutSwitch::Buttons() const {
    std::vector<std::string> shown;
    if (load_ && !load_->isDone()) return shown;
    for (const Choice& choice : kChoices) shown.emplace_back(choice.label);
    return shown;
}

void LayoutSwitch::OnGUI() {
    if (load_ && !load_->isDone()) return;
    // Rows of 40 at a step of 50 start at 10, 60, 110 and 160.
    float top = 10;
    for (const Choice& choice : kChoices) {
        if (GUI::Button(Rect{10, top, 120, 40}, choice.label)) Press(choice.label);
        top += 50;
    }
}

void LayoutSwitch::Press(const std::string& label) {
    if (load_ && !load_->isDone()) return;
    for (const Choice& choice : kChoices) {
        if (label != choice.label) continue;
        // Tested before load_ is assigned, so a failed press leaves the buttons usable.
        if (!SceneManager::CanLoad(choice.scene)) {
            Log::Error("LayoutSwitch", std::string("no scene ") + choice.scene + " for " + choice.label);
            return;
        }
        load_ = SceneManager::LoadSceneAsync(choice.scene);
        return;
    }
}

}  // namespace Korvane::Bingo::Common
