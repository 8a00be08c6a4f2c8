#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot::Brevanor {

// The base game's trigger says how many stages the free game grants.
class Brevanor_WinSpecialStageParser : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;

    // The stages a trigger's hit grants; none for another hit.
    static std::optional<int32_t> StagesOf(const std::string& hit);
};

}  // namespace Korvane::Slot::Brevanor
