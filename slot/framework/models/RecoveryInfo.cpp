/*
 * Converts the record of the spin in progress to and from JSON, field by field; the key names in
 * both functions must stay the same, or saved rounds no longer read back.
 */
#include "slot/framework/models/RecoveryInfo.h"

#include "net/DataStruct/RecordMapping.h"

#include <cstdint>

namespace Korvane::Slot {

void to_json(lobbyrecord::Json& j, const RecoveryInfo& v) {
    j = lobbyrecord::Json::object();
    lobbyrecord::Write(j, "recoveryScene", static_cast<int32_t>(v.recoveryScene));
    lobbyrecord::Write(j, "freeResultIndex", v.freeResultIndex);
    lobbyrecord::Write(j, "extraInfo", v.extraInfo);
    lobbyrecord::Write(j, "recoverySpinIndex", v.recoverySpinIndex);
    lobbyrecord::Write(j, "gameSeq", v.gameSeq);
    lobbyrecord::Write(j, "recoveryMsg", v.recoveryMsg);
    lobbyrecord::Write(j, "gameID", v.gameID);
}

void from_json(const lobbyrecord::Json& j, RecoveryInfo& v) {
    lobbyrecord::Reader read(j);
    int32_t scene = static_cast<int32_t>(v.recoveryScene);
    read("recoveryScene", scene);
    // Whatever number was stored becomes a scene here; RecoveryProxy::TakeStoredRound then resumes
    // only those IsResumable accepts.
    v.recoveryScene = static_cast<GameScene>(scene);
    read("freeResultIndex", v.freeResultIndex);
    read("extraInfo", v.extraInfo);
    read("recoverySpinIndex", v.recoverySpinIndex);
    read("gameSeq", v.gameSeq);
    read("recoveryMsg", v.recoveryMsg);
    read("gameID", v.gameID);
}

}  // namespace Korvane::Slot
