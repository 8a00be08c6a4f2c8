#pragma once

#include "slot/framework/bases/ICommand.h"

namespace slottest {

// One run of a command as the flow runs it: reset first, then executed with no host.
inline void RunOnce(Korvane::ICommand& command) {
    command.DoReset();
    command.Execute(nullptr);
}

}  // namespace slottest
