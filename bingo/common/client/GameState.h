#pragma once

#include "bingo/common/SCENE_ID.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

// The states of the title's game machine. Values 100 to 103 belong to the bonus game's own
// machine; 104 and 105 are never entered by this title.
enum class GameState : int32_t {
    None = 0,
    Init = 1,
    Idle = 2,
    SelectDenom = 3,
    RoundStart = 4,
    StartDealingBall = 5,
    DealingBall = 6,
    FinishDealingBall = 7,
    PlayExtraBall = 8,
    WaitingForChooseWildBall = 9,
    FinishExtraBall = 10,
    Settlement = 11,
    RoundEnd = 12,
    Demo = 13,
    HitJackPot = 14,
    BonusEnter = 15,
    BonusIdle = 100,
    BonusDesc = 101,
    BonusPlay = 102,
    BonusFinish = 103,
    MiniGameEnter = 104,
    MiniGameExit = 105,
};

using SCENE_ID = Common::SCENE_ID;

// Phase of a scene switch.
enum class CHANGE_STEP : int32_t { BEGIN = 0, CHANGING = 1, WAITEND = 2, END = 3 };

}  // namespace Korvane::Bingo::Client
