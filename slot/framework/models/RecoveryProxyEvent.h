#pragma once

namespace Korvane::Slot {

struct RecoveryProxyEvent {
    static constexpr const char* ON_RECOVERY_DATA_SETUP = "RecoveryProxyEvent.ON_RECOVERY_DATA_SETUP";
    // The free scene opens on a free game left in play, before it replays the round it was in
    // (`RecoveryProxy.recoveryInfo.freeResultIndex` of the reply `SpinProxy` holds): what the
    // rounds before that one built up comes back from their records, as no board or round shows it.
    static constexpr const char* ON_FREE_GAME_RESUME = "RecoveryProxyEvent.ON_FREE_GAME_RESUME";
};

}  // namespace Korvane::Slot
