/*
 * Issues the serials that tell spin requests apart and gives the request records their JSON
 * mapping, with the clock and the last serial shared by the whole process.
 */
#include "slot/framework/protocol/RequestRecords.h"

#include "net/DataStruct/RecordMapping.h"

#include <algorithm>
#include <chrono>

namespace Korvane::Protocol {

namespace {

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t (*requestClock)() = &SystemMilliseconds;
int64_t lastRequestSN = 0;

}  // namespace

std::string NextRequestSN() {
    // The clock sets the serial while it runs ahead; otherwise the last serial plus one does.
    // After 1000, a clock still at 1000 or set back to 900 gives 1001.
    lastRequestSN = std::max(requestClock(), lastRequestSN + 1);
    return std::to_string(lastRequestSN);
}

void SetRequestClock(int64_t (*nowMilliseconds)()) {
    // Null brings the system clock back. The last serial is kept, so a clock that reads lower
    // carries on from it.
    requestClock = nowMilliseconds ? nowMilliseconds : &SystemMilliseconds;
}

}  // namespace Korvane::Protocol

namespace Korvane::Protocol {

LOBBY_RECORD(SpinRequest, betLine, lineBet, playerBet, waysBet, wayGameBetColumn, operation, extraBetType, denom)
LOBBY_RECORD(SpinRequestEntity, spinRequest, machineType, useItemId, guideStateID, machineId, requestSN)
LOBBY_RECORD(InitRequestEntity, machineType, debug, recoverySeqNoList, cancelBuff, machineId)
LOBBY_EMPTY_RECORD(GambleRequest)
LOBBY_RECORD(LoginRequestEntity, gameType, machineType)
LOBBY_RECORD(SFXLoginRequestEntity, qorToken)
LOBBY_RECORD(DeviceInfo, oneSignal_id, appFly_id, deviceIp, device_id, extraData)
}  // namespace Korvane::Protocol
