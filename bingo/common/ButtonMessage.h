#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Bingo::Common {

// What a bingo button means to the state it reaches. Stored in scene files; do not renumber.
enum class ButtonMessage : int32_t {
    OK = 0,
    Yes = 1,
    No = 2,
    Back = 3,
    Next = 4,
    Help = 5,
    Denom = 6,
    Language = 7,
    Return = 8,
    Volume1 = 9,
    Volume2 = 10,
    Volume3 = 11,
    Mute = 12,
    Play = 13,
    AutoPlay = 14,
    Stop = 15,
    ChangeNumber = 16,
    BetAdd = 17,
    BetSub = 18,
    MoreGames = 19,
    SubButton1 = 20,
    SubButton2 = 21,
    SubButton3 = 22,
    SubButton4 = 23,
    SubButton5 = 24,
    LineBet = 25,
    Credit = 26,
    Info = 27,
    ClearAll = 28,
    Rebet = 29,
    CardAdd = 30,
    CardSub = 31,
    AllCard = 32,
    Speed1 = 33,
    Speed2 = 34,
    Speed3 = 35,
    Speed4 = 36,
    Speed5 = 37,
    Language1 = 38,
    Language2 = 39,
    Language3 = 40,
    MultiTable = 41,
    GameHall = 42,
    BuyIn = 43,
    DoubleUp = 44,
    Quit = 45,
    FullScreen = 46,
    OnlineHelp = 47,
    ScreenChange = 48,
    ExitGame = 49,
    HelpView_Next = 50,
    HelpView_Back = 51,
    HelpView_Return = 52,
    On = 53,
    Off = 54,
    BuyExtraBall = 55,
    CancelExtraBall = 56,
};

// The value's name ("Play"), or its number for a value without one.
std::string ButtonMessageName(ButtonMessage message);

// What a toggle reports: its option group and its meaning. One object per toggle, reported on
// every click, so receivers may compare by identity.
struct ToggleButtonMessageStruct {
    ToggleButtonMessageStruct(int32_t group, ButtonMessage message) : groupID(group), buttonMessage(message) {}
    int32_t groupID;
    ButtonMessage buttonMessage;
    // "Group: {0}, Msg: {1}"
    std::string ToString() const;
};

// What a pop-up button reports: its own meaning and the chosen entry's.
struct PopupButtonMessageStruct {
    PopupButtonMessageStruct(ButtonMessage main, ButtonMessage sub) : mainButtonMessage(main), subButtonMessage(sub) {}
    ButtonMessage mainButtonMessage;
    ButtonMessage subButtonMessage;
    // "Main: {0}, Sub: {1}"
    std::string ToString() const;
};

}  // namespace Korvane::Bingo::Common
