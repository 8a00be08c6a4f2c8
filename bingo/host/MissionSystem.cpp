#include "bingo/host/MissionSystem.h"

namespace Tormelis {

#define MISSION_EVENT(name)                       \
    MissionSystem::Event& MissionSystem::name() { \
        static Event event;                       \
        return event;                             \
    }
MISSION_EVENT(_getZazUdiz)
MISSION_EVENT(_buyExtra)
MISSION_EVENT(_spin)
MISSION_EVENT(_bingo)
MISSION_EVENT(_maxBet)
MISSION_EVENT(_rariz200)
#undef MISSION_EVENT

void MissionSystem::MissionEventManager(int32_t type, BingoProtocol::GameType _gameType) {
    Event* event = nullptr;
    switch (type) {
        case 0: event = &_getZazUdiz(); break;
        case 1: event = &_buyExtra(); break;
        case 2: event = &_spin(); break;
        case 3: event = &_bingo(); break;
        case 4: event = &_maxBet(); break;
        case 5: event = &_rariz200(); break;
        default: return;
    }
    if (!event->Empty()) event->Raise(_gameType);
}

}  // namespace Tormelis
