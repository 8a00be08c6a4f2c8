#pragma once

#include <cstdint>

// The keys of the bingo packet dictionaries, one struct per packet kind. Clients, game servers and
// the host of every title read and write these numbers: wire values, never renumbered.

// Keys that many packets share.
struct PacketKey {
    static constexpr uint8_t MachineId = 1;   // every event a game server raises
    static constexpr uint8_t GameType = 6;    // money events and records
    static constexpr uint8_t Command = 7;     // requests; in a money event its code
    static constexpr uint8_t Kind = 10;       // replies: a udeServerPacketHeader
    static constexpr uint8_t PlayerId = 104;  // every request
    static constexpr uint8_t PlayerGameType = 105;
};

// The six round totals a play, extra-ball, wild-ball or recovery answer carries, in this order.
struct WinTotalKeys {
    uint8_t cardWon, extraWon, allWon, possible, jackpotWon, cardAndBonusWon;
};

// ---- host and login ----

// Operation 24, host to client: who is playing which title.
struct LoginInfo {
    static constexpr uint8_t Header = 10;  // 0
    static constexpr uint8_t GameType = 11;
    static constexpr uint8_t PlayerId = 12;
};

// GP_ExpressLoginDone, the host's answer to a login.
struct LoginDoneReply {
    static constexpr uint8_t Accepted = 11;
};

// A money request of a game server to the host (MoneyEvent codes in key 7).
struct MoneyEventKey {
    static constexpr uint8_t Code = 7;
    static constexpr uint8_t Amount = 12;
};

// Operation 25, button lamps.
struct ButtonLightNotice {
    static constexpr uint8_t ButtonIds = 8;
    static constexpr uint8_t Pressed = 9;
};

// ---- requests (key 7 a BingoCommand) ----

struct PlayRequest {
    static constexpr uint8_t Bet = 8;
    static constexpr uint8_t Cards = 9;
    static constexpr uint8_t Picks = 10;  // bool per card: in play
};

struct BuyExtraBallRequest {
    static constexpr uint8_t Positions = 8;  // the board position of each purchase slot
};

struct SetWildBallRequest {
    static constexpr uint8_t Number = 8;
};

struct ChangeDenomRequest {
    static constexpr uint8_t DenomIndex = 8;
};

struct BlackoutJackpotRequest {
    static constexpr uint8_t CardId = 8;
};

struct BonusRoundDataRequest {
    static constexpr uint8_t BallPositions = 8;
    static constexpr uint8_t Round = 9;
    static constexpr uint8_t CardIndex = 10;
    static constexpr uint8_t Won = 11;
    static constexpr uint8_t CardId = 12;
    static constexpr uint8_t FinalBall = 14;  // bool: the battle's final ball
};

struct BonusRoundEndRequest {
    static constexpr uint8_t CardIndex = 8;
};

// Operation 26: a bingo's surround sound.
struct SurroundSoundRequest {
    static constexpr uint8_t MegaBingo = 8;
};

// Where a battle's final ball was opened.
struct FinalBallPositionRequest {
    static constexpr uint8_t Position = 8;
    static constexpr uint8_t CardId = 9;
};

// A battle bonus's request for the balls a level left unopened.
struct FinalBallRequest {
    static constexpr uint8_t CardId = 8;
    static constexpr uint8_t Level = 9;
};

// ---- replies (key 10 the kind) ----

// GP_ChangeCard.
struct ChangeCardReply {
    static constexpr uint8_t Cards = 11;
    static constexpr uint8_t CardNumbers = 12;
};

// GP_GamePlay.
struct PlayReply {
    static constexpr uint8_t Credit = 11;
    static constexpr uint8_t Money = 12;
    static constexpr uint8_t Balls = 13;
    static constexpr WinTotalKeys WinTotals{14, 15, 16, 17, 18, 19};
    static constexpr uint8_t ExtraBallPrice = 20;  // hundredths of a credit
    static constexpr uint8_t Multipliers = 21;
    static constexpr uint8_t BestCard = 22;
    static constexpr uint8_t NextExtraIsFree = 23;
    static constexpr uint8_t CardsChanged = 24;
    static constexpr uint8_t PossibleCandidate = 26;
    static constexpr uint8_t HasBonusGame = 27;
    static constexpr uint8_t BonusCardIds = 28;
    static constexpr uint8_t BonusWins = 29;
    static constexpr uint8_t BonusBalls = 30;
    static constexpr uint8_t BonusResults = 31;
    static constexpr uint8_t GameSeqNo = 32;
    static constexpr uint8_t PlayedCards = 33;
};

