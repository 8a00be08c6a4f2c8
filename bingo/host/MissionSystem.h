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

    static Event& _getZazUdiz() { return s_events.list[0]; }
    static Event& _buyExtra() { return s_events.list[1]; }
    static Event& _spin() { return s_events.list[2]; }
    static Event& _bingo() { return s_events.list[3]; }
    static Event& _maxBet() { return s_events.list[4]; }
    static Event& _rariz200() { return s_events.list[5]; }

    // Types outside 0 to 5 do nothing. Inline down to the subscriber check: the math raises on
    // every spin, bought ball and win, and most rounds are heard by nobody.
    static void MissionEventManager(int32_t type, BingoProtocol::GameType _gameType) {
        const auto index = static_cast<uint32_t>(type);
        if (index < kEventCount && !s_events.list[index].Empty()) RaiseHeard(index, _gameType);
    }
    static void MissionEventManager(MissionType type, BingoProtocol::GameType _gameType) {
        MissionEventManager(static_cast<int32_t>(type), _gameType);
    }

private:
    static constexpr uint32_t kEventCount = 6;

    static void RaiseHeard(uint32_t index, BingoProtocol::GameType _gameType);

    // One per MissionType, in its order. Constant-initialised, so read without a guard and ready
    // before any static's constructor subscribes; never destroyed, so a subscriber torn down at exit
    // still unsubscribes safely.
    union Events {
        constexpr Events() : list{} {}
        ~Events() {}
        Event list[kEventCount];
    };
    static constinit Events s_events;
};

}  // namespace Tormelis
