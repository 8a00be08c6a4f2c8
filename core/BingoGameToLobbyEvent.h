#pragma once

#include "core/BaseEvent.h"
#include "core/EventTable.h"

class BingoGameToLobbyEvent : public Common::Event::BaseEvent<Pellarine::BingoGame::BingoGameToLobbyUpdate> {};
