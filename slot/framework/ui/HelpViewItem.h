#pragma once

#include "engine/object/Behaviour.h"

#include <string>

namespace Korvane::Slot {

// One page of the help screen; its title is the language text of `titleID`.
class HelpViewItem : public engine::Behaviour {
public:
    std::string titleID;

    HelpViewItem() = default;
    HelpViewItem(const HelpViewItem&) = default;
};

}  // namespace Korvane::Slot
