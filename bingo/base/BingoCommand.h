#pragma once

#include <cstdint>

// Key 7 of a game request (operation 14): what the client asks its game server to do. Every
// title's client and server speak these numbers: wire values, never renumbered.
struct BingoCommand {
    static constexpr int32_t Init = 0;
    static constexpr int32_t ChangeCards = 1;
    static constexpr int32_t Play = 2;
    static constexpr int32_t BuyExtraBall = 3;
    static constexpr int32_t SetWildBall = 9;
    static constexpr int32_t AddCredit = 10;
    static constexpr int32_t TakeWin = 11;
    static constexpr int32_t BuyExtraBallOnLoan = 12;
    static constexpr int32_t GameEnd = 13;
    static constexpr int32_t ChangeDenom = 14;
    static constexpr int32_t CashOut = 15;
    static constexpr int32_t CashOutRequest = 20;
    static constexpr int32_t CanAddJackpotCredit = 21;
    static constexpr int32_t BlackoutJackpotHit = 22;
    static constexpr int32_t EnterBonusGame = 23;
    static constexpr int32_t EndBonusGame = 24;
    static constexpr int32_t BonusRoundData = 25;
    static constexpr int32_t BonusRecoverInit = 26;
    static constexpr int32_t BonusRoundEnd = 27;
    static constexpr int32_t SurroundSound = 28;
    static constexpr int32_t StartDecreaseGageTable = 29;
    static constexpr int32_t StopDecreaseGageTable = 30;
    // Where a battle's final ball was opened; no game server acts on it.
    static constexpr int32_t FinalBallPosition = 31;
    // The battle bonus's display of the balls a level left unopened.
    static constexpr int32_t SendFinalBallNotOpenBall = 32;
};

// Key 7 of a work-flow notice (operation 25), which the host only logs.
struct WorkFlowCommand {
    static constexpr int32_t ButtonLight = 1;
    static constexpr int32_t CashOutMoneyIsZero = 2;
};

// Key 7 of a money event that a game server raises to the host (key 12 the amount).
struct MoneyEvent {
    static constexpr int32_t Bet = 1;
    static constexpr int32_t ExtraBall = 3;
    static constexpr int32_t TakeWin = 4;
    static constexpr int32_t ExtraBallOnLoan = 6;
};
