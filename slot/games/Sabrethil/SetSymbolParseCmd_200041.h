#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// A five-of-a-kind of the wild shows its wild cells as symbol 10, the wild's own winning picture.
class SetSymbolParseCmd_200041 : public ICommand {
public:
    static constexpr int32_t kWild = 0;
    static constexpr int32_t kFiveWild = 10;

    std::shared_ptr<WinProxy> winProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Sabrethil
