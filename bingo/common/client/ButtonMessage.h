#pragma once

#include "bingo/common/ButtonMessage.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

// What an on-screen or cabinet button asks for: the meanings every bingo title's buttons share.
using ButtonMessage = Common::ButtonMessage;

// A cabinet key action.
enum class InputAction : int32_t {
    CashOut = 0,
    Service = 1,
    Play = 2,
    ExtraBall = 3,
    OpenCard = 4,
    ChangeNumber = 5,
    Mute = 6,
    Bet = 7,
    BallyDoorSensor = 8,
    AcceptorDoorSensor = 9,
    StackerDoorSensor = 10,
    AddCredit = 11,
    HistoryRequest = 12,
    BuyExtraBall = 13,
    CancelExtraBall = 14,
};

}  // namespace Korvane::Bingo::Client
