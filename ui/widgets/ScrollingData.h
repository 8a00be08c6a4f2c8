/*
 * Holds the plain data for one win tier and the two enums that classify it, with None (-1) as the
 * default for both.
 */
#pragma once

enum class WinScrollType {
    None = -1,
    Amazing = 0,
    BigWin = 1,
    MegaWin = 2,
    SuperWin = 3,
    KorvaneWin = 4,
    TripleBonus = 5,
    FlowerLottery = 6,
    Jackpot = 7,
    TripleDice = 8,
    TreasureChest = 9,
    HundredWin = 10,
    PokingLottery = 11,
    BlackjackJackpot = 12,
};

enum class WinEmitterType { None = -1, Level_1 = 0, Level_2 = 1, Level_3 = 2, Level_4 = 3 };

// One tier of a slot game's rolling win display, as the lobby hands it to the game.
struct ScrollingData {
    float multiple = 0;
    WinScrollType winScrollType = WinScrollType::None;
    WinEmitterType winEmitterType = WinEmitterType::None;
    bool saveToHonorWall = false;

    ScrollingData() = default;
    // The parameter order differs from the field order: the bool comes second here but is the last
    // field, so brace-initialized values must follow this list.
    ScrollingData(float multiple_, bool saveToHonorWall_, WinScrollType winScrollType_, WinEmitterType winEmitterType_)
        : multiple(multiple_),
          winScrollType(winScrollType_),
          winEmitterType(winEmitterType_),
          saveToHonorWall(saveToHonorWall_) {}
};
