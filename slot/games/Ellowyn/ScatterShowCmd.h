#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Ellowyn {

// Free ShowScatter: the round's scatters fly to the next-stage counter, which then takes the
// rounds collected.
class ScatterShowCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnScatterShowCompleted();
    void OnPlusToNextStageRoundCompleted() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Ellowyn
