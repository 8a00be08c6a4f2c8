#pragma once

#include "slot/framework/bases/IProxy.h"

#include <optional>
#include <string>

namespace Korvane::Slot {

// Which feature animation the next transition plays; none means the base animation.
class TransitionProxy : public IProxy {
public:
    std::optional<std::string> _nextTransitionKey;

    const std::optional<std::string>& nextTransitionKey() const { return _nextTransitionKey; }
    void SetNextTransition(const std::string& key) { _nextTransitionKey = key; }
    void CleanNextTransition() { _nextTransitionKey.reset(); }
};

}  // namespace Korvane::Slot
