#pragma once

#include "core/BaseEvent.h"

#include <cstdint>

namespace Pellarine::BingoGame {

// A running bingo game's reports, relayed to the lobby.
enum class BingoGameToLobbyUpdate : int32_t {
    ON_CREDIT_NOT_ENOUGH = 0,
    OnBingoGameIdle = 1,
};

}  // namespace Pellarine::BingoGame

class BingoGameToLobbyEvent : public Common::Event::BaseEvent<Pellarine::BingoGame::BingoGameToLobbyUpdate> {};
