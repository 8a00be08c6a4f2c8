#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

namespace Korvane::Slot {

// Lets the landing layer play its end clips and waits until every landing has ended.
class AfterScatterHitCmd : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnHitComplete();
};

}  // namespace Korvane::Slot
