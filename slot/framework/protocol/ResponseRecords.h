/*
 * Holds the data of the replies a slot machine gets besides the spin result itself: its settings
 * and recovery data, the gamble result and errors. The records are plain data; a std::optional
 * member can be told absent from zero or empty, the other members cannot. InitResponseEntity leads
 * through ExecuteSetting to the reel strips, which StripSymbols cuts to their length, and through
 * GameRecoveryData back to a whole spin reply. TypedResponse pairs an entity with its reply code.
 * A record stands after the ones it holds, since std::optional needs a complete type.
 */
#pragma once

#include "engine/runtime/OrderedMap.h"
#include "net/DataStruct/JsonValue.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/RewardList.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Protocol {

struct WheelData {
    int32_t wheelLength = 0;
    std::optional<std::vector<int32_t>> wheelData;
};
LOBBY_RECORD_DECL(WheelData)

// The symbols of a reel's strip: its wheel data cut to its length, which the record may give
// shorter than the data (never longer).
inline std::vector<int32_t> StripSymbols(const WheelData& reel) {
    // A reel without data gives an empty strip, just as a length of 0 does, so a caller cannot
    // tell the two apart.
    if (!reel.wheelData) return {};
    // The length is raised to 0 before the cast: as a size_t, -1 would become a huge number and
    // let the whole data through. With five symbols, a wheelLength of 3 keeps the first three, 8
    // keeps all five and -1 keeps none.
    const size_t length = std::min(static_cast<size_t>(std::max(reel.wheelLength, 0)), reel.wheelData->size());
    return std::vector<int32_t>(reel.wheelData->begin(), reel.wheelData->begin() + static_cast<std::ptrdiff_t>(length));
}

struct LineWayInfo {
    int32_t lineWayList = 0;
    // With a lineWayPayment of 50, a bet of 2 makes a total bet of 100.
    int32_t lineWayPayment = 0;  // total bet = lineWayPayment times bet
    std::optional<std::string> extraBetType;
};
LOBBY_RECORD_DECL(LineWayInfo)

struct GameLvInfo {
    std::optional<std::vector<int32_t>> useLineWayInfo;
    std::optional<std::vector<int32_t>> betList;
    int32_t betLimit = 0;
};
LOBBY_RECORD_DECL(GameLvInfo)

struct FreeGameExtendSetting {
    int32_t maxRound = 0;
};
LOBBY_RECORD_DECL(FreeGameExtendSetting)

struct BaseGameSetting {
    int32_t screenRow = 0;
    int32_t screenColumn = 0;
    int32_t symbolCount = 0;
    int32_t maxBetLine = 0;
    int32_t specialFeatureCount = 0;
    // Here and in the two line tables, the table and each of its rows can be absent on their own,
    // so check both before indexing.
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> payTable;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> lineTable;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> vlineTable;
    std::optional<std::vector<std::optional<std::string>>> symbolAttribute;
    std::optional<std::string> gameHitPattern;  // a GameHitPattern value
    std::optional<std::string> wheelUsePattern;
    lobbyrecord::JsonValue specialHitInfo;
    int32_t mixGroupCount = 0;
    lobbyrecord::JsonValue mixGroupSetting;
    int32_t tableCount = 0;
    // Raw JSON here, while FreeGameSetting reads the member of the same name as a list of floats.
    lobbyrecord::JsonValue tableHitProbability;
    // The list and each table in it may be absent, but a reel is a plain record: an empty one has
    // length 0 and no data.
    std::optional<std::vector<std::optional<std::vector<WheelData>>>> wheelData;  // wheelData[table][reel]
    lobbyrecord::JsonValue baseGameExtendSetting;
};
LOBBY_RECORD_DECL(BaseGameSetting)

