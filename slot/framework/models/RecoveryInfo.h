#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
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

// Throws the mapper's errors when the JSON is no such record.
LOBBY_RECORD_DECL(RecoveryInfo)

}  // namespace Korvane::Slot
