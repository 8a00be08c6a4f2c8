#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Larrowen/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Larrowen {

// What the console shows of the free round's strips: the cut and how much longer the reels roll.
class FreeStripLines : public engine::Behaviour, public IConsoleLines {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    float normalSpeed = 20.0f;                   // the delayed stop's reel speed
    int32_t minRollingCount = 4;

    FreeStripLines() = default;
    FreeStripLines(const FreeStripLines&) = default;

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot::Larrowen
