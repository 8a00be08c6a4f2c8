/*
 * Gives the records of ResponseRecords.h their JSON mapping, so that only this source needs the
 * mapping headers. The plain records are mapped by listing their members, while TypedResponse,
 * being a template, has its two functions written out by hand. Those are then instantiated for the
 * four reply types.
 */
#include "slot/framework/protocol/ResponseRecords.h"

#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/protocol/IntKeyMap.h"

namespace Korvane::Protocol {

// Each entry names the members to map, so a member added to a struct in the header has to be added
// to its list here too, or it stays at its default when read.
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

template <class E>
void to_json(lobbyrecord::Json& j, const TypedResponse<E>& v) {
    // Replaces whatever j held with an empty object, so no old keys are left beside the two
    // written below.
    j = lobbyrecord::Json::object();
    lobbyrecord::Write(j, "code", v.code);
    lobbyrecord::Write(j, "entity", v.entity);
}
template <class E>
void from_json(const lobbyrecord::Json& j, TypedResponse<E>& v) {
    lobbyrecord::Reader read(j);
    // The keys match those to_json writes; change one in both functions, or a reply written out no
    // longer reads back.
    read("code", v.code);
    read("entity", v.entity);
}

// The template bodies are visible only in this source, so other sources link against these
// instantiations: one to_json and one from_json for each reply type.
template void to_json(lobbyrecord::Json&, const InitResponse&);
template void from_json(const lobbyrecord::Json&, InitResponse&);
template void to_json(lobbyrecord::Json&, const SpinResponse&);
template void from_json(const lobbyrecord::Json&, SpinResponse&);
template void to_json(lobbyrecord::Json&, const GambleResponse&);
template void from_json(const lobbyrecord::Json&, GambleResponse&);
template void to_json(lobbyrecord::Json&, const ErrorResponse&);
template void from_json(const lobbyrecord::Json&, ErrorResponse&);

}  // namespace Korvane::Protocol
