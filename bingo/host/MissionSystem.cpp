/*
 * Defines the shared event table and raises one entry, whose index MissionEventManager has already
 * checked.
 */
#include "bingo/host/MissionSystem.h"

namespace Tormelis {

constinit MissionSystem::Events MissionSystem::s_events;

void MissionSystem::RaiseHeard(uint32_t index, BingoProtocol::GameType _gameType) {
    s_events.list[index].Raise(_gameType);
}

}  // namespace Tormelis
