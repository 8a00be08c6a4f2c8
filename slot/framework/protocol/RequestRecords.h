#pragma once

#include "net/DataStruct/JsonValue.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Protocol {

// The serial of a new spin request: the device clock's time in milliseconds, made larger than the
// last one handed out, so no two spins share one, in this run or a later one. The server answers a
// request whose serial it has seen with the round it played for it, so a serial from the game clock,
// which reads 0 in every game the lobby opens, would replay one round for ever.
std::string NextRequestSN();
// Where NextRequestSN reads the time (milliseconds); tests set a fixed clock.
void SetRequestClock(int64_t (*nowMilliseconds)());

// The bet of a spin.
struct SpinRequest {
    int32_t betLine = 0;  // lines played (line games)
    int32_t lineBet = 0;  // bet per line (line games)
    int32_t playerBet = 0;
    int32_t waysBet = 0;                   // bet (ways games)
    int32_t wayGameBetColumn = 0;          // ways played (ways games)
    std::optional<std::string> operation;  // "baseGame" for a normal spin
    lobbyrecord::JsonValue extraBetType;
    int32_t denom = 1;
};
LOBBY_RECORD_DECL(SpinRequest)

// "slot.spin"; a new record takes the next request serial, which its resends keep.
struct SpinRequestEntity {
    std::optional<SpinRequest> spinRequest = SpinRequest{};
    std::optional<std::string> machineType;
    int32_t useItemId = 0;
    int32_t guideStateID = 0;
    std::optional<std::string> machineId;
    std::optional<std::string> requestSN = NextRequestSN();
};
LOBBY_RECORD_DECL(SpinRequestEntity)

// "slot.init".
struct InitRequestEntity {
    std::optional<std::string> machineType;
    bool debug = false;
    std::optional<std::vector<std::optional<std::string>>> recoverySeqNoList;
    bool cancelBuff = false;
    std::optional<std::string> machineId;
};
LOBBY_RECORD_DECL(InitRequestEntity)

// "h5.gamble" carries no entity.
struct GambleRequest {};
LOBBY_RECORD_DECL(GambleRequest)

// "gameLogin", answered on the device.
struct LoginRequestEntity {
    int32_t gameType = 0;
    std::optional<std::string> machineType;
};
LOBBY_RECORD_DECL(LoginRequestEntity)

// "login", never sent.
struct SFXLoginRequestEntity {
    std::optional<std::string> qorToken;
};
LOBBY_RECORD_DECL(SFXLoginRequestEntity)

struct DeviceInfo {
    std::optional<std::string> oneSignal_id = std::string("555");
    std::optional<std::string> appFly_id = std::string("555");
    std::optional<std::string> deviceIp = std::string("555");
    std::optional<std::string> device_id;
    std::optional<std::string> extraData;
};
LOBBY_RECORD_DECL(DeviceInfo)

}  // namespace Korvane::Protocol
