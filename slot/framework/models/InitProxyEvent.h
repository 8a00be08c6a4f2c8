#pragma once

namespace Korvane::Slot {

// Announced by the init model once it has applied a reply.
struct InitProxyEvent {
    static constexpr const char* ON_INIT_DATA_SETUP = "InitProxyEvent.ON_INIT_DATA_SETUP";
};

}  // namespace Korvane::Slot
