#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Kestavar {

// Round 1's ShowAllWin: the hit figures die and their cells show the wild.
class Kestavar_ShowAllWinKillKestavar : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnDeathComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Kestavar
