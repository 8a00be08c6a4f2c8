#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Quibbert {

// A respin cell spins the scene's strip, with each reel's stop symbol in place.
class ChangeFreeGameStripCmd : public ICommand {
public:
    static constexpr int32_t RANDOM_SYMBOL_FROM = 1;
    static constexpr int32_t RANDOM_SYMBOL_TO = 10;  // excluded

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    std::string changeStripStr;
    std::vector<int32_t> changeStrip;

    void Execute(engine::Behaviour*) override {}
    void ChangeStrip();
    // Reads `changeStripStr` (decimal ids between commas) into `changeStrip`.
    void SetStrip();
};

}  // namespace Korvane::Slot::Quibbert
