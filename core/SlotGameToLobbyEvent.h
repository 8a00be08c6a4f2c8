#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Korvane::Slot {

// A running slot game's reports, relayed to the lobby.
enum class SlotGameToLobbyUpdate : int32_t {
    ON_ERROR_RESPONSE = 0,
    ON_CREDIT_CHANGE = 1,
    ON_LOADING_UPDATE = 2,
    ON_SPIN_DOWN = 3,
    ON_CREDIT_NOT_ENOUGH = 4,
    ON_GAME_STATE_CHANGE = 5,
};

}  // namespace Korvane::Slot

namespace Common::Event::EventTable {

class SlotGameToLobbyEvent : public BaseEvent<Korvane::Slot::SlotGameToLobbyUpdate> {};

}  // namespace Common::Event::EventTable
