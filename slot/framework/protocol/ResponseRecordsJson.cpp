#include "slot/framework/protocol/ResponseRecords.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Protocol {

LOBBY_RECORD(WheelData, wheelLength, wheelData)
LOBBY_RECORD(LineWayInfo, lineWayList, lineWayPayment, extraBetType)
LOBBY_RECORD(GameLvInfo, useLineWayInfo, betList, betLimit)
LOBBY_RECORD(FreeGameExtendSetting, maxRound)
LOBBY_RECORD(BaseGameSetting, screenRow, screenColumn, symbolCount, maxBetLine, specialFeatureCount, payTable,
             lineTable, vlineTable, symbolAttribute, gameHitPattern, wheelUsePattern, specialHitInfo, mixGroupCount,
             mixGroupSetting, tableCount, tableHitProbability, wheelData, baseGameExtendSetting)
LOBBY_RECORD(FreeGameSetting, screenRow, screenColumn, symbolCount, maxBetLine, specialFeatureCount, payTable,
             lineTable, vlineTable, symbolAttribute, gameHitPattern, wheelUsePattern, specialHitInfo, mixGroupCount,
             mixGroupSetting, tableCount, tableHitProbability, wheelData, freeGameExtendSetting)
LOBBY_RECORD(ExecuteSetting, baseGameSetting, freeGameSetting)
LOBBY_RECORD(GameRecoveryData, betLevel, totalBet, balanceBefore, balanceAfter, spinResponse, spinResultInfo)
LOBBY_RECORD(InitResponseEntity, defaultDenomIdx, lineWayInfoList, executeSetting, denoms, gambleTimes, gambleLimit,
             credit, lv, recoveryDatas, buff, betLevelList, machineLastResult, validBetLevels)
LOBBY_RECORD(GambleResultEntity, doublePlayResult, playerWin, playInfo, spinCount)
LOBBY_RECORD(ErrorResponseEntity, code, message)
LOBBY_RECORD(LvChangeInfo, lv, offsetExp, exp, offsetLv)
LOBBY_RECORD(VIPLvChangeInfo, vipLv, offsetVipLv)
LOBBY_RECORD(RewardList, id, rewardid, rewardNumNow, rewardNum, bestValue, moneyAmount, deadlineTime, done,
             isShowBestValue)
}  // namespace Korvane::Protocol

