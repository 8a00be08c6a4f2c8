#pragma once

#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot::Brevanor {

// A free round's scatter trigger, heard while its state runs, plays the added stages on the swords.
class Brevanor_UISwordFeatureCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnScatterTrigger();
    void OnShowSwordRoundFeatureComplete() {}
};

}  // namespace Korvane::Slot::Brevanor
