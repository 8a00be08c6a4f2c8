#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class SpinProxy;

// In the Link scene's Prespin: has the lock grid show the locked symbols with their values, and
// is done once the round has been announced.
class LinkExtendDataParserCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot
