#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

// Parses one sample spin reply at start-up so that the JSON mapping of the spin reply types is
// ready before the first real spin; the result is dropped.
class WarmUpJsonConvertorCmd : public ICommand {
public:
    std::shared_ptr<engine::TextAsset> warmUpString;  // one whole reply: an envelope around a spin entity

    // Always completes; a sample that does not parse is logged.
    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
