#pragma once

#include <cstdint>

namespace RIZori {

// The point at which a game restored by a recovery resumes.
enum class RecoverType : int32_t {
    None = -1,
    ExtraBall = 0,
    WildBall = 1,
    DealingBall = 2,
    GameEnd = 3,
    Normal = 4,
    BonusGame = 5
};

}  // namespace RIZori

// Which limit locked the machine.
enum class udeLimitLockType : int32_t { None = -1, Credit = 0, Won = 1 };

// The kind of an unlock.
enum class udeMachineLockType : int32_t { Normal = 0, InitialMachine = 1 };

// Cabinet lock priorities, lowest value first.
enum class eMachineLockPriority : int32_t {
    None = -1,
    TP_CutterError = 0,
    TP_PaperJam = 1,
    TP_HeadOpen = 2,
    TP_PaperWrong = 3,
    TP_PaperOut = 4,
    TP_Disconnect = 5,
    TP_ComError = 6,
    TP_PrintTimeOut = 7,
    TP_DoorOpen = 8,
    BV_NoStacker = 9,
    BV_ComErrror = 10,
    BV_NoDevice = 11,
    BV_StackerOpend = 12,
    BV_StakcerFull = 13,
    BV_Disconnect = 14,
    BV_BillJam = 15,
    Maindoor_Open = 16,
    BVdoor_Open = 17,
    BellyDoor_Open = 18,
    TKServerOffline = 19,
    BV_SystemError = 20,
    TP_SystemError = 21,
    Count = 22,
};
