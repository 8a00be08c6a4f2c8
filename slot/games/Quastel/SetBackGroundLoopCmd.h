#pragma once

#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Quastel {

// Opens the free game's background and waits `delayCallCompleteTime` seconds after its opening.
class SetBackGroundLoopCmd : public ICommand {
public:
    float delayCallCompleteTime = 0;

    void Execute(engine::Behaviour* host) override;
    void DoReset() override;
    void Sleep() override;
    void OnBackgroundComplete();

private:
    engine::Tween delay_;
};

}  // namespace Korvane::Slot::Quastel
