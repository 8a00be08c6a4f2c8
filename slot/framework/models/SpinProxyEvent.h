/*
 * Names the two events that SpinProxy::SetData broadcasts once the round is set up.
 */
#pragma once

namespace Korvane::Slot {

struct SpinProxyEvent {
    static constexpr const char* ON_SPIN_DATA_SETUP = "SpinProxyEvent.ON_SPIN_DATA_SETUP";
    static constexpr const char* ON_RESPIN_DATA_SETUP = "SpinProxyEvent.ON_RESPIN_DATA_SETUP";
};

}  // namespace Korvane::Slot
