#pragma once

#include "engine/object/Behaviour.h"

#include <string>

namespace Korvane::Slot {

// Marks a part of a game's screen the console reads out while it is shown, as "caption: texts",
// for a title's own labels (a multiplier, a prompt) that no framework view names.
class ConsoleLabel : public engine::Behaviour {
public:
    std::string caption;  // set in the scene

    ConsoleLabel() = default;
    ConsoleLabel(const ConsoleLabel&) = default;
};

}  // namespace Korvane::Slot
