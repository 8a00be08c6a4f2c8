#pragma once

#include "core/IListener.h"
#include "core/ILogger.h"
#include "core/ISetup.h"

#include <memory>

namespace Korvane {

// A slot game's model: one shared instance per class, made by the container on first injection
// and kept until the game is unloaded.
class IProxy : public ZentIoC::ISetup {
public:
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected
    std::shared_ptr<IListener> listener;       // injected

    ~IProxy() override = default;
    // Names the logger after the model's class; overrides call it first.
    void Setup() override;
};

}  // namespace Korvane
