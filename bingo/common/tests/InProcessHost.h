#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/host/TormelisGameBase.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace bingotest {

// The host's answer to a game server's money request, played in-process: a stake or an extra
// ball is debited and the credit left answered, or -1 when the credit is short; a win taken is
// credited and handed back.
inline void AnswerMoney(Tormelis::TormelisGameBase& server, int64_t& credit, int32_t kind, int64_t amount,
                        const MessageDictionary& request) {
    if (kind == MoneyEvent::Bet || kind == MoneyEvent::ExtraBall) {
        if (credit < amount) {
            server.CheckMoneyOver(-1, 0, request);
        } else {
            credit -= amount;
            server.CheckMoneyOver(credit, 0, request);
        }
    } else if (kind == MoneyEvent::TakeWin) {
        credit += amount;
        server.UpdateCredit(credit);
    }
}

// A client's command handed straight to the server: player 5, the command and its arguments.
inline void SendCommand(Tormelis::TormelisGameBase& server, int32_t command,
                        std::initializer_list<std::pair<uint8_t, engine::Any>> args) {
    MessageDictionary d;
    d.Set(PacketKey::PlayerId, engine::Any(int32_t{5}));
    d.Set(PacketKey::Command, engine::Any(command));
    for (const auto& [key, value] : args) d.Set(key, value);
    server.ReceiveData(d);
}

}  // namespace bingotest
