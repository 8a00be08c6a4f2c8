#pragma once

#include "engine/object/GameObject.h"
#include "engine/reflect/Delegate.h"

#include <string>

// Builds the developer tools' screens as UI objects a player taps: a panel in a column at the
// screen's left edge above everything else, buttons in it one below the other, and labels.
class DevPanelLayout {
public:
    static constexpr float kButtonHeight = 36;

    // A panel named `name` under `parent` (a root of its own when null), shown as `title`, with
    // its own canvas drawn above the lobby's so that its buttons take the taps. `column` places
    // it: 0 at the left edge, 1 beside the first.
    static engine::GameObject* Panel(const std::string& name, const std::string& title, engine::Transform* parent,
                                     int column);
    // The next button of the panel, named `name`, showing `caption`.
    static engine::GameObject* Button(engine::GameObject& panel, const std::string& name, const std::string& caption,
                                      engine::Delegate<void()> onClick);
    static engine::GameObject* Label(engine::GameObject& panel, const std::string& name, const std::string& text);
};
