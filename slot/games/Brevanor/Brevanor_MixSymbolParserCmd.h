#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// Combined-symbol codes (above 999) of the parsed wins show as symbol 0.
class Brevanor_MixSymbolParserCmd : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void ParseWinSymbol();
};

}  // namespace Korvane::Slot::Brevanor
