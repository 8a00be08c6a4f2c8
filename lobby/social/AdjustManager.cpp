/*
 * Asks the attribution SDK for the tracking consent prompt and keeps the answer in a static that
 * stays empty until the callback has run.
 */
#include "lobby/social/AdjustManager.h"

#include "engine/runtime/Log.h"
#include "engine/sdk/Platform.h"

#include <string>

void AdjustManager::RequestTrackingAuthorization() {
    engine::sdk::Platform::Attribution().RequestTrackingAuthorization(
        [](engine::sdk::TrackingAuthorizationStatus status) {
            // A later answer replaces the earlier one.
            status_ = status;
            engine::Log::Debug("AdjustManager",
                               "[AdjustManager]:tracking authorisation " + std::to_string(static_cast<int>(status)));
        });
}
