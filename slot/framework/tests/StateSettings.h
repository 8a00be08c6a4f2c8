#pragma once

#include "slot/framework/state/SimpleStateTransitionCmd.h"
#include "slot/framework/state/StateSetting.h"

#include <memory>
#include <vector>

namespace slottest {

// A state's commands as a scene lists them.
inline Korvane::Slot::StateSetting Setting(Korvane::Slot::GameState state,
                                           std::vector<std::shared_ptr<Korvane::ICommand>> commands) {
    Korvane::Slot::StateSetting setting;
    setting.state = state;
    setting.commands = std::move(commands);
    return setting;
}

// A command whose only job is to move on to `next`.
inline std::shared_ptr<Korvane::Slot::SimpleStateTransitionCmd> MoveTo(Korvane::Slot::GameState next) {
    auto cmd = std::make_shared<Korvane::Slot::SimpleStateTransitionCmd>();
    cmd->nextState = next;
    return cmd;
}

}  // namespace slottest
