#pragma once

#include "core/ILogger.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot {

// Produces a game-server token for a slot game that runs without the lobby.
class ITokenHandler {
public:
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected

    virtual ~ITokenHandler() = default;
    virtual void GenerateToken(std::function<void(const std::string&)> callback) = 0;
};

}  // namespace Korvane::Slot