// GP_BuyExtraBall.
struct BuyExtraBallReply {
    static constexpr uint8_t Credit = 11;
    static constexpr uint8_t Money = 12;
    static constexpr uint8_t ExtraBallPrice = 13;
    static constexpr uint8_t NextExtraIsFree = 14;
    static constexpr uint8_t IsWildBall = 15;
    static constexpr uint8_t BallNumber = 16;
    static constexpr uint8_t PossibleCandidate = 17;
    static constexpr uint8_t PossibleCardId = 18;
    static constexpr uint8_t MultiPay = 19;
    static constexpr WinTotalKeys WinTotals{20, 21, 22, 23, 24, 25};
    static constexpr uint8_t Loan = 26;
    static constexpr uint8_t BonusCardIds = 27;
    static constexpr uint8_t BonusWins = 28;
    static constexpr uint8_t BonusBalls = 29;
    static constexpr uint8_t HasBonusGame = 30;
    static constexpr uint8_t BonusResult = 31;
};

// GP_SetWildBall.
struct SetWildBallReply {
    static constexpr uint8_t ExtraBallPrice = 11;
    static constexpr uint8_t NextExtraIsFree = 12;
    static constexpr WinTotalKeys WinTotals{13, 14, 15, 16, 17, 18};
    static constexpr uint8_t PossibleCandidate = 19;
    static constexpr uint8_t HasBonusGame = 20;
    static constexpr uint8_t BonusCardIds = 21;
    static constexpr uint8_t BonusWins = 22;
    static constexpr uint8_t BonusBalls = 23;
    static constexpr uint8_t BonusResult = 24;
};

// GP_ShowWildBall.
struct ShowWildBallReply {
    static constexpr uint8_t Credit = 11;
    static constexpr uint8_t Money = 12;
    static constexpr uint8_t IsWildBall = 13;
    static constexpr uint8_t Loan = 14;
};

// GP_GameEnd.
struct GameEndReply {
    static constexpr uint8_t Credit = 11;
    static constexpr uint8_t Money = 12;
    static constexpr uint8_t RemainBalls = 13;
    static constexpr uint8_t RemainPositions = 14;
    static constexpr uint8_t CreditLimitReached = 15;
};

// GP_ChangeDenom.
struct ChangeDenomReply {
    static constexpr uint8_t DenomIndex = 11;
};

// GP_InitFinish; the host adds the machine settings from ShiftState on.
struct InitFinishReply {
    static constexpr uint8_t Money = 11;
    static constexpr uint8_t Credit = 12;
    static constexpr uint8_t Cards = 13;
    static constexpr uint8_t CardNumbers = 14;
    static constexpr uint8_t ShiftState = 15;
    static constexpr uint8_t ServerError = 16;
    static constexpr uint8_t ErrorData = 17;
    static constexpr uint8_t MaxBet = 18;
    static constexpr uint8_t GageTableQualify = 20;
    static constexpr uint8_t ResetGameSeqNo = 21;  // present: the sequence starts again
    static constexpr uint8_t DenomSwitches = 22;
    static constexpr uint8_t MinDenom = 23;
    static constexpr uint8_t UseZorbaneJackpot = 24;
};

// GP_TakeWinOver.
struct TakeWinOverReply {
    static constexpr uint8_t Credit = 11;
    static constexpr uint8_t Money = 12;
    static constexpr uint8_t CreditLimitReached = 13;
};

// GP_ExpressChangeCredit.
struct CreditChangeReply {
    static constexpr uint8_t Credit = 11;
    static constexpr uint8_t Money = 12;
    static constexpr uint8_t CloseLoanDialog = 13;
};

// GP_BonusGameWonUpdateToDB.
struct BonusWonReply {
    static constexpr uint8_t TotalWon = 11;
};

// GP_BonusGameRecoverInitDone.
struct BonusRecoverReply {
    static constexpr uint8_t CanResume = 11;
    static constexpr uint8_t CardIndex = 12;
    static constexpr uint8_t BallPositions = 13;
    static constexpr uint8_t Round = 14;
    static constexpr uint8_t Won = 15;
};

// GP_HalvaneBonusFinalBall.
struct FinalBallReply {
    static constexpr uint8_t NotOpenBalls = 11;
};

// A request the game server refused.
struct RefusedReply {
    static constexpr int32_t Kind = 60;  // the value of key 10
    static constexpr uint8_t Command = 11;
    static constexpr uint8_t Reason = 12;
};

