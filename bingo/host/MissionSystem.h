#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/net/SocketEvent.h"

#include <cstdint>

namespace Tormelis {

// The class-level hub through which the bingo math and client models report player actions for
// missions. Dispatch is synchronous on the raiser's thread; subscription is safe from any thread.
// Nothing is stored: an occurrence raised without subscribers is lost.
class MissionSystem {
public:
    enum class MissionType : int32_t { GetZazudiz = 0, BuyExtra = 1, Spin = 2, Bingo = 3, Maxbet = 4, Rariz_200 = 5 };

    using Event = SocketEvent<void(BingoProtocol::GameType)>;
    using GetTaiChi = Event::Handler;
    using BuyExtra = Event::Handler;
    using Spin = Event::Handler;
    using Bingo = Event::Handler;
    using MaxBet = Event::Handler;
    using Rariz200 = Event::Handler;

    static Event& _getZazUdiz();
    static Event& _buyExtra();
    static Event& _spin();
    static Event& _bingo();
    static Event& _maxBet();
    static Event& _rariz200();

    // Types outside 0 to 5 do nothing.
    static void MissionEventManager(int32_t type, BingoProtocol::GameType _gameType);
    static void MissionEventManager(MissionType type, BingoProtocol::GameType _gameType) {
        MissionEventManager(static_cast<int32_t>(type), _gameType);
    }
};

}  // namespace Tormelis
