#pragma once

#include "slot/framework/state/StateSetting.h"

#include <string>
#include <vector>

namespace Korvane::Slot {

// Which commands run in which state of one scene: authored scene data.
class StateSettingCollection {
public:
    std::vector<StateSetting> settings;
    std::string searchFilter;  // for the authoring tool

    // The first setting of `state`, or none.
    StateSetting* Find(GameState state);
};

}  // namespace Korvane::Slot
