#pragma once

#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Waits for the darkened cell backgrounds to fade back.
class ClearSymbolBackgroundCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnClearSymbolBackgroundCompleted() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Ellowyn