// GP_Recover: the table after a login, with the round in play; the host adds the machine
// settings from ShiftState on.
struct RecoverReply {
    static constexpr uint8_t Stage = 11;
    static constexpr uint8_t Credit = 12;
    static constexpr uint8_t Money = 13;
    static constexpr uint8_t Loan = 14;
    static constexpr uint8_t DenomIndex = 15;
    static constexpr uint8_t Cards = 16;
    static constexpr uint8_t ExtraBallPositions = 17;
    static constexpr uint8_t ExtraBallCount = 18;
    static constexpr uint8_t WildPosition = 20;
    static constexpr uint8_t NextExtraIsFree = 21;
    static constexpr uint8_t Multipliers = 23;
    static constexpr uint8_t DealtBalls = 24;
    static constexpr uint8_t ExtraBallPrice = 25;
    static constexpr uint8_t CanBuyExtraBall = 26;
    static constexpr uint8_t CardCount = 27;
    static constexpr uint8_t Picks = 28;
    static constexpr uint8_t Bet = 29;
    static constexpr uint8_t WildPending = 30;
    static constexpr uint8_t WildBallNumber = 31;
    static constexpr uint8_t PossibleCandidate = 32;
    static constexpr uint8_t PossibleCardId = 33;
    static constexpr uint8_t MultiPay = 34;
    static constexpr uint8_t ExtraWonCredit = 35;
    static constexpr uint8_t ExtraBallState = 36;
    static constexpr uint8_t GameEndNumbers = 44;
    static constexpr uint8_t GameEndPositions = 45;
    static constexpr uint8_t GameEndOpen = 46;
    static constexpr uint8_t GameEndWild = 47;
    static constexpr uint8_t BestCard = 48;
    static constexpr WinTotalKeys WinTotals{49, 50, 51, 52, 53, 54};
    static constexpr uint8_t BonusOrder = 55;
    static constexpr uint8_t ShiftState = 56;
    static constexpr uint8_t ServerError = 57;
    static constexpr uint8_t ErrorData = 58;
    static constexpr uint8_t MaxBet = 59;
    static constexpr uint8_t HasBonusGame = 61;
    static constexpr uint8_t BonusBalls = 62;
    static constexpr uint8_t BonusWins = 64;
    static constexpr uint8_t BonusTotalWon = 65;
    static constexpr uint8_t GageTableQualify = 66;
    static constexpr uint8_t GameSeqNo = 67;
    static constexpr uint8_t DenomSwitches = 68;
    static constexpr uint8_t MinDenom = 69;
    static constexpr uint8_t UseZorbaneJackpot = 70;
};

// ---- hall packets the base handles ----

// GP_ServerPasue.
struct ServerPauseReply {
    static constexpr uint8_t Paused = 0;
};

// GP_HitJackPot and GP_BlackoutJackpot.
struct JackpotHitReply {
    static constexpr uint8_t Money = 11;
    static constexpr uint8_t Won = 12;
};

// GP_ExpressPrintTicket.
struct PrintTicketReply {
    static constexpr uint8_t BarCode = 11;
    static constexpr uint8_t Amount = 12;
};

// GP_ExpressLockType and GP_ExpressUnLockType: the lock (a udeLimitLockType) or the unlock (a
// udeMachineLockType).
struct LockTypeReply {
    static constexpr uint8_t Type = 11;
};

// GP_GageTableInfo.
struct GageTableReply {
    static constexpr uint8_t Gauge = 11;  // double
    static constexpr uint8_t Value = 12;
    static constexpr uint8_t Notify = 13;  // bool: Value is posted
};

// GP_ZorbaneSoundScript and GP_BingoSoundSurroundSound.
struct SoundScriptReply {
    static constexpr uint8_t Delay = 11;
};

// GP_ExpressChangeShift.
struct ChangeShiftReply {
    static constexpr uint8_t State = 11;
};

// GP_ExpressTicketOutRequestDone.
struct TicketOutReply {
    static constexpr uint8_t Accepted = 11;
    static constexpr uint8_t Text = 12;
    static constexpr uint8_t Amount = 14;
};

// GP_Zorbane_JackPotBrocastInfo, GP_Old_JackpotBrocastInfo and GP_BlackoutJackpotBrocast.
struct JackpotBroadcastReply {
    static constexpr uint8_t Amount = 11;
};

// GP_PromotionSate.
struct PromotionReply {
    static constexpr uint8_t On = 11;
};

// The machine's door signals.
struct DoorStateReply {
    static constexpr uint8_t Signals = 12;
};

// GP_JackpotScript.
struct JackpotScriptReply {
    static constexpr uint8_t Card = 11;
    static constexpr uint8_t Balls = 12;
    static constexpr uint8_t Ranks = 13;
    static constexpr uint8_t Amount = 14;
};

// GP_JackpotDealing.
struct JackpotDealingReply {
    static constexpr uint8_t Ball = 11;
    static constexpr uint8_t Crucial = 12;
    static constexpr uint8_t Ranking = 13;
};

// GP_JackpotWinner.
struct JackpotWinnerReply {
    static constexpr uint8_t Amount = 11;
};

// ---- the dormant table client's messages ----

struct TableMessage {
    static constexpr uint8_t BuyIn = 2;
    static constexpr uint8_t BetArea = 5;
    static constexpr uint8_t BetAmount = 12;
    static constexpr uint8_t BetChip = 13;
    static constexpr uint8_t Credit = 20;
    static constexpr uint8_t CashOut = 24;
    static constexpr uint8_t HardwareStatus = 32;
};