struct FreeGameSetting {
    // The members repeat those of BaseGameSetting, but the two types are unrelated, so a member
    // both games need goes into both structs and both mappings.
    int32_t screenRow = 0;
    int32_t screenColumn = 0;
    int32_t symbolCount = 0;
    int32_t maxBetLine = 0;
    int32_t specialFeatureCount = 0;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> payTable;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> lineTable;
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> vlineTable;
    std::optional<std::vector<std::optional<std::string>>> symbolAttribute;
    std::optional<std::string> gameHitPattern;
    std::optional<std::string> wheelUsePattern;
    lobbyrecord::JsonValue specialHitInfo;
    int32_t mixGroupCount = 0;
    lobbyrecord::JsonValue mixGroupSetting;
    int32_t tableCount = 0;
    std::optional<std::vector<float>> tableHitProbability;
    std::optional<std::vector<std::optional<std::vector<WheelData>>>> wheelData;
    lobbyrecord::JsonValue freeGameExtendSetting;
};
LOBBY_RECORD_DECL(FreeGameSetting)

struct ExecuteSetting {
    std::optional<BaseGameSetting> baseGameSetting;
    std::optional<FreeGameSetting> freeGameSetting;
};
LOBBY_RECORD_DECL(ExecuteSetting)

struct GameRecoveryData {
    int32_t betLevel = 0;
    int64_t totalBet = 0;
    int64_t balanceBefore = 0;
    int64_t balanceAfter = 0;
    // The round can come in either of two forms: as a record here, or with its result as text in
    // spinResultInfo. Look for spinResult inside this one first, since the entity can be present
    // without it.
    std::optional<SpinResponseEntity> spinResponse;
    std::optional<std::string> spinResultInfo;  // the SpinResult as JSON text, when spinResponse holds none
};
LOBBY_RECORD_DECL(GameRecoveryData)

// "h5.initResponse".
struct InitResponseEntity {
    int32_t defaultDenomIdx = 0;
    std::optional<std::vector<LineWayInfo>> lineWayInfoList;
    std::optional<ExecuteSetting> executeSetting;
    std::optional<std::vector<int32_t>> denoms;
    int32_t gambleTimes = 0;
    int32_t gambleLimit = 0;
    int64_t credit = 0;
    int32_t lv = 0;
    std::optional<std::vector<GameRecoveryData>> recoveryDatas;
    lobbyrecord::JsonValue buff;
    std::optional<std::vector<int32_t>> betLevelList;
    std::optional<std::string> machineLastResult;
    // Keyed by integers, where the keys of a JSON object are text, so its mapping has to convert
    // each key both ways.
    std::optional<engine::OrderedMap<int32_t, int32_t>> validBetLevels;
};
LOBBY_RECORD_DECL(InitResponseEntity)

// "h5.gambleResponse".
struct GambleResultEntity {
    std::optional<std::string> doublePlayResult;
    int32_t playerWin = 0;
    std::optional<std::vector<int32_t>> playInfo;
    int32_t spinCount = 0;
};
LOBBY_RECORD_DECL(GambleResultEntity)

struct ErrorResponseEntity {
    std::optional<std::string> code;
    std::optional<std::string> message;
};
LOBBY_RECORD_DECL(ErrorResponseEntity)

struct LvChangeInfo {
    int32_t lv = 0;
    int64_t offsetExp = 0;
    int64_t exp = 0;
    int32_t offsetLv = 0;
};
LOBBY_RECORD_DECL(LvChangeInfo)

struct VIPLvChangeInfo {
    int32_t vipLv = 0;
    int32_t offsetVipLv = 0;
};
LOBBY_RECORD_DECL(VIPLvChangeInfo)

// The lobby's reward entry record, which the slot server sends too.
using ::RewardList;

// A reply read whole from one text (tutorial data, the test transport, warm-up): its code and
// its entity as a record.
template <class E>
struct TypedResponse {
    // The code and the entity are absent independently of each other, so a code alone does not
    // mean there is an entity to read.
    std::optional<std::string> code;
    std::optional<E> entity;
};
// Defined for the four replies below.
template <class E>
void to_json(lobbyrecord::Json& j, const TypedResponse<E>& v);
// Only declared here; the bodies are in ResponseRecordsJson.cpp, instantiated for each alias
// below. A TypedResponse of another entity compiles but does not link until its pair is added
// there.
template <class E>
void from_json(const lobbyrecord::Json& j, TypedResponse<E>& v);

using InitResponse = TypedResponse<InitResponseEntity>;
using SpinResponse = TypedResponse<SpinResponseEntity>;
using GambleResponse = TypedResponse<GambleResultEntity>;
using ErrorResponse = TypedResponse<ErrorResponseEntity>;

}  // namespace Korvane::Protocol
