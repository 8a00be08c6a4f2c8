#pragma once

namespace Korvane::Slot {

struct RecoveryProxyEvent {
    static constexpr const char* ON_RECOVERY_DATA_SETUP = "RecoveryProxyEvent.ON_RECOVERY_DATA_SETUP";
};

}  // namespace Korvane::Slot
