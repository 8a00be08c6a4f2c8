#pragma once

#include "tools/devserver/slotmath/SlotGame.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// The slot game server's reply records built from played rounds: members in the order the
// client's records declare them, absent values written as null.
namespace slotmath::wire {

using Json = nlohmann::ordered_json;

// A reel's stop value on the wire, 1 to L: the position, counted from 1, of the hidden cell just
// above the window, so the client shows strip[v mod L] in the top row. `topRow` is the strip index
// of the top row (0 to L - 1).
int64_t StopValue(int64_t topRow, int64_t length);
// The top row a stop value of 1 to L puts on the screen.
int64_t TopRowOf(int64_t stopValue, int64_t length);

// "h5.initResponse": the title's settings, the player's credit and level, the recorded rounds
// asked for and the machine's last result (JSON text of a SpinResult, or empty).
Json InitResponseEntity(const SlotMath& math, int64_t credit, int32_t lv, Json recoveryDatas,
                        const std::string& machineLastResult);

// A spin's base round with its feature trigger.
Json BaseGameResult(const SlotGame& game, const SpinOutcome& outcome);
// A free game's rounds; `baseWin` is the win of the base round that triggered it.
Json FreeGameResult(const SlotGame& game, const FreeGame& free, int64_t baseWin);
// The spin's free scene: its free game, or its locked-symbol respins, or null.
Json FeatureGameResult(const SlotGame& game, const SpinOutcome& outcome);
// The bonus wheel of a spin's base screen, or null.
Json BonusGameResult(const SlotGame& game, const SpinOutcome& outcome);
Json SpinResult(int64_t playerTotalWin, Json baseGameResult, Json freeGameResult, Json bonusGameResult = nullptr);
// "h5.spinResponse".
Json SpinResponseEntity(Json spinResult, const std::string& gameSeq, int64_t credit, int64_t beforeCredit,
                        int64_t allRoundBaseAndFreeGameTotalWin);
// A recorded round as init replays it.
Json GameRecoveryData(int32_t betLevel, int64_t totalBet, int64_t balanceBefore, int64_t balanceAfter,
                      const Json& spinResponse);
// "h5.gambleResponse".
Json GambleResultEntity(const GambleDeal& deal, int32_t playerWin, int32_t spinCount);
const char* DoublePlayResult(GambleDeal::Outcome outcome);

}  // namespace slotmath::wire
