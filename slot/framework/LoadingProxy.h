#pragma once

#include "core/IListener.h"

#include <memory>

namespace Korvane::Slot {

// The slot game's loading progress (0 to 1): kept for the game scene's views, announced on the
// string bus and reported to the lobby, whose game loader shows it.
class LoadingProxy {
public:
    static constexpr const char* ON_PROGRESS_UPDATE = "LoadingEvent.ON_PROGRESS_UPDATE";

    std::shared_ptr<IListener> listener;  // injected

    float Progress() const { return progress_; }
    void SetProgress(float value);

private:
    float progress_ = 0;
};

}  // namespace Korvane::Slot
