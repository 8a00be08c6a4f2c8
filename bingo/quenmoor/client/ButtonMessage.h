/*
 * Defines two separate number spaces, one for on-screen button messages and one for cabinet key
 * actions. The same name can have different values in them: Play is 13 as a ButtonMessage but 2 as
 * an InputAction, where 13 means BuyExtraBall. Converting between them therefore needs a mapping
 * by name, not a cast.
 */
#pragma once

#include <cstdint>

namespace Korvane::Bingo::Quenmoor {

// What an on-screen or cabinet button asks for. Stored in scene files: do not renumber.
enum class ButtonMessage : int32_t {
    // The values run from 0 to 56 without gaps, so a new message can take 57.
    OK = 0, Yes = 1, No = 2, Back = 3, Next = 4, Help = 5, Denom = 6, Language = 7, Return = 8,
    Volume1 = 9, Volume2 = 10, Volume3 = 11, Mute = 12, Play = 13, AutoPlay = 14, Stop = 15,
    ChangeNumber = 16, BetAdd = 17, BetSub = 18, MoreGames = 19, SubButton1 = 20, SubButton2 = 21,
    SubButton3 = 22, SubButton4 = 23, SubButton5 = 24, LineBet = 25, Credit = 26, Info = 27,
    ClearAll = 28, Rebet = 29, CardAdd = 30, CardSub = 31, AllCard = 32, Speed1 = 33, Speed2 = 34,
    Speed3 = 35, Speed4 = 36, Speed5 = 37, Language1 = 38, Language2 = 39, Language3 = 40,
    MultiTable = 41, GameHall = 42, BuyIn = 43, DoubleUp = 44, Quit = 45, FullScreen = 46,
    OnlineHelp = 47, ScreenChange = 48, ExitGame = 49, HelpView_Next = 50, HelpView_Back = 51,
    HelpView_Return = 52, On = 53, Off = 54, BuyExtraBall = 55, CancelExtraBall = 56,
};

// A cabinet key action.
enum class InputAction : int32_t {
    // These values run from 0 to 14 without gaps.
    CashOut = 0, Service = 1, Play = 2, ExtraBall = 3, OpenCard = 4, ChangeNumber = 5, Mute = 6, Bet = 7,
    BallyDoorSensor = 8, AcceptorDoorSensor = 9, StackerDoorSensor = 10, AddCredit = 11,
    HistoryRequest = 12, BuyExtraBall = 13, CancelExtraBall = 14,
};

}  // namespace Korvane::Bingo::Quenmoor
