#pragma once

#include <cstdint>

// The codes of the bingo notification bus. Every title's model, base, states and views post and
// attach to these numbers, and scenes bind them: wire and scene values, never renumbered.
struct BingoNotice {
    // Cabinet values carried by WarningEnd and Warning.
    static constexpr int32_t TicketTaken = 50001;         // the printed ticket was taken: the lock ends
    static constexpr int32_t StackerWarningOver = 60000;  // the bill stacker's warning is over
    static constexpr int32_t StackerFull = -60004;        // the bill stacker is full (a warning, not a lock)

    // Requests from the flow and the views to the model.
    static constexpr int32_t ChangeCards = 10000;
    static constexpr int32_t CardsChanged = 10001;  // the answer: the cards hold new numbers
    static constexpr int32_t StartDealing = 10002;
    static constexpr int32_t BetUp = 10003;
    static constexpr int32_t BetDown = 10004;
    static constexpr int32_t ToggleCard = 10005;
    static constexpr int32_t CardCountDown = 10006;
    static constexpr int32_t AllCards = 10007;
    static constexpr int32_t BuyExtraBall = 10008;  // int: board position
    static constexpr int32_t UseWinnings = 10009;   // bool: the loan offer accepted
    static constexpr int32_t SetWildBall = 10010;   // text: card id and number joined by "_"
    static constexpr int32_t ChangeDenom = 10011;   // float: the denomination
    // Attached by the model, which does nothing with them.
    static constexpr int32_t Idle10012 = 10012;
    static constexpr int32_t Idle10013 = 10013;
    static constexpr int32_t Idle10014 = 10014;
    static constexpr int32_t LedReady = 10015;
    static constexpr int32_t ClearCards = 10016;
    static constexpr int32_t GameEnd = 10017;
    static constexpr int32_t Play = 10018;
    static constexpr int32_t OpenCard = 10019;   // int: card id
    static constexpr int32_t CloseCard = 10020;  // int: card id
    static constexpr int32_t CashOut = 10026;
    static constexpr int32_t CanAddJackpotCredit = 10027;
    static constexpr int32_t ShootingStarted = 11000;
    static constexpr int32_t EndBonusGame = 11001;
    static constexpr int32_t BonusRoundData = 11002;
    static constexpr int32_t BonusRecoverInit = 11003;
    static constexpr int32_t BonusRoundEnd = 11004;
    static constexpr int32_t SurroundSound = 11005;  // bool: mega bingo
    static constexpr int32_t StopDecreaseGageTable = 11006;
    static constexpr int32_t StartDecreaseGageTable = 11007;
    static constexpr int32_t FinalBallPosition = 11008;  // int: where a battle's final ball was opened

    // Lock notices.
    static constexpr int32_t LockNotice = 15000;
    static constexpr int32_t UnlockNotice = 15001;
    static constexpr int32_t UI_Lock = 15002;    // int or text: lock type or error code
    static constexpr int32_t UI_UNLOCK = 15003;  // int: unlock type

    // Events of the model, its base and the views.
    static constexpr int32_t UI_ServerEventMessage = 19997;  // int: index into the event texts
    static constexpr int32_t WarningEnd = 19998;             // int: TicketTaken or StackerWarningOver
    static constexpr int32_t Warning = 19999;                // int, or text whose part before "_" is an int
    static constexpr int32_t ErrorCode = 20000;              // int: error or warning code
    static constexpr int32_t CardSelected = 20001;           // text: card id
    static constexpr int32_t CardsInPlayChanged = 20002;
    static constexpr int32_t CardInfoChanged = 20003;
    static constexpr int32_t BallsReady = 20004;
    static constexpr int32_t NormalBallsShown = 20005;
    static constexpr int32_t ExtraBallDrawn = 20006;  // int: ball number
    static constexpr int32_t BetChanged = 20007;
    static constexpr int32_t LoanOffer = 20008;
    static constexpr int32_t WildBallOffered = 20009;
    static constexpr int32_t WildBallSet = 20010;    // int: the number the wild ball stands for
    static constexpr int32_t NonBestNumber = 20011;  // text: card id and number joined by "_"
    static constexpr int32_t UI_Settlement = 20012;  // int: the last extra ball's number
    static constexpr int32_t CreditChanged = 20013;
    static constexpr int32_t BallEntered = 20014;  // int: ball index
    static constexpr int32_t Reserved20015 = 20015;
    static constexpr int32_t UI_GP_Init_Finish = 20016;  // bool: from a recovery
    static constexpr int32_t TakeWinDone = 20017;
    static constexpr int32_t DenomChanged = 20018;
    static constexpr int32_t TicketPrinted = 20019;  // int: amount
    static constexpr int32_t ShiftChange = 20020;    // int: 0, 1 or 2
    static constexpr int32_t SystemReboot = 20021;
    static constexpr int32_t SystemShutDown = 20022;
    static constexpr int32_t LoanOfferWithdrawn = 20023;
    static constexpr int32_t HelpOpened = 20024;
    static constexpr int32_t HelpClosed = 20025;
    static constexpr int32_t RoundEnded = 20026;
    static constexpr int32_t Reserved20027 = 20027;
    static constexpr int32_t UI_GameStart = 20028;
    static constexpr int32_t Disconnect = 20035;
    static constexpr int32_t ServerMessage = 20038;      // text
    static constexpr int32_t TicketOutAccepted = 20039;  // int: amount in cents
    static constexpr int32_t ButtonLampsOn = 20040;
    static constexpr int32_t NotOpenBallsReceived = 20040;  // Halvane: a battle level's unopened balls arrived
    static constexpr int32_t JackpotBroadcast = 20041;      // int: amount
    static constexpr int32_t JackpotCreditAdded = 20042;
    static constexpr int32_t HallJackpotHit = 20044;
    static constexpr int32_t DoorOpenText = 20045;          // text
    static constexpr int32_t DoorCloseText = 20046;         // text
    static constexpr int32_t JackpotGameAnnounced = 21002;  // the JackpotGameData
    static constexpr int32_t JackpotBallDealt = 21003;      // a JackpotBallData
    static constexpr int32_t JackpotGameWon = 21004;        // int: amount
    static constexpr int32_t GageTableInfo = 21005;         // int
    static constexpr int32_t MiniGameStart = 21006;
    static constexpr int32_t StopAccumulationGageTable = 21007;
    static constexpr int32_t UI_ZorbaneSoundScript = 21008;     // int: delay in seconds
    static constexpr int32_t BlackoutJackpotBroadcast = 21009;  // float: amount
    static constexpr int32_t BlackoutJackpotWon = 21010;        // int: amount
    static constexpr int32_t InPromotion = 21011;
    static constexpr int32_t PromotionState = 21012;  // bool
    static constexpr int32_t BonusGameFinished = 21013;
    static constexpr int32_t AccumulatedWonChanged = 21014;
    static constexpr int32_t BonusRecoverAnswer = 21015;  // bool: a bonus game can be resumed
    static constexpr int32_t BingoSurroundSound = 21016;  // int: delay in seconds
    static constexpr int32_t BlackoutJackpotPlayed = 21017;
    static constexpr int32_t JackpotGameEnded = 21018;
    static constexpr int32_t CheckHitJackpot = 21019;
    static constexpr int32_t RetryDealing = 21020;
};
