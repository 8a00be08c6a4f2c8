#pragma once

#include "engine/sdk/IAttribution.h"

#include <optional>

// The second attribution SDK, used only to ask the player for tracking consent on the platforms
// that have the prompt; the answer is logged and nothing depends on it. Main thread only.
class AdjustManager {
public:
    static void Initialize() {}
    static void RequestTrackingAuthorization();
    static std::optional<engine::sdk::TrackingAuthorizationStatus> lastStatus() { return status_; }

private:
    static inline std::optional<engine::sdk::TrackingAuthorizationStatus> status_;
};
