/*
 * Defines the numbers by which bingo titles and server replies are told apart, with helpers to
 * turn a title into text and a packet kind into its integer. A received kind goes the other way by
 * a plain cast, so a switch over it needs a default for numbers without an enumerator. Both enums
 * give each value explicitly, and a new entry must not shift the existing ones.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BingoProtocol {

// The bingo title ids.
enum class GameType : int32_t {
    ALL_GAME = 0,
    Tavrenna = 1,
    VideoBingo = 2,
    Tovenar = 3,
    Pruvel = 4,
    Quenmoor = 5,
    Birrolet = 6,
    Halvane = 7,
    Gastovin = 8,
    Fennick = 9,
    Birrolet2 = 10,
    Mirazel = 11,
    // Also has a name of its own, so GameTypeFromName("TOTAL_GAMES") returns 12 rather than none.
    // A title added before it moves this value and needs its name at the same index of the name
    // table.
    TOTAL_GAMES = 12,
};

// The enumerator name; the number in decimal for a value without one.
std::string GameTypeName(GameType type);
// The value whose enumerator name is `name` (exact spelling), or none.
std::optional<GameType> GameTypeFromName(std::string_view name);

// The packet kinds in key 10 of a game packet.
enum class udeServerPacketHeader : int32_t {
    // These numbers are separate from the BingoCommand requests even where the names agree:
    // TakeWin is sent as 11 but GP_TakeWin is 12.
    GP_Recover = 0,
    GP_ChangeCard = 1,
    GP_GamePlay = 2,
    GP_BuyExtraBall = 3,
    GP_IncreaseBet = 4,
    GP_DecreaseBet = 5,
    GP_IncreaseCard = 6,
    GP_DecreaseCard = 7,
    GP_AllCard = 8,
    GP_SetWildBall = 9,
    GP_AddCredit = 10,
    GP_ShowLoan = 11,
    GP_TakeWin = 12,
    GP_Insufficient_credit = 13,
    GP_GameEnd = 14,
    GP_ChangeDenom = 15,
    GP_ShowWildBall = 16,
    GP_UpdateCredit = 17,
    GP_InitFinish = 18,
    GP_ServerPasue = 19,
    GP_WebChangeCredit = 20,
    GP_HitJackPot = 21,
    GP_TakeWinOver = 22,
    GP_ExpressChangeCredit = 23,
    GP_ExpressPrintTicket = 24,
    GP_ExpressTicketCheckIsVaild = 25,
    GP_ExpressTicketOutofDate = 26,
    GP_ExpressTciketRedeem = 27,
    GP_ExpressChangeShift = 28,
    GP_ExpressLockType = 29,
    GP_ExpressUnLockType = 30,
    GP_ExpressLoginDone = 31,
    GP_ExpressCheckBillDone = 32,
    GP_ExpressTicketOutRequestDone = 33,
    GP_ExpressReboot = 34,
    GP_ExpressShutDown = 35,
    GP_ExpressTKServerConnect = 36,
    GP_ExpressTKServerDisconnect = 37,
    GP_Zorbane_JackPotBrocastInfo = 38,
    GP_BrocastHitJackpot = 39,
    // JackpotGameManager acts on 40, 42, 43 and 44; it ignores 41, although that lies between
    // them.
    GP_JackpotScript = 40,
    GP_GageTableInfo = 41,
    GP_JackpotDealing = 42,
    GP_JackpotWinner = 43,
    GP_JackpotGameEnding = 44,
    GP_StopAccumulationGageTable = 45,
    GP_ConfirmCandidate = 46,
    GP_ZorbaneSoundScript = 47,
    GP_BlackoutJackpotBrocast = 48,
    GP_BlackoutJackpot = 49,
    GP_RecoverAndPlayedBalckoutJackpot = 50,
    GP_IsPromotioning = 51,
    GP_PromotionSate = 52,
    GP_EndBonusGameDone = 53,
    GP_BonusGameWonUpdateToDB = 54,
    GP_BonusGameRecoverInitDone = 55,
    GP_BingoSoundSurroundSound = 56,
    GP_Old_JackpotBrocastInfo = 57,
    GP_TicketInOrBillInCreditChangeDone = 58,
    GP_HalvaneBonusFinalBall = 59,
};

// The value key 10 of a reply carries for `kind`.
constexpr int32_t PacketKind(udeServerPacketHeader kind) { return static_cast<int32_t>(kind); }

}  // namespace BingoProtocol
