/*
 * Gives the button codes their names in two forms: a table of number and name pairs registered
 * with the engine's reflection, and a lookup that turns a code into text. The two message structs
 * build their printable form from that lookup, so an unknown code in either one still prints as a
 * number.
 */
#include "bingo/common/ButtonMessage.h"

#include "engine/reflect/TypeBuilder.h"

// Each name is paired with its number explicitly here, while the lookup below relies on position;
// a new code has to go into both, with the same spelling, for them to agree.
ENGINE_ENUM(Korvane::Bingo::Common::ButtonMessage, "Korvane.Bingo.Common.ButtonMessage",
            {{0, "OK"}, {1, "Yes"}, {2, "No"}, {3, "Back"}, {4, "Next"}, {5, "Help"}, {6, "Denom"}, {7, "Language"},
             {8, "Return"}, {9, "Volume1"}, {10, "Volume2"}, {11, "Volume3"}, {12, "Mute"}, {13, "Play"},
             {14, "AutoPlay"}, {15, "Stop"}, {16, "ChangeNumber"}, {17, "BetAdd"}, {18, "BetSub"}, {19, "MoreGames"},
             {20, "SubButton1"}, {21, "SubButton2"}, {22, "SubButton3"}, {23, "SubButton4"}, {24, "SubButton5"},
             {25, "LineBet"}, {26, "Credit"}, {27, "Info"}, {28, "ClearAll"}, {29, "Rebet"}, {30, "CardAdd"},
             {31, "CardSub"}, {32, "AllCard"}, {33, "Speed1"}, {34, "Speed2"}, {35, "Speed3"}, {36, "Speed4"},
             {37, "Speed5"}, {38, "Language1"}, {39, "Language2"}, {40, "Language3"}, {41, "MultiTable"},
             {42, "GameHall"}, {43, "BuyIn"}, {44, "DoubleUp"}, {45, "Quit"}, {46, "FullScreen"}, {47, "OnlineHelp"},
             {48, "ScreenChange"}, {49, "ExitGame"}, {50, "HelpView_Next"}, {51, "HelpView_Back"},
             {52, "HelpView_Return"}, {53, "On"}, {54, "Off"}, {55, "BuyExtraBall"}, {56, "CancelExtraBall"}});

namespace Korvane::Bingo::Common {

std::string ButtonMessageName(ButtonMessage message) {
    // The position in this array is the code itself, 0 to 56, so 32 gives "AllCard". An entry
    // inserted midway would shift the name of each code after it.
    static const char* const names[] = {
        "OK", "Yes", "No", "Back", "Next", "Help", "Denom", "Language", "Return", "Volume1", "Volume2", "Volume3",
        "Mute", "Play", "AutoPlay", "Stop", "ChangeNumber", "BetAdd", "BetSub", "MoreGames", "SubButton1",
        "SubButton2", "SubButton3", "SubButton4", "SubButton5", "LineBet", "Credit", "Info", "ClearAll", "Rebet",
        "CardAdd", "CardSub", "AllCard", "Speed1", "Speed2", "Speed3", "Speed4", "Speed5", "Language1", "Language2",
        "Language3", "MultiTable", "GameHall", "BuyIn", "DoubleUp", "Quit", "FullScreen", "OnlineHelp",
        "ScreenChange", "ExitGame", "HelpView_Next", "HelpView_Back", "HelpView_Return", "On", "Off",
        "BuyExtraBall", "CancelExtraBall"};
    const auto index = static_cast<int32_t>(message);
    // A value cast from outside the enum must not index the array: 57 comes back as "57" and -1 as
    // "-1".
    if (index < 0 || index >= static_cast<int32_t>(std::size(names))) return std::to_string(index);
    return names[index];
}

// Group 2 with code 13 reads "Group: 2, Msg: Play".
std::string ToggleButtonMessageStruct::ToString() const {
    return "Group: " + std::to_string(groupID) + ", Msg: " + ButtonMessageName(buttonMessage);
}

// Main code 12 with sub code 54 reads "Main: Mute, Sub: Off".
std::string PopupButtonMessageStruct::ToString() const {
    return "Main: " + ButtonMessageName(mainButtonMessage) + ", Sub: " + ButtonMessageName(subButtonMessage);
}

}  // namespace Korvane::Bingo::Common
