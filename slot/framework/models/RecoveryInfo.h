#pragma once

// The full JSON library: the recovery record maps itself inline.
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/state/GameState.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// What the game remembers of the spin in progress; stored as JSON, the scene as its number.
struct RecoveryInfo {
    GameScene recoveryScene = GameScene::Init;
    int32_t freeResultIndex = -1;  // free or link round reached
    std::string extraInfo;         // a game's own text
    int32_t recoverySpinIndex = 0;
    std::string gameSeq;
    std::string recoveryMsg;  // the interrupted-spin message
    std::string gameID;       // whose spin it is: one record serves every game
};

inline void to_json(lobbyrecord::Json& j, const RecoveryInfo& v) {
    j = lobbyrecord::Json::object();
    lobbyrecord::Write(j, "recoveryScene", static_cast<int32_t>(v.recoveryScene));
    lobbyrecord::Write(j, "freeResultIndex", v.freeResultIndex);
    lobbyrecord::Write(j, "extraInfo", v.extraInfo);
    lobbyrecord::Write(j, "recoverySpinIndex", v.recoverySpinIndex);
    lobbyrecord::Write(j, "gameSeq", v.gameSeq);
    lobbyrecord::Write(j, "recoveryMsg", v.recoveryMsg);
    lobbyrecord::Write(j, "gameID", v.gameID);
}

// Throws the mapper's errors when the text is no such record.
inline void from_json(const lobbyrecord::Json& j, RecoveryInfo& v) {
    lobbyrecord::Reader read(j);
    int32_t scene = static_cast<int32_t>(v.recoveryScene);
    read("recoveryScene", scene);
    v.recoveryScene = static_cast<GameScene>(scene);
    read("freeResultIndex", v.freeResultIndex);
    read("extraInfo", v.extraInfo);
    read("recoverySpinIndex", v.recoverySpinIndex);
    read("gameSeq", v.gameSeq);
    read("recoveryMsg", v.recoveryMsg);
    read("gameID", v.gameID);
}

}  // namespace Korvane::Slot
