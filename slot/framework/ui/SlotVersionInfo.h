#pragma once

#include "engine/object/Behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace Korvane::Slot {

class SlotAgentProxy;

// Loads the game's version text from the version loader beside it and keeps it as the game's
// version, which the help screen and the demo view show and the lobby reads.
class SlotVersionInfo : public engine::Behaviour {
public:
    std::map<std::string, std::string> versionTable;  // not read
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;   // injected

protected:
    void Start() override;
};

}  // namespace Korvane::Slot
