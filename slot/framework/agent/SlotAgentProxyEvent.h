/*
 * Names the notice that SetGameVersion broadcasts once the version is stored.
 */
#pragma once

namespace Korvane::Slot {

struct SlotAgentProxyEvent {
    static constexpr const char* ON_GAME_VERSION_SETUP = "SlotAgentProxyEvent.ON_GAME_VERSION_SETUP";
};

}  // namespace Korvane::Slot
